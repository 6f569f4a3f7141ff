/*
 * Keeps each coach's career row per season and club, and credits ranking points for results.
 * RecordCoachStat finds the row through coachCareerIndex, keyed by coach, season and club. If the
 * row is missing, it creates one with one game and counts nothing else from that call.
 * RecordCoachResult counts the game for both coaches first, then looks up the competition's point
 * table and credits draw points or win points plus the win and loss counters. Points go to both
 * the coach's season total and, outside the state phase, the international total.
 */
#include "career/coach_records.h"

#include <algorithm>
#include <array>

#include "world/event_codes.h"

namespace tornelio {
namespace {

// Points indexed by a division 0..4; divisions outside give nothing.
using ByDivision = std::array<int, 5>;

// Out-of-range divisions give 0; for example, division -1 or 5 earns nothing.
int PointsOf(const ByDivision& points, int division) {
  return division >= 0 && division < static_cast<int>(points.size()) ? points[division] : 0;
}

enum class Key {
  kLeague,  // the club's `divisao`
  kState,   // the club's `divisaoestadual`
};

// Ranking points of a competition code: the winner's by the division of
// `winKeyClub` (the winner or, in the cup, the loser), a draw's by each
// club's own division.
struct CodePoints {
  int code;
  Key key;
  bool winByLoser;
  ByDivision win;
  ByDivision drawHome;
  ByDivision drawAway;
};

constexpr ByDivision Flat(int p) {
  return {p, p, p, p, p};
}

// For example, a league win by a division-1 club gives 5, while a home draw in division 3 gives 1
// and an away draw gives 2. Division 0 earns no league, cup or state points, because the first
// column is 0 in those rows.
constexpr CodePoints kCodePoints[] = {
    {kEvLeague, Key::kLeague, false, {0, 5, 4, 3, 2}, {0, 3, 2, 1, 0}, {0, 4, 3, 2, 1}},
    {kEvCup, Key::kLeague, true, {0, 5, 5, 5, 5}, Flat(2), Flat(2)},
    {kEvState, Key::kState, false, {0, 3, 2, 1, 1}, {0, 2, 1, 0, 0}, {0, 2, 1, 0, 0}},
    {kEvCont1, Key::kLeague, false, Flat(5), Flat(3), Flat(4)},
    {kEvCont2, Key::kLeague, false, Flat(4), Flat(3), Flat(2)},
    {kEvWorldCup, Key::kLeague, false, Flat(5), Flat(2), Flat(2)},
    {kEvCopaAmerica, Key::kLeague, false, Flat(5), Flat(2), Flat(2)},
    {kEvEuro, Key::kLeague, false, Flat(5), Flat(2), Flat(2)},
};

int DivisionOf(const Club& c, Key key) {
  return key == Key::kLeague ? c.divisao : c.divisaoestadual;
}

CoachCareerRow* FindRow(World& w, int coach, int club) {
  // Searches the rows through the index using the key (coach, current season, club) built from
  // each row.
  const int row = w.coachCareerIndex.Find(
      w.coachCareer, RowKey(coach, w.gs.temporada, club),
      [](const CoachCareerRow& r) { return RowKey(r.tecnico, r.temporada, r.clube); });
  return row < 0 ? nullptr : &w.coachCareer[row];
}

void AddPoints(World& w, int coach, CoachCareerRow& row, int amount) {
  row.pr += amount;
  Coach& c = w.coaches[coach];
  c.pontos += amount;
  // The international ranking leaves out the state championships.
  if (w.gs.phase != kEvState) c.pontosmundial += amount;
}

}  // namespace

void RecordCoachStat(World& w, int coach, int club, int amount, std::string_view kind) {
  if (coach < 0) return;
  CoachCareerRow* row = FindRow(w, coach, club);
  if (row == nullptr) {
    w.coachCareer.push_back({coach, 1, 0, 0, 0, 0, club, w.gs.temporada});
    return;
  }
  if (kind == "j") ++row->j;
  if (kind == "v") ++row->v;
  if (kind == "d") ++row->d;
  if (kind == "tit") ++row->tit;
  if (kind == "pr") AddPoints(w, coach, *row, amount);
}

void RecordCoachResult(World& w, int code, int home, int away, int homeGoals, int awayGoals) {
  const int homeCoach = w.clubs[home].tecnico;
  const int awayCoach = w.clubs[away].tecnico;
  // The game is counted first, so the first match of a season creates the row before any win, loss
  // or points are added to it.
  RecordCoachStat(w, homeCoach, home, 0, "j");
  RecordCoachStat(w, awayCoach, away, 0, "j");
  const auto* points = std::find_if(std::begin(kCodePoints), std::end(kCodePoints),
                                    [&](const CodePoints& p) { return p.code == code; });
  // Codes without a table count only the games: no win, loss or points.
  if (points == std::end(kCodePoints)) return;
  auto credit = [&](int coach, int club, const ByDivision& table, int keyClub) {
    const int amount = PointsOf(table, DivisionOf(w.clubs[keyClub], points->key));
    // Zero amounts are skipped, so they neither touch nor create a row.
    if (amount > 0) RecordCoachStat(w, coach, club, amount, "pr");
  };
  // A draw adds no win or loss, only each side's draw points.
  if (homeGoals == awayGoals) {
    credit(homeCoach, home, points->drawHome, home);
    credit(awayCoach, away, points->drawAway, away);
    return;
  }
  const bool homeWins = homeGoals > awayGoals;
  const int winner = homeWins ? home : away;
  const int loser = homeWins ? away : home;
  const int winnerCoach = homeWins ? homeCoach : awayCoach;
  // For example, in the cup an away club that beats a division-1 home side earns 5, read from the
  // loser's division.
  credit(winnerCoach, winner, points->win, points->winByLoser ? loser : winner);
  RecordCoachStat(w, winnerCoach, winner, 0, "v");
  RecordCoachStat(w, homeWins ? awayCoach : homeCoach, loser, 0, "d");
}

}  // namespace tornelio
