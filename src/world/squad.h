#pragma once
// A club's squad: its players, its squad counts and its weekly wage bill,
// recomputed from Players.

#include <vector>

#include "world/world.h"

namespace tornelio {

// The indices of the club's players, in index order.
std::vector<int> SquadOf(const World& w, int club);

// Every club's squad at once (one list per Clubs entry), for work over all
// clubs.
std::vector<std::vector<int>> SquadsByClub(const World& w);

// numjogadores and porposicao from the players of the club, then
// disponiveis for the competition of the current day (friendlies at the
// calendar's epoch while no day is current). `squad` is SquadOf.
void RecountSquad(World& w, int club, const std::vector<int>& squad);
void RecountSquad(World& w, int club);

// Characteristics outside the table are given a sensible one when the
// club's turn loads, before the screens show them: Velocidade / Passe
// outfield, Colocação / Def. penalti in goal.
void RepairCharacteristics(World& w, int club);

// The club's weekly wage bill: the sum of its players' wages in money units,
// each rounded.
void RecomputeWageBill(World& w, int club, const std::vector<int>& squad);
void RecomputeWageBill(World& w, int club);

// The set-piece and penalty taker: the first starter, in squad order, whose
// first characteristic is Finalização, else Armação, else Passe, else the
// first starter. Left unchanged when the club has no starter.
void ChooseSetPieceTaker(World& w, int club, const std::vector<int>& squad);

}  // namespace tornelio
