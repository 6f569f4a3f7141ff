#include "matchday/player_stats.h"

#include <algorithm>

namespace tornelio {

namespace {

// One more in the (player, competition) row of a season list, created with
// the player's club on first use.
void CountInSeasonList(std::vector<SeasonCount>& list, int player, int club, int competition) {
  auto row = std::find_if(list.begin(), list.end(), [&](const SeasonCount& r) {
    return r.jogador == player && r.competicao == competition;
  });
  if (row == list.end()) {
    list.push_back({player, 1, competition, club});
    return;
  }
  ++row->count;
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
  return row.jogos;
}

PlayerCareerRow& CareerRow(World& w, int player, int club) {
  const int season = w.gs.temporada;
  auto row =
      std::find_if(w.playerCareer.begin(), w.playerCareer.end(), [&](const PlayerCareerRow& r) {
        return r.jogador == player && r.temporada == season && r.clube == club;
      });
  if (row != w.playerCareer.end()) return *row;
  PlayerCareerRow fresh{};
  fresh.jogador = player;
  fresh.temporada = season;
  fresh.clube = club;
  return w.playerCareer.emplace_back(fresh);
}

}  // namespace

void RecordPlayerStat(World& w, int player, int club, int competition, StatKey key) {
  if (player <= 0 || player >= static_cast<int>(w.players.size())) return;
  Player& p = w.players[player];
  if (key == StatKey::kGoal) {
    CountInSeasonList(w.seasonGoals, player, club, competition);
    ++p.gols;
  } else if (key == StatKey::kGame) {
    CountInSeasonList(w.seasonGames, player, club, competition);
    ++p.jogos;
  }
  ++CareerColumn(CareerRow(w, player, club), key);
}

}  // namespace tornelio
