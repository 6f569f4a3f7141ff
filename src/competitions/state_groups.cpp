/*
 * Builds the Brazilian state championships for a new game. For each state, RankedClubsOf orders
 * that state's Brazilian league clubs, ResetState clears the state's record, and FillState seats
 * the clubs into levels of kStateGroupSize plus an entry pool in the row right after the last
 * level. The club flags are cleared first, so clubs of unplayed states keep level 0.
 * MarkStateHumans runs last because it reads the seated groups.
 */
#include "competitions/state_groups.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "competitions/country_clubs.h"
#include "world/countries.h"

namespace tornelio {
namespace {

// The pool sits at row numgrupos, which is at most kMaxStateLevels, so five rows cover four levels
// plus the pool.
constexpr int kGroupRows = kMaxStateLevels + 1;  // the levels and the entry pool

struct Candidate {
  int club;
  int nivel;
  // A random tie-breaker in 0..49 is drawn for each club. Equal keys fall back to the club index,
  // so the sort order is total.
  int key;
};

// The state's clubs, strongest first.
std::vector<Candidate> RankedClubsOf(World& w, int state, int first, int count) {
  std::vector<Candidate> ranked;
  for (int c = first; c < first + count; ++c) {
    if (w.clubs[c].estado == state) ranked.push_back({c, w.clubs[c].nivel, w.rng.Random(50)});
  }
  std::sort(ranked.begin(), ranked.end(), [](const Candidate& a, const Candidate& b) {
    if (a.nivel != b.nivel) return a.nivel > b.nivel;
    if (a.key != b.key) return a.key < b.key;
    return a.club < b.club;
  });
  return ranked;
}

void ResetState(State& s) {
  s = State{};
  for (auto& group : s.grupos)
    std::fill(std::begin(group), std::end(group), -1);
  s.finalist1 = s.finalist2 = -1;
}

void FillState(World& w, int state, const std::vector<Candidate>& ranked) {
  State& s = w.states[state];
  const int clubs = static_cast<int>(ranked.size());
  // Example: 20 clubs give 3 levels and seat min(20, 24) = 20, so the levels hold 18 and the
  // pool's first two slots hold the rest. 40 clubs give 4 levels and seat 30, leaving 10 out.
  s.numgrupos = std::min(kMaxStateLevels, clubs / kStateGroupSize);
  // A state with fewer than six clubs stays unplayed: disputado keeps the 0 set by ResetState and
  // no club is seated.
  if (s.numgrupos == 0) return;
  s.disputado = 1;
  const int seated = std::min(clubs, (s.numgrupos + 1) * kStateGroupSize);
  for (int i = 0; i < seated; ++i) {
    const int group = i / kStateGroupSize;
    s.grupos[group][i % kStateGroupSize] = ranked[i].club;
    // Pool clubs get numgrupos + 1, which PlaysStateChampionship rejects, yet they are still
    // flagged inStateChamp.
    w.clubs[ranked[i].club].divisaoestadual = group + 1;
    w.clubs[ranked[i].club].inStateChamp = 1;
  }
  // The fixtures follow the slot order, so the levels are shuffled; the pool
  // keeps its strongest club first, the one that comes up next.
  for (int g = 0; g < s.numgrupos; ++g) {
    for (int i = 0; i < kStateGroupSize; ++i) {
      std::swap(s.grupos[g][i], s.grupos[g][w.rng.Random(kStateGroupSize)]);
    }
  }
}

}  // namespace

void FormStateGroups(World& w) {
  // Without a Brazilian league the club range is empty, so every state is reset and none is
  // played.
  const int brazil = FindCountryLeague(w, kBrasil);
  const int first = brazil >= 0 ? FirstClubOf(w, brazil) : 0;
  const int count = brazil >= 0 ? w.countryLeagues[brazil].clubCount : 0;
  for (int c = first; c < first + count; ++c) {
    w.clubs[c].divisaoestadual = 0;
    w.clubs[c].inStateChamp = 0;
  }
  for (int state = 0; state < kStateCount; ++state) {
    ResetState(w.states[state]);
    FillState(w, state, RankedClubsOf(w, state, first, count));
  }
  MarkStateHumans(w);
}

void MarkStateHumans(World& w) {
  for (State& s : w.states) {
    s.temhumano = 0;
    for (int g = 0; g < kGroupRows; ++g) {
      for (int club : s.grupos[g]) {
        // The pool row is scanned too, so a human club waiting there also marks the state.
        if (club >= 0 && w.clubs[club].humano) s.temhumano = 1;
      }
    }
  }
}

bool PlaysStateChampionship(const World& w, const Club& club) {
  if (club.estado < 0 || club.estado >= kStateCount) return false;
  const State& state = w.states[club.estado];
  return state.disputado != 0 && club.divisaoestadual >= 1 &&
         club.divisaoestadual <= state.numgrupos;
}

}  // namespace tornelio
