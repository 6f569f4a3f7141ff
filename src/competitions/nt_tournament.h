#pragma once
// The national-team tournament block of GameState (`ntState`, 324 bytes)
// and the set-up shared by the three tournaments.

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "world/world.h"

namespace tornelio {

inline constexpr int kNtMaxGroups = 8;
inline constexpr int kNtCandidateCoaches = 4;  // coaches 1..4 are offered teams
inline constexpr int kNtCandidates = 8;

// The layout of GameState::ntState.
struct NtState {
  int32 groups[kNtMaxGroups][4];  // national-team club indices, -1 = empty
  int32 ntStage;                  // 1..3 group rounds, then the knockout stages
  int32 roundCounter;
  int32 ntHostIndex;  // World Cup host table entry
  int32 humanTeamCount;
  int32 humanTeams[6];                                   // human-coached national teams, -1 = none
  int32 candidates[kNtCandidateCoaches][kNtCandidates];  // offered to coaches 1..4
  int32 ntFinished;
  byte unused300[24];
};

static_assert(sizeof(NtState) == sizeof(GameState::ntState));
TORNELIO_OFFSET(NtState, ntStage, 128);
TORNELIO_OFFSET(NtState, humanTeams, 144);
TORNELIO_OFFSET(NtState, candidates, 168);
TORNELIO_OFFSET(NtState, ntFinished, 296);

NtState LoadNtState(const GameState& gs);
void StoreNtState(GameState& gs, const NtState& nt);

// The club index of the country's national team; -1 when the database has
// none.
int NationalTeamClub(const World& w, int countryCode);

// The country code of a country name (UTF-8); -1 when unknown.
int CountryCodeNamed(std::string_view name);

// The national team of a country named in a built-in table; -1 when none.
int NationalTeamNamed(const World& w, std::string_view name);

// Puts the items in random order.
template <class T>
void ShuffleInPlace(Rng& rng, std::vector<T>& items) {
  for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
    std::swap(items[i], items[rng.Random(i + 1)]);
  }
}

// The set-up common to the tournaments: counters and flags reset, the groups
// (in order A, B, C ...) stored, every participant given its group number,
// slot and `inNtTournament`, and the participants ranked by `nivel` (ties at
// random) into the candidates of the human coaches 1..4. Empty slots (-1)
// are kept and skipped.
void SetUpNtTournament(World& w, const std::vector<std::array<int32, 4>>& groups);

}  // namespace tornelio
