#include "screens/rounds/round_model.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "competitions/continental.h"
#include "world/brazil_states.h"
#include "world/event_codes.h"
#include "world/money_format.h"

namespace tornelio::screens {
namespace {

// The country league holding a human club; the first entry otherwise.
int HumanLeague(const World& w) {
  if (w.countryLeagues.empty()) return -1;
  for (int i = 0; i < static_cast<int>(w.countryLeagues.size()); ++i)
    if (w.countryLeagues[i].hasHumanClub) return i;
  return 0;
}

// The group stage's last round of the state championships (five per turn)
// and of the continental cups (three per turn); later rounds are knockouts.
constexpr int kLastStateGroupRound = 5;
constexpr int kLastContinentalGroupRound = 3;

// A state level's group key: the state, then the level.
constexpr int kLevelsPerState = 10;

bool InRound(const Fixture& f, const LeagueRound& r) {
  return f.round == r.round && f.turn == r.turn;
}

}  // namespace

std::string RoundHeading(const LeagueRound& r) {
  return fmt::format("{}ª rodada - {}º turno", r.round, r.turn);
}

RoundModel::RoundModel(const World& w) : w_(w), league_(HumanLeague(w)) {
  LoadRounds();
}

std::vector<CompetitionButton> RoundModel::CompetitionButtons() const {
  return RoundCompetitionButtons(w_.gs);
}

void RoundModel::SelectCompetition(ShownCompetition shown) {
  const std::vector<CompetitionButton> buttons = CompetitionButtons();
  if (std::none_of(buttons.begin(), buttons.end(),
                   [shown](const CompetitionButton& b) { return b.shown == shown; }))
    return;
  competition_ = shown;
  LoadRounds();
}

// Whether a fixture is a table game of the competition shown.
bool RoundModel::Shows(const Fixture& f) const {
  if (f.competition != CompetitionCodeOf(competition_)) return false;
  switch (competition_) {
    case ShownCompetition::kNational:
      return f.key == league_;
    case ShownCompetition::kState:
      return f.round <= kLastStateGroupRound;
    default:
      return f.key == ZoneOf(competition_) && f.round <= kLastContinentalGroupRound;
  }
}

// The rounds of the competition's fixtures, turn by turn; the one shown is
// the first with a game still to play, the last when all are played.
void RoundModel::LoadRounds() {
  std::set<std::pair<int, int>> rounds;  // turn, round
  for (const Fixture& f : w_.fixtures)
    if (Shows(f)) rounds.emplace(f.turn, f.round);
  rounds_.clear();
  for (const auto& [turn, round] : rounds)
    rounds_.push_back({round, turn});

  selected_ = std::max(0, static_cast<int>(rounds_.size()) - 1);
  for (int i = 0; i < static_cast<int>(rounds_.size()); ++i) {
    const bool open = std::any_of(w_.fixtures.begin(), w_.fixtures.end(), [&](const Fixture& f) {
      return Shows(f) && InRound(f, rounds_[i]) && !f.played;
    });
    if (open) {
      selected_ = i;
      break;
    }
  }
}

std::vector<std::string> RoundModel::SelectorItems() const {
  std::vector<std::string> items;
  for (const LeagueRound& r : rounds_)
    items.push_back(RoundHeading(r));
  return items;
}

void RoundModel::Select(int item) {
  if (item >= 0 && item < static_cast<int>(rounds_.size())) selected_ = item;
}

std::string RoundModel::Heading() const {
  return rounds_.empty() ? std::string() : RoundHeading(rounds_[selected_]);
}

// The division whose membership holds the club this season, 0 when none.
int RoundModel::DivisionOf(int club) const {
  const CountryLeague& l = w_.countryLeagues[league_];
  for (int d = 0; d < l.divisionCount; ++d)
    if (std::find(std::begin(l.divisionClubs[d]), std::end(l.divisionClubs[d]), club) !=
        std::end(l.divisionClubs[d]))
      return d + 1;
  return w_.clubs[club].divisao;
}

// The group a fixture is listed under, in the order groups are shown.
int RoundModel::GroupOf(const Fixture& f) const {
  const Club& home = w_.clubs[f.homeClub];
  switch (competition_) {
    case ShownCompetition::kNational:
      return DivisionOf(f.homeClub);
    case ShownCompetition::kState:
      return f.key * kLevelsPerState + home.divisaoestadual;
    default:
      return ContinentalGroupOf(home, competition_);
  }
}

// "1ª divisão", "Paulista - 1ª divisão", "Grupo 1".
std::string RoundModel::GroupText(int group) const {
  switch (competition_) {
    case ShownCompetition::kNational:
      return fmt::format("{}ª divisão", group);
    case ShownCompetition::kState:
      return fmt::format("{} - {}ª divisão", StateAdjective(group / kLevelsPerState),
                         group % kLevelsPerState);
    default:
      return competitions::GroupName(group);
  }
}

RoundRow RoundModel::FixtureRow(int fixture) const {
  const Fixture& f = w_.fixtures[fixture];
  RoundRow row;
  row.fixture = fixture;
  row.home = f.homeClub;
  row.away = f.awayClub;
  row.homeName = w_.clubs[f.homeClub].nome.utf8();
  row.awayName = w_.clubs[f.awayClub].nome.utf8();
  row.played = f.played != 0;
  row.score = row.played ? fmt::format("{} x {}", f.homeGoals, f.awayGoals) : "x";
  if (row.played) {
    row.attendance = FormatMoneyGrouped(f.attendance);
    row.receipts = FormatMoneyWords(f.gateReceipts);
  }
  return row;
}

std::vector<RoundRow> RoundModel::Rows() const {
  std::vector<RoundRow> rows;
  if (rounds_.empty()) return rows;
  // Fixtures by group, each group in the table's order.
  std::vector<std::pair<int, int>> shown;  // group, fixture
  for (int i = 0; i < static_cast<int>(w_.fixtures.size()); ++i) {
    const Fixture& f = w_.fixtures[i];
    if (Shows(f) && InRound(f, rounds_[selected_]) && f.homeClub >= 0)
      shown.emplace_back(GroupOf(f), i);
  }
  std::stable_sort(shown.begin(), shown.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  int division = -1;
  for (const auto& [d, fixture] : shown) {
    if (d != division) {
      RoundRow header;
      header.divisionRow = true;
      header.text = GroupText(d);
      rows.push_back(header);
      division = d;
    }
    rows.push_back(FixtureRow(fixture));
  }
  return rows;
}

}  // namespace tornelio::screens
