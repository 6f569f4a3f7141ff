/*
 * Sums the season's goal and game rows into per-player maps for one club's current players, and
 * returns 0 for any player without rows.
 */
#include "screens/main_screen/season_tallies.h"

#include <vector>

namespace tornelio::screens {
namespace {

int Lookup(const std::unordered_map<int, int>& counts, int player) {
  const auto it = counts.find(player);
  // A player with no rows reads as 0.
  return it == counts.end() ? 0 : it->second;
}

// Rows are kept per competition; the club's current players are summed
// whatever club they played for.
void Sum(const World& w, int club, const std::vector<SeasonCount>& rows,
         std::unordered_map<int, int>& into) {
  for (const SeasonCount& row : rows) {
    const int p = row.jogador;
    // Index 0 and out-of-range player indices are skipped.
    if (p <= 0 || p >= static_cast<int>(w.players.size())) continue;
    // Players are filtered by their current club, so rows from any club they played for add up,
    // and several rows per player accumulate.
    if (w.players[p].clube == club) into[p] += row.count;
  }
}

}  // namespace

int SeasonTallies::GoalsOf(int player) const {
  return Lookup(goals, player);
}

int SeasonTallies::GamesOf(int player) const {
  return Lookup(games, player);
}

SeasonTallies CollectSeasonTallies(const World& w, int club) {
  SeasonTallies t;
  Sum(w, club, w.seasonGoals, t.goals);
  Sum(w, club, w.seasonGames, t.games);
  return t;
}

}  // namespace tornelio::screens
