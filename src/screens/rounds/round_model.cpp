#include "screens/rounds/round_model.h"

#include <fmt/format.h>

#include <algorithm>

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

bool IsLeagueFixture(const Fixture& f, int league) {
  return f.competition == kEvLeague && f.key == league;
}

bool InRound(const Fixture& f, const LeagueRound& r) {
  return f.round == r.round && f.turn == r.turn;
}

}  // namespace

std::string RoundHeading(const LeagueRound& r) {
  return fmt::format("{}ª rodada - {}º turno", r.round, r.turn);
}

RoundModel::RoundModel(const World& w) : w_(w), league_(HumanLeague(w)) {
  int lastRound = 0;
  for (const Fixture& f : w.fixtures)
    if (IsLeagueFixture(f, league_)) lastRound = std::max<int>(lastRound, f.round);
  for (int turn = 1; turn <= 2 && lastRound > 0; ++turn)
    for (int round = 1; round <= lastRound; ++round)
      rounds_.push_back({round, turn});

  // The first round with a game still to play; the last when all are played.
  selected_ = std::max(0, static_cast<int>(rounds_.size()) - 1);
  for (int i = 0; i < static_cast<int>(rounds_.size()); ++i) {
    const bool open = std::any_of(w.fixtures.begin(), w.fixtures.end(), [&](const Fixture& f) {
      return IsLeagueFixture(f, league_) && InRound(f, rounds_[i]) && !f.played;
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
  // Fixtures by division, each division in the table's order.
  std::vector<std::pair<int, int>> shown;  // division, fixture
  for (int i = 0; i < static_cast<int>(w_.fixtures.size()); ++i) {
    const Fixture& f = w_.fixtures[i];
    if (IsLeagueFixture(f, league_) && InRound(f, rounds_[selected_]) && f.homeClub >= 0)
      shown.emplace_back(DivisionOf(f.homeClub), i);
  }
  std::stable_sort(shown.begin(), shown.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  int division = -1;
  for (const auto& [d, fixture] : shown) {
    if (d != division) {
      RoundRow header;
      header.divisionRow = true;
      header.text = fmt::format("{}ª divisão", d);
      rows.push_back(header);
      division = d;
    }
    rows.push_back(FixtureRow(fixture));
  }
  return rows;
}

}  // namespace tornelio::screens
