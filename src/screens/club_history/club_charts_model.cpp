/*
 * Computes a club's league position after each played round of the season and its final league
 * placing in each recorded season, and renders both lists as text. Round positions come from
 * replaying the division's played games in (turn, round) order into a running table of blank Club
 * records, ranked by the same rule as the real standings. Season placings come from the club's
 * record rows.
 */
#include "screens/club_history/club_charts_model.h"

#include <algorithm>
#include <map>
#include <set>

#include "career/history_queries.h"
#include "competitions/tables.h"
#include "screens/rounds/round_model.h"
#include "world/event_codes.h"

namespace tornelio::screens {
namespace {

// The country league and the division holding the club; league -1 when none.
struct DivisionOfClub {
  int league = -1;
  std::vector<int> clubs;
};

DivisionOfClub FindDivision(const World& w, int club) {
  for (int l = 0; l < static_cast<int>(w.countryLeagues.size()); ++l) {
    const CountryLeague& league = w.countryLeagues[l];
    for (int d = 0; d < league.divisionCount; ++d) {
      const int32* slots = league.divisionClubs[d];
      // Empty slots hold negative indices and are skipped when the division's clubs are copied.
      if (std::find(slots, slots + kDivisionSlots, club) == slots + kDivisionSlots) continue;
      DivisionOfClub found{l, {}};
      std::copy_if(slots, slots + kDivisionSlots, std::back_inserter(found.clubs),
                   [](int32 c) { return c >= 0; });
      // Only the first division found holding the club is used.
      return found;
    }
  }
  return {};
}

// A running table: the division's clubs with only the league statistics,
// so the table rule ranks them as it ranks the real table.
class RunningTable {
 public:
  explicit RunningTable(const std::vector<int>& clubs) {
    for (int club : clubs)
      rows_[club] = Club{};
  }

  void Add(const Fixture& f) {
    // operator[] would add a blank row for a club outside the division; LeaguePositionsByRound
    // only passes games whose two clubs are both members.
    Count(rows_[f.homeClub], f.homeGoals, f.awayGoals);
    Count(rows_[f.awayClub], f.awayGoals, f.homeGoals);
  }

  int PositionOf(int club) const {
    // at() throws for a club that is not among the rows.
    const Club& mine = rows_.at(club);
    int ahead = 0;
    // The position is one plus the number of clubs ranked ahead, so with two clubs ahead the
    // result is 3, and clubs the rule cannot separate share a position.
    for (const auto& [other, row] : rows_)
      if (other != club && competitions::RanksAhead(row, mine, kEvLeague)) ++ahead;
    return ahead + 1;
  }

 private:
  static void Count(Club& c, int scored, int conceded) {
    c.compPlayed[kEvLeague] += 1;
    c.compGoalsFor[kEvLeague] += scored;
    c.compGoalsAgainst[kEvLeague] += conceded;
    if (scored > conceded) {
      c.compWins[kEvLeague] += 1;
      // A win gives 3 points, a draw 1 and a loss none; draws have no counter of their own.
      c.compPoints[kEvLeague] += 3;
    } else if (scored < conceded) {
      c.compLosses[kEvLeague] += 1;
    } else {
      c.compPoints[kEvLeague] += 1;
    }
  }

  std::map<int, Club> rows_;
};

}  // namespace

std::vector<RoundPosition> LeaguePositionsByRound(const World& w, int club) {
  const DivisionOfClub division = FindDivision(w, club);
  if (division.league < 0) return {};
  const std::set<int> members(division.clubs.begin(), division.clubs.end());
  // The division's played games by round, turn 1 first.
  std::map<std::pair<int, int>, std::vector<const Fixture*>> rounds;
  // Only played league games of this division's key with both clubs in the division count. The
  // (turn, round) key puts every first-turn round before any second-turn round.
  for (const Fixture& f : w.fixtures)
    if (f.competition == kEvLeague && f.key == division.league && f.played &&
        members.contains(f.homeClub) && members.contains(f.awayClub))
      rounds[{f.turn, f.round}].push_back(&f);
  RunningTable table(division.clubs);
  std::vector<RoundPosition> positions;
  // All of a round's games are added before ranking, so each position is the one after the whole
  // round.
  for (const auto& [key, games] : rounds) {
    for (const Fixture* f : games)
      table.Add(*f);
    // RoundHeading takes the round first and then the turn, the reverse of the map key.
    positions.push_back({RoundHeading({key.second, key.first}), table.PositionOf(club)});
  }
  return positions;
}

std::vector<SeasonPosition> LeaguePositionsBySeason(const World& w, int club) {
  std::vector<SeasonPosition> seasons;
  for (const RecordRow& r : ClubRecord(w, club))
    if (r.code == kEvLeague && r.placing > 0) seasons.push_back({r.year, r.level, r.placing});
  std::stable_sort(
      seasons.begin(), seasons.end(),
      [](const SeasonPosition& a, const SeasonPosition& b) { return a.year < b.year; });
  return seasons;
}

std::string RoundPositionsText(const std::vector<RoundPosition>& positions) {
  std::string text;
  for (const RoundPosition& p : positions)
    text += (text.empty() ? "" : "\n") + p.round + ": " + std::to_string(p.position) + "º";
  return text;
}

std::string SeasonPositionsText(const std::vector<SeasonPosition>& positions) {
  std::string text;
  for (const SeasonPosition& p : positions)
    text += (text.empty() ? "" : "\n") + std::to_string(p.year) + " - " +
            std::to_string(p.division) + "ª divisão: " + std::to_string(p.position) + "º";
  return text;
}

}  // namespace tornelio::screens
