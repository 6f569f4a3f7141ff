#pragma once
// Adding and removing human coaches during a game: the six slots of the
// human coaches and the coach records they point to.

#include <string_view>
#include <vector>

#include "world/world.h"

namespace tornelio::career {

inline constexpr int kCoachNameLength = 25;
inline constexpr std::string_view kRemoveEmployedCoachMessage =
    "Para remover um técnico antes é necessário demiti-lo do time.";
inline constexpr std::string_view kNoFreeCoachRecordMessage =
    "Não há vaga para mais um técnico humano.";

// The human coaches of the used slots, in slot order.
std::vector<int> HumanCoaches(const World& w);

// Whether a typed name can name a coach: not empty nor only spaces.
bool IsCoachName(std::string_view utf8Name);

// Whether a slot is free ("Adicionar novo" is enabled).
bool CanAddHumanCoach(const World& w);

// Whether a coach record is free for a new human coach.
bool HasFreeCoachRecord(const World& w);

// Takes the first free slot and the first free coach record and makes him an
// unemployed human coach of the game's country, who then receives job
// offers. Returns the coach; a slot and a record must be free.
int AddHumanCoach(World& w, std::string_view utf8Name);

bool IsHumanCoach(const World& w, int coach);
// Whether the coach leads a club or a national team (he must leave it before
// he can be removed).
bool CoachesATeam(const World& w, int coach);

// Frees the coach's slots and empties his record, so a later coach may take it.
void RemoveHumanCoach(World& w, int coach);

}  // namespace tornelio::career
