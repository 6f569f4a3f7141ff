#pragma once
// The squad events of a human club's turn: morale recovery, bench
// complaints, quarrels and the fans' attacks, and the death of a very old
// player.

#include <optional>
#include <string_view>

#include "world/world.h"

namespace tornelio {

// The club's players by `moral` 1, 2 and 3, for the team morale rule.
struct MoraleCounts {
  int low = 0;
  int middle = 0;
  int high = 0;
};

// Runs the turn's squad events for the current human club and counts its
// players by morale afterwards.
MoraleCounts SquadMoodEvents(World& w);

inline constexpr std::string_view kDeathTitle = "Falecimento do jogador";
inline constexpr std::string_view kDeathText =
    "Temos o pesar de comunicar que o jogador faleceu após o treinamento de hoje, teve um "
    "infarto cardíaco. Sua idade avançada contribuiu pra isso.";
inline constexpr std::string_view kDeathPenaltyText =
    "O seu clube foi responsabilizado pela morte e irá perder 5 pontos no campeonato.";

// At most one player of the current human club older than 52 dies (one in
// three, certainly above 60): he leaves the club, the squad is recounted
// and the club loses 5 league points. Returns the player for the screen.
std::optional<int> PlayerDeathCheck(World& w);

}  // namespace tornelio
