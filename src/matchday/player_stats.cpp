/*
 * Counts one statistic of one match for a player. Every key increments a column of the player's
 * career row for the current season and club. Goals and games also count in a per-competition
 * season list and in the player's own gols or jogos. Rows are looked up through the index objects
 * kept beside each list and are appended when missing.
 */
#include "matchday/player_stats.h"

namespace tornelio {

namespace {

// One more in the (player, competition) row of a season list, created with
// the player's club on first use.
void CountInSeasonList(std::vector<SeasonCount>& list, PlayerRowIndex& index,
                       std::size_t playerCount, int player, int club, int competition) {
  // The key carries 0 for the season, so a row is per player and competition; the club is written
  // only when the row is created, so later games for another club count in the same row.
  const int row =
      index.Find(list, playerCount, RowKey(player, 0, competition),
                 [](const SeasonCount& r) { return RowKey(r.jogador, 0, r.competicao); });
  if (row < 0) {
    list.push_back({player, 1, competition, club});
    return;
  }
  ++list[row].count;
}

int32& CareerColumn(PlayerCareerRow& row, StatKey key) {
  switch (key) {
    case StatKey::kGame:
      return row.jogos;
    case StatKey::kGoal:
      return row.gols;
    case StatKey::kYellow:
      return row.amarelos;
    case StatKey::kRed:
      return row.vermelhos;
    case StatKey::kInjury:
      return row.contusoes;
  }
  // Reached only for a value outside the enum, which is then counted as a game.
  return row.jogos;
}

PlayerCareerRow& CareerRow(World& w, int player, int club) {
  const int season = w.gs.temporada;
  const int row = w.playerCareerIndex.Find(
      w.playerCareer, w.players.size(), RowKey(player, season, club),
      [](const PlayerCareerRow& r) { return RowKey(r.jogador, r.temporada, r.clube); });
  if (row >= 0) return w.playerCareer[row];
  PlayerCareerRow fresh{};
  fresh.jogador = player;
  fresh.temporada = season;
  fresh.clube = club;
  return w.playerCareer.emplace_back(fresh);
}

}  // namespace

void RecordPlayerStat(World& w, int player, int club, int competition, StatKey key) {
  // Player 0 and out-of-range numbers are ignored, leaving every list and total unchanged.
  if (player <= 0 || player >= static_cast<int>(w.players.size())) return;
  Player& p = w.players[player];
  if (key == StatKey::kGoal) {
    CountInSeasonList(w.seasonGoals, w.seasonGoalsIndex, w.players.size(), player, club,
                      competition);
    ++p.gols;
  } else if (key == StatKey::kGame) {
    CountInSeasonList(w.seasonGames, w.seasonGamesIndex, w.players.size(), player, club,
                      competition);
    ++p.jogos;
  }
  ++CareerColumn(CareerRow(w, player, club), key);
}

}  // namespace tornelio
