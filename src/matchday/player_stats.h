#pragma once
// The player statistics keys of a match: games, goals, yellow cards, red
// cards and injuries, counted per competition and season.

#include "world/world.h"

namespace tornelio {

enum class StatKey { kGame, kGoal, kYellow, kRed, kInjury };  // "j" "gol" "ca" "cv" "ct"

// Adds one to the player's PlayerCareer row of the season and club (created
// on first use); goals also go to SeasonGoals and the player's `gols`, games
// to SeasonGames and `jogos`. `competition` is a Competitions index.
// The consequences of cards and injuries (suspensions, `cartoes`, injury
// length) are the engine's and are not applied here.
void RecordPlayerStat(World& w, int player, int club, int competition, StatKey key);

}  // namespace tornelio
