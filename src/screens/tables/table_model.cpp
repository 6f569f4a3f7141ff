#include "screens/tables/table_model.h"

#include <algorithm>
#include <array>

#include "chronicle/history.h"
#include "competitions/competition_entry_name.h"
#include "competitions/continental.h"
#include "competitions/country_clubs.h"
#include "competitions/tables.h"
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
  return rule.firstCupPlaces > 1 ? rule.firstCupPlaces - 1 : rule.firstCupPlaces;
}

RowKind FirstDivisionKind(int position, const ColourRule& rule) {
  const int relegated = rule.clubs == 10 ? 2 : 4;
  if (position > rule.clubs - relegated) return RowKind::kRelegation;
  const int first = FirstCupRows(rule);
  if (position <= first) return rule.firstCupPlayed ? RowKind::kFirstCup : RowKind::kNormal;
  if (position <= first + rule.secondCupPlaces && rule.secondCupPlayed) return RowKind::kSecondCup;
  return RowKind::kNormal;
}

RowKind LowerDivisionKind(int position, const ColourRule& rule) {
  const int promoted = rule.clubs == 10 ? 2 : 4;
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
  return kRowColours[static_cast<std::size_t>(kind)];
}

const std::vector<TableColumn>& TableColumns() {
  static const std::vector<TableColumn> columns{
      {"PG", "Pontos ganhos"}, {"J", "Jogos"},     {"V", "Vitórias"},     {"E", "Empates"},
      {"D", "Derrotas"},       {"GP", "Gols pró"}, {"GC", "Gols contra"}, {"SG", "Saldo gols"}};
  return columns;
}

TableModel::TableModel(const World& w) : w_(w) {
  const int human = w.gs.humanClubs[0];
  const bool hasHuman = human >= 0 && human < static_cast<int>(w.clubs.size());
  for (std::size_t i = 0; i < w.countryLeagues.size(); ++i) {
    const CountryLeague& league = w.countryLeagues[i];
    countries_.push_back({static_cast<int>(i), std::string(CountryName(league.countryCode))});
    if (hasHuman && w.clubs[human].pais == league.countryCode) country_ = static_cast<int>(i);
  }
  if (hasHuman && !countries_.empty() && w.clubs[human].pais == League().countryCode)
    SelectDivision(w.clubs[human].divisao);
}

void TableModel::SelectCountry(int item) {
  if (item < 0 || item >= static_cast<int>(countries_.size())) return;
  country_ = item;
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
  if (countries_.empty()) return {};
  const int competition = FindCompetition(w_, kEvLeague, League().countryCode, division_, -1, -1);
  if (competition > 0) return CompetitionEntryName(w_, competition);
  return std::to_string(division_) + "ª divisão";
}

ColourRule TableModel::Rule() const {
  const competitions::ContinentalPlaces places = countries_.empty()
                                                     ? competitions::ContinentalPlaces{0, 0}
                                                     : competitions::PlacesOf(League().countryCode);
  const bool firstPlayed = w_.gs.continental1Enabled != 0;
  return {ClubsPerDivision(w_.gs), division_,   places.first,
          places.second,           firstPlayed, firstPlayed && w_.gs.continental2Enabled != 0};
}

std::vector<TableRow> TableModel::Rows() const {
  if (countries_.empty()) return {};
  const int32* slots = League().divisionClubs[division_ - 1];
  std::vector<int> order;
  std::copy_if(slots, slots + ClubsPerDivision(w_.gs), std::back_inserter(order),
               [](int32 club) { return club >= 0; });
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return competitions::RanksAhead(w_.clubs[a], w_.clubs[b], kEvLeague);
  });
  const ColourRule rule = Rule();
  std::vector<TableRow> rows;
  for (int club : order) {
    const int position = static_cast<int>(rows.size()) + 1;
    rows.push_back({std::to_string(position) + "º", club, w_.clubs[club].nome.utf8(),
                    TableValues(w_.clubs[club], kEvLeague), KindOf(position, rule)});
  }
  return rows;
}

const CountryLeague& TableModel::League() const {
  return w_.countryLeagues[countries_[country_].league];
}

}  // namespace tornelio::screens
