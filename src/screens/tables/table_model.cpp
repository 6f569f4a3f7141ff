/*
 * Builds the league-table screen's contents from the world: the constructor lists the countries
 * and played states and preselects the human club's, and the select methods change country_,
 * division_, competition_ and state_, which every query then reads. Rows ranks the chosen
 * division's slots through RankedRows and colours each position by KindOf with the rule from Rule.
 * Groups does the same ranking per state level or per continental group, colouring only the places
 * that advance. League resolves the chosen country into its CountryLeague, which callers use only
 * when the country list is not empty.
 */
#include "screens/tables/table_model.h"

#include <algorithm>
#include <array>

#include "chronicle/history.h"
#include "competitions/competition_entry_name.h"
#include "competitions/continental.h"
#include "competitions/country_clubs.h"
#include "competitions/state_groups.h"
#include "competitions/tables.h"
#include "world/brazil_states.h"
#include "world/competition_shape.h"
#include "world/countries.h"
#include "world/event_codes.h"

namespace tornelio::screens {
namespace {

// Pale tints, so the black club names stay readable on every row.
constexpr std::array<Rgb, 5> kRowColours{{
    {255, 255, 255},  // normal
    {168, 214, 255},  // first continental cup
    {190, 238, 190},  // second continental cup
    {255, 236, 150},  // promotion
    {255, 180, 175},  // relegation
}};

// Places a table colours in the first cup: one of several places goes to
// the national cup's winner.
int FirstCupRows(const ColourRule& rule) {
  // With several places one row is held back: 4 places colour 3 rows, while 1 place colours 1 and
  // 0 colours none.
  return rule.firstCupPlaces > 1 ? rule.firstCupPlaces - 1 : rule.firstCupPlaces;
}

RowKind FirstDivisionKind(int position, const ColourRule& rule) {
  // A 10-club division loses 2 clubs, any other size 4; in a 20-club table positions 17 to 20 are
  // relegated, and this check comes first so relegation wins over any cup place.
  const int relegated = rule.clubs == 10 ? 2 : 4;
  if (position > rule.clubs - relegated) return RowKind::kRelegation;
  const int first = FirstCupRows(rule);
  // Cup rows stay normal when the cup is off, and they return here so they never fall through to
  // the second-cup test.
  if (position <= first) return rule.firstCupPlayed ? RowKind::kFirstCup : RowKind::kNormal;
  // With 4 and 2 places, first is 3, so positions 1 to 3 take the first cup and 4 to 5 the second.
  if (position <= first + rule.secondCupPlaces && rule.secondCupPlayed) return RowKind::kSecondCup;
  return RowKind::kNormal;
}

RowKind LowerDivisionKind(int position, const ColourRule& rule) {
  const int promoted = rule.clubs == 10 ? 2 : 4;
  // Promotion is tested first: the top 2 (10 clubs) or 4 go up, and the bottom two always go down
  // whatever the size.
  if (position <= promoted) return RowKind::kPromotion;
  if (position > rule.clubs - 2) return RowKind::kRelegation;
  return RowKind::kNormal;
}

}  // namespace

std::vector<int> TableValues(const Club& c, int competition) {
  const int played = c.compPlayed[competition];
  const int wins = c.compWins[competition];
  const int losses = c.compLosses[competition];
  const int goalsFor = c.compGoalsFor[competition];
  const int goalsAgainst = c.compGoalsAgainst[competition];
  // Draws are derived as played minus wins minus losses and the goal difference as for minus
  // against; the order must match TableColumns.
  return {c.compPoints[competition],
          played,
          wins,
          played - wins - losses,
          losses,
          goalsFor,
          goalsAgainst,
          goalsFor - goalsAgainst};
}

RowKind KindOf(int position, const ColourRule& rule) {
  return rule.division == 1 ? FirstDivisionKind(position, rule) : LowerDivisionKind(position, rule);
}

Rgb ColourOf(RowKind kind) {
  // Indexes by the enum value, so kRowColours must stay in RowKind's declaration order.
  return kRowColours[static_cast<std::size_t>(kind)];
}

const std::vector<TableColumn>& TableColumns() {
  // Built once on first call and shared by reference afterwards.
  static const std::vector<TableColumn> columns{
      {"PG", "Pontos ganhos"}, {"J", "Jogos"},     {"V", "Vitórias"},     {"E", "Empates"},
      {"D", "Derrotas"},       {"GP", "Gols pró"}, {"GC", "Gols contra"}, {"SG", "Saldo gols"}};
  return columns;
}

TableModel::TableModel(const World& w) : w_(w) {
  // Only the first human slot decides; an index outside the club list counts as no human club.
  const int human = w.gs.humanClubs[0];
  const bool hasHuman = human >= 0 && human < static_cast<int>(w.clubs.size());
  for (std::size_t i = 0; i < w.countryLeagues.size(); ++i) {
    const CountryLeague& league = w.countryLeagues[i];
    countries_.push_back({static_cast<int>(i), std::string(CountryName(league.countryCode))});
    // When several leagues share the club's country code, the last one matched stays selected.
    if (hasHuman && w.clubs[human].pais == league.countryCode) country_ = static_cast<int>(i);
  }
  // The country code is checked again because country_ stays 0 when no league matched;
  // SelectDivision ignores a division outside 1..DivisionCount.
  if (hasHuman && !countries_.empty() && w.clubs[human].pais == League().countryCode)
    SelectDivision(w.clubs[human].divisao);
  for (int s = 0; s < kStateCount; ++s) {
    // Unplayed states are left out, and state_ stores the position in states_ rather than the
    // state number, hence its size is read before the push.
    if (w.states[s].disputado == 0) continue;
    if (hasHuman && w.clubs[human].estado == s && w.clubs[human].divisaoestadual > 0)
      state_ = static_cast<int>(states_.size());
    states_.push_back({s, std::string(StateAdjective(s))});
  }
}

std::vector<CompetitionButton> TableModel::CompetitionButtons() const {
  return TableCompetitionButtons(w_.gs);
}

void TableModel::SelectCompetition(ShownCompetition shown) {
  const std::vector<CompetitionButton> buttons = CompetitionButtons();
  // A competition without an offered button is ignored, so the screen never switches to a cup this
  // game does not play.
  if (std::any_of(buttons.begin(), buttons.end(),
                  [shown](const CompetitionButton& b) { return b.shown == shown; }))
    competition_ = shown;
}

void TableModel::SelectState(int item) {
  if (item >= 0 && item < static_cast<int>(states_.size())) state_ = item;
}

void TableModel::SelectCountry(int item) {
  if (item < 0 || item >= static_cast<int>(countries_.size())) return;
  country_ = item;
  // The division goes back to 1 since the new country may have fewer divisions than the old one.
  division_ = 1;
}

int TableModel::DivisionCount() const {
  return countries_.empty() ? 0 : League().divisionCount;
}

void TableModel::SelectDivision(int division) {
  if (division >= 1 && division <= DivisionCount()) division_ = division;
}

std::string TableModel::DivisionButtonText(int division) {
  return "Ver " + std::to_string(division) + "ª divisão";
}

std::string TableModel::Heading() const {
  if (IsContinental(competition_)) {
    // The groups count as drawn once any group holds a club, and the heading changes on that flag.
    const std::vector<GroupTable> groups = ContinentalTables();
    const bool drawn = std::any_of(groups.begin(), groups.end(),
                                   [](const GroupTable& g) { return !g.rows.empty(); });
    return competitions::GroupTableHeading(CompetitionCodeOf(competition_), ZoneOf(competition_),
                                           drawn);
  }
  if (competition_ == ShownCompetition::kState)
    return states_.empty() ? std::string() : "Campeonato " + states_[state_].name;
  if (countries_.empty()) return {};
  // When a league competition is found for this country and division its entry name is the
  // heading, else a generic "2ª divisão" text.
  const int competition = FindCompetition(w_, kEvLeague, League().countryCode, division_, -1, -1);
  if (competition > 0) return CompetitionEntryName(w_, competition);
  return std::to_string(division_) + "ª divisão";
}

ColourRule TableModel::Rule() const {
  // Without countries there are no continental places.
  const competitions::ContinentalPlaces places = countries_.empty()
                                                     ? competitions::ContinentalPlaces{0, 0}
                                                     : competitions::PlacesOf(League().countryCode);
  const bool firstPlayed = w_.gs.continental1Enabled != 0;
  // The second cup counts as played only when the first is too.
  return {ClubsPerDivision(w_.gs), division_,   places.first,
          places.second,           firstPlayed, firstPlayed && w_.gs.continental2Enabled != 0};
}

std::vector<TableRow> TableModel::Rows() const {
  if (countries_.empty()) return {};
  // Division d's slots are row d-1, and ClubsPerDivision slots are read from it.
  const int32* slots = League().divisionClubs[division_ - 1];
  // No advancing rows here: league colours are set afterwards from KindOf.
  std::vector<TableRow> rows = RankedRows({slots, slots + ClubsPerDivision(w_.gs)}, kEvLeague, 0);
  const ColourRule rule = Rule();
  for (std::size_t i = 0; i < rows.size(); ++i)
    rows[i].kind = KindOf(static_cast<int>(i) + 1, rule);
  return rows;
}

// The clubs (empty slots skipped) ranked on the competition's statistics;
// the first `advancing` rows in the colour of the competition's next stage.
std::vector<TableRow> TableModel::RankedRows(std::vector<int> clubs, int competition,
                                             int advancing) const {
  // Negative slots are empty and are removed before sorting, so positions count clubs only.
  std::erase_if(clubs, [](int club) { return club < 0; });
  // A stable sort keeps clubs that RanksAhead cannot separate in slot order.
  std::stable_sort(clubs.begin(), clubs.end(), [&](int a, int b) {
    return competitions::RanksAhead(w_.clubs[a], w_.clubs[b], competition);
  });
  // The second continental cup advances in the second-cup colour; state tables and the first cup
  // use the first-cup colour.
  const RowKind advance = competition == kEvCont2 ? RowKind::kSecondCup : RowKind::kFirstCup;
  std::vector<TableRow> rows;
  for (int club : clubs) {
    // Positions are 1-based and taken from the rows already built.
    const int position = static_cast<int>(rows.size()) + 1;
    rows.push_back({std::to_string(position) + "º", club, w_.clubs[club].nome.utf8(),
                    TableValues(w_.clubs[club], competition),
                    position <= advancing ? advance : RowKind::kNormal});
  }
  return rows;
}

std::vector<GroupTable> TableModel::Groups() const {
  if (competition_ == ShownCompetition::kState) return StateTables();
  if (IsContinental(competition_)) return ContinentalTables();
  return {};
}

// Each played level of the state; the first level's top two play the final.
std::vector<GroupTable> TableModel::StateTables() const {
  if (states_.empty()) return {};
  const State& s = w_.states[states_[state_].state];
  std::vector<GroupTable> tables;
  // Each level reads kStateGroupSize slots, and only level 1 colours its top two as the final's
  // pair.
  for (int level = 1; level <= s.numgrupos; ++level) {
    const int32* clubs = s.grupos[level - 1];
    tables.push_back({std::to_string(level) + "ª divisão",
                      RankedRows({clubs, clubs + kStateGroupSize}, kEvState, level == 1 ? 2 : 0)});
  }
  return tables;
}

// The eight groups; the top two of each go through to the knockout. A
// slot counts only when its club was drawn into that group: before the
// first draw the slots hold no one.
std::vector<GroupTable> TableModel::ContinentalTables() const {
  const ContinentalGroups& groups = ContinentalGroupsOf(w_.gs, competition_);
  std::vector<GroupTable> tables;
  // A slot counts only when it is a valid club index whose own group field names this group (g +
  // 1).
  for (int g = 0; g < kContinentalGroups; ++g) {
    std::vector<int> clubs;
    for (int club : groups[g])
      if (club >= 0 && club < static_cast<int>(w_.clubs.size()) &&
          ContinentalGroupOf(w_.clubs[club], competition_) == g + 1)
        clubs.push_back(club);
    tables.push_back({competitions::GroupName(g + 1),
                      RankedRows(std::move(clubs), CompetitionCodeOf(competition_), 2)});
  }
  return tables;
}

const CountryLeague& TableModel::League() const {
  // country_ indexes countries_, whose league field indexes the world's CountryLeagues.
  return w_.countryLeagues[countries_[country_].league];
}

}  // namespace tornelio::screens
