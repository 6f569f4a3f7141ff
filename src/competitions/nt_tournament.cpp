/*
 * Sets up a national-team tournament in the fixed-layout ntState block of GameState and finds
 * national teams by country. SetUpNtTournament reads the block into an NtState copy with
 * LoadNtState, resets its counters and groups, marks each participant club with its group and
 * slot, ranks the participants into the human coaches' candidate lists, and writes the copy back
 * with StoreNtState.
 */
#include "competitions/nt_tournament.h"

#include <algorithm>
#include <cstring>

#include "world/countries.h"

namespace tornelio {
namespace {

// A participant with a random key that breaks ties of nivel.
struct RankedTeam {
  int club;
  int nivel;
  int key;
};

void ClearTournamentMarks(World& w) {
  // Only club indices from numclubesliga + numclubesextra onwards are cleared; earlier clubs keep
  // their marks.
  for (int c = w.gs.numclubesliga + w.gs.numclubesextra; c < static_cast<int>(w.clubs.size());
       ++c) {
    w.clubs[c].ntGroupNumber = 0;
    w.clubs[c].ntGroupSlot = 0;
    w.clubs[c].inNtTournament = 0;
  }
}

// Coach k (0-based) is offered places 8k + 1 .. 8k + 8 of the ranking.
void OfferCandidates(NtState& nt, const std::vector<RankedTeam>& ranked) {
  for (int coach = 0; coach < kNtCandidateCoaches; ++coach) {
    for (int i = 0; i < kNtCandidates; ++i) {
      // Example: with 20 participants, coach 2 (0-based) gets places 16..23; places 16..19 are
      // real teams and 20..23 become -1.
      const std::size_t place = static_cast<std::size_t>(coach * kNtCandidates + i);
      nt.candidates[coach][i] = place < ranked.size() ? ranked[place].club : -1;
    }
  }
}

}  // namespace

NtState LoadNtState(const GameState& gs) {
  NtState nt;
  // A plain byte copy; the header's static_assert keeps sizeof NtState equal to the block's size.
  std::memcpy(&nt, gs.ntState, sizeof nt);
  return nt;
}

void StoreNtState(GameState& gs, const NtState& nt) {
  std::memcpy(gs.ntState, &nt, sizeof nt);
}

int NationalTeamClub(const World& w, int countryCode) {
  for (const NationalTeam& team : w.nationalTeams) {
    if (team.pais == countryCode) return team.clube;
  }
  // The first national team found for the country is returned.
  return -1;
}

int CountryCodeNamed(std::string_view name) {
  for (int code = 0; code < kCountryCount; ++code) {
    if (CountryName(code) == name) return code;
  }
  return -1;
}

int NationalTeamNamed(const World& w, std::string_view name) {
  return NationalTeamClub(w, CountryCodeNamed(name));
}

void SetUpNtTournament(World& w, const std::vector<std::array<int32, 4>>& groups) {
  NtState nt = LoadNtState(w.gs);
  // All slots start empty, so the groups beyond the given list stay -1.
  for (auto& group : nt.groups)
    std::fill(std::begin(group), std::end(group), -1);
  nt.ntStage = 1;
  nt.roundCounter = 1;
  nt.humanTeamCount = 0;
  std::fill(std::begin(nt.humanTeams), std::end(nt.humanTeams), -1);
  nt.ntFinished = 0;
  w.gs.ntCallUpsDone = 0;
  w.gs.ntFlag = 0;

  // Old marks are cleared before the new ones are set, so a team left out of this tournament loses
  // its previous group.
  ClearTournamentMarks(w);
  std::vector<RankedTeam> ranked;
  // Groups past kNtMaxGroups are dropped: their teams get no marks and no ranking entry.
  for (std::size_t g = 0; g < groups.size() && g < kNtMaxGroups; ++g) {
    for (int slot = 0; slot < 4; ++slot) {
      const int club = groups[g][slot];
      nt.groups[g][slot] = club;
      if (club < 0) continue;
      w.clubs[club].ntGroupNumber = static_cast<int32>(g) + 1;
      w.clubs[club].ntGroupSlot = slot + 1;
      w.clubs[club].inNtTournament = 1;
      ranked.push_back({club, w.clubs[club].nivel, w.rng.Random(100)});
    }
  }
  // nivel descending, then random key ascending, then club index, so that equal keys still give a
  // fixed order.
  std::sort(ranked.begin(), ranked.end(), [](const RankedTeam& a, const RankedTeam& b) {
    if (a.nivel != b.nivel) return a.nivel > b.nivel;
    if (a.key != b.key) return a.key < b.key;
    return a.club < b.club;
  });
  OfferCandidates(nt, ranked);
  StoreNtState(w.gs, nt);
}

}  // namespace tornelio
