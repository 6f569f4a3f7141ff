/*
 * Drives the round-results screen for the current phase. It collects today's reports of that
 * phase, offers a selector of countries, continental zones or states depending on the phase, and
 * lists the selected group's results under optional group headings. The constructor fixes the
 * phase and the selector kind and fills the items once, while Rows, Heading and ReportsShown
 * reread the day's reports on each call. selected_ indexes items_, and SelectedGroup returns -1
 * when there are no items.
 */
#include "screens/round_results/round_results_model.h"

#include <algorithm>
#include <set>

#include "competitions/nt_texts.h"
#include "world/brazil_states.h"
#include "world/countries.h"
#include "world/event_codes.h"

namespace tornelio::screens {
namespace {

constexpr int kGroupStageRounds = 6;  // continental group days, both turns
constexpr int kContinentalGroups = 8;

// League and cup days pick a country, continental days a zone and state days a state; any other
// phase has no selector.
ResultsSelector SelectorOf(int phase) {
  switch (phase) {
    case kEvLeague:
    case kEvCup:
      return ResultsSelector::kCountry;
    case kEvCont1:
    case kEvCont2:
      return ResultsSelector::kZone;
    case kEvState:
      return ResultsSelector::kState;
    default:
      return ResultsSelector::kNone;
  }
}

// Zone cursor 0 is South America, 1 Europe.
std::string ZoneName(int phase, int zone) {
  // Any phase other than kEvCont1 is given the second pair of names.
  if (phase == kEvCont1) return zone == 0 ? "Libertadores" : "Liga Campeões";
  return zone == 0 ? "Sul-Americana" : "Liga Europa da UEFA";
}

std::string ContinentalHeading(int phase, int zone) {
  if (phase == kEvCont1) return zone == 0 ? "Taça libertadores" : "Liga dos Campeões";
  return zone == 0 ? "Copa Sul-Americana" : "Liga Europa da UEFA";
}

const ContinentalGroups& GroupsOf(const GameState& gs, int phase, int zone) {
  if (phase == kEvCont1) return zone == 0 ? gs.libertadoresGroups : gs.championsGroups;
  return zone == 0 ? gs.sulAmericanaGroups : gs.europaGroups;
}

// The group the club plays in, -1 when none.
int GroupOfClub(const ContinentalGroups& groups, int club) {
  for (int g = 0; g < kContinentalGroups; ++g)
    for (int32 c : groups[g])
      if (c == club) return g;
  return -1;
}

// The group of the human clubs' reports of the day, -1 when none plays.
int HumanGroup(const World& w, const std::vector<int>& reports) {
  for (int r : reports) {
    const MatchReport& m = w.relatorios[r];
    // The first report with a human club on either side decides; later reports are not checked.
    if (w.clubs[m.mandante].humano || w.clubs[m.visitante].humano) return m.group;
  }
  return -1;
}

std::vector<int> ReportsOfDay(const World& w) {
  std::vector<int> reports;
  const Date today = Today(w);
  for (int i = 0; i < static_cast<int>(w.relatorios.size()); ++i)
    if (w.relatorios[i].date == today && w.relatorios[i].phase == w.gs.phase) reports.push_back(i);
  return reports;
}

}  // namespace

RoundResultsModel::RoundResultsModel(const World& w, int lastState)
    : w_(w), phase_(w.gs.phase), selector_(SelectorOf(w.gs.phase)) {
  FillItems(lastState);
}

void RoundResultsModel::FillItems(int lastState) {
  const std::vector<int> day = ReportsOfDay(w_);
  std::set<int> groups;
  for (int r : day)
    groups.insert(w_.relatorios[r].group);
  // Zone days always offer both zones, even when only one of them played.
  if (selector_ == ResultsSelector::kZone) groups = {0, 1};
  // Without a selector no items are made, so SelectedGroup returns -1.
  if (selector_ == ResultsSelector::kNone) return;
  for (int g : groups) {
    SelectorItem item;
    item.group = g;
    if (selector_ == ResultsSelector::kCountry) {
      // For a country selector, the group is an index into countryLeagues.
      item.country = w_.countryLeagues[g].countryCode;
      item.name = std::string(CountryName(item.country));
    } else if (selector_ == ResultsSelector::kZone) {
      item.name = ZoneName(phase_, g);
    } else {
      item.name = std::string(StateAdjective(g));
    }
    items_.push_back(item);
  }
  // The human club's group, else (on state days) the state shown last,
  // else the first group that played.
  int preferred = HumanGroup(w_, day);
  if (preferred < 0 && selector_ == ResultsSelector::kState) preferred = lastState;
  if (preferred < 0 && !day.empty()) preferred = w_.relatorios[day.front()].group;
  for (int i = 0; i < static_cast<int>(items_.size()); ++i)
    if (items_[i].group == preferred) selected_ = i;
}

bool RoundResultsModel::SelectorShown() const {
  // A single league country needs no choice, so the selector is hidden.
  if (selector_ == ResultsSelector::kCountry) return w_.countryLeagues.size() > 1;
  return selector_ != ResultsSelector::kNone;
}

void RoundResultsModel::Select(int item) {
  if (item >= 0 && item < static_cast<int>(items_.size())) selected_ = item;
}

int RoundResultsModel::SelectedGroup() const {
  return items_.empty() ? -1 : items_[selected_].group;
}

std::vector<int> RoundResultsModel::ReportsShown() const {
  std::vector<int> reports = ReportsOfDay(w_);
  // With no selector, every report of the day is shown.
  if (selector_ == ResultsSelector::kNone) return reports;
  const int group = SelectedGroup();
  std::erase_if(reports, [&](int r) { return w_.relatorios[r].group != group; });
  return reports;
}

std::string RoundResultsModel::GroupRowOf(const MatchReport& r) const {
  // League results are grouped by the home club's division, for example "2ª divisão".
  if (phase_ == kEvLeague) return std::to_string(w_.clubs[r.mandante].divisao) + "ª divisão";
  // Continental rows get a group heading only up to round six, the group stage.
  if (selector_ != ResultsSelector::kZone || r.round > kGroupStageRounds) return {};
  const int g = GroupOfClub(GroupsOf(w_.gs, phase_, r.group), r.mandante);
  if (g < 0) return {};
  // Zone 0 numbers groups from 1 and zone 1 letters them: group index 2 gives "Grupo 3" or "Grupo
  // C".
  return r.group == 0 ? "Grupo " + std::to_string(g + 1) : std::string("Grupo ") + char('A' + g);
}

std::vector<ResultRow> RoundResultsModel::Rows() const {
  std::vector<int> reports = ReportsShown();
  // Reports are sorted by heading text, stably, so each group keeps the day's order and reports
  // with an empty heading sort first.
  std::stable_sort(reports.begin(), reports.end(), [this](int a, int b) {
    return GroupRowOf(w_.relatorios[a]) < GroupRowOf(w_.relatorios[b]);
  });
  std::vector<ResultRow> rows;
  std::string lastGroup;
  for (int r : reports) {
    const MatchReport& m = w_.relatorios[r];
    const std::string group = GroupRowOf(m);
    // A heading row is inserted each time the non-empty group text changes.
    if (!group.empty() && group != lastGroup) {
      ResultRow heading;
      heading.groupRow = true;
      heading.text = group;
      rows.push_back(heading);
    }
    lastGroup = group;
    ResultRow row;
    row.report = r;
    row.home = m.mandante;
    row.away = m.visitante;
    row.homeName = w_.clubs[m.mandante].nome.utf8();
    row.awayName = w_.clubs[m.visitante].nome.utf8();
    row.score = std::to_string(m.gols[0]) + "x" + std::to_string(m.gols[1]);
    rows.push_back(row);
  }
  return rows;
}

std::string RoundResultsModel::Heading() const {
  const std::vector<int> reports = ReportsShown();
  const int group = SelectedGroup();
  const std::string name = items_.empty() ? "" : items_[selected_].name;
  switch (phase_) {
    case kEvLeague: {
      // The round is taken from the first shown report, or 0 when there is none.
      const int round = reports.empty() ? 0 : w_.relatorios[reports.front()].round;
      return "Campeonato " + name + " - " + std::to_string(round) + "ª rodada";
    }
    case kEvCup:
      return "Copa " + name;
    case kEvState:
      return "Campeonato " + name;
    case kEvCont1:
    case kEvCont2:
      // Here the selected group is the zone.
      return ContinentalHeading(phase_, group);
    case kEvClubWorld:
      return "Mundial Interclubes";
    case kEvSuperCup:
      return "Recopa Sul-Americana/Europeia";
    case kEvWorldCup:
    case kEvCopaAmerica:
    case kEvEuro:
      return competitions::NtTournamentTitle(phase_);
    default:
      return "Amistosos";
  }
}

bool RoundResultsModel::StandingsShown() const {
  return phase_ == kEvLeague || phase_ == kEvState || phase_ == kEvCont1 || phase_ == kEvCont2 ||
         IsNtTournamentCode(phase_);
}

// Skips heading rows and returns the first result row with a human club, else the first result
// row, or -1 when there is none.
int RoundResultsModel::OpeningRow(const std::vector<ResultRow>& rows) const {
  int first = -1;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const ResultRow& row = rows[r];
    if (row.groupRow) continue;
    if (w_.clubs[row.home].humano || w_.clubs[row.away].humano) return r;
    if (first < 0) first = r;
  }
  return first;
}

}  // namespace tornelio::screens
