#include "matchday/lineup.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/match_engine.h"
#include "engine/rating.h"
#include "engine/rounding.h"
#include "matchday/match_threads.h"
#include "world/player_resets.h"
#include "world/player_rules.h"
#include "world/player_tables.h"
#include "world/squad.h"

namespace tornelio {

const std::array<Formation, kFormationCount> kFormations = {{
    {"5-4-1", {1, 20, 11, 13, 14, 16, 2, 9, 6, 4, 8}},
    {"5-3-2", {1, 22, 24, 12, 14, 16, 2, 9, 6, 4, 8}},
    {"4-5-1", {1, 23, 11, 13, 15, 2, 9, 6, 8, 10, 17}},
    {"4-4-2", {1, 22, 24, 11, 13, 14, 16, 2, 9, 6, 8}},
    {"4-4-2 Def.", {1, 19, 21, 11, 12, 13, 15, 2, 9, 6, 8}},
    {"4-4-2 Ofen.", {1, 22, 24, 12, 14, 15, 16, 2, 9, 6, 8}},
    {"4-3-3", {1, 22, 23, 24, 12, 14, 16, 2, 9, 6, 8}},
    {"4-3-3 Def.", {1, 19, 20, 21, 11, 13, 15, 2, 9, 6, 8}},
    {"3-5-2", {1, 22, 24, 11, 13, 15, 4, 6, 8, 10, 17}},
    {"3-4-3", {1, 18, 25, 23, 11, 13, 4, 6, 8, 10, 17}},
}};

const std::array<int, kBenchPlaces> kBenchPattern = {kGoleiro,   kLateral,  kZagueiro, kMeioCampo,
                                                     kMeioCampo, kAtacante, kAtacante};

namespace {

constexpr int kAnySide = -1;
constexpr int kAnyRole = -1;
constexpr int kBenchCode = -1;

bool CodeIn(int code, int lo, int hi) {
  return code >= lo && code <= hi;
}

// One class tried by PickForPosition and how it is searched.
struct ClassSearch {
  int positionClass;
  int role;         // the role sought in the passes that ask for one
  bool singlePass;  // any side with `role` only
};

// At most three classes, kept off the heap since every pick asks for them.
struct ClassSequenceOf {
  std::array<ClassSearch, 3> items;
  std::size_t count = 0;
  const ClassSearch* begin() const { return items.data(); }
  const ClassSearch* end() const { return items.data() + count; }
};

// The class of the call, then the extra classes the code allows.
ClassSequenceOf ClassSequence(int positionClass, int role, int code) {
  ClassSequenceOf seq;
  auto add = [&](int cls, int r, bool single = false) {
    seq.items[seq.count++] = {cls, r, single};
  };
  add(positionClass, role);
  if (code == 1) {
    add(kLateral, role);
    add(kZagueiro, role);
  } else if (code == 2 || code == 9) {
    add(kMeioCampo, role);
    add(kZagueiro, role);
  } else if (CodeIn(code, 3, 8)) {
    add(kMeioCampo, 0, true);
    add(kLateral, kAnyRole);
  } else if (code == 10 || code == 17) {
    add(kMeioCampo, 1);
  } else if (CodeIn(code, 14, 16)) {
    add(kLateral, role);
    add(kAtacante, role);
  } else if (CodeIn(code, 18, 25)) {
    add(kMeioCampo, role);
  }
  return seq;
}

bool SideFits(const CandidateTraits& t, int column) {
  return column == kAnySide || t.lado == column;
}

bool RoleFits(const CandidateTraits& t, int role, int code) {
  return role == kAnyRole || CodeIn(code, 18, 25) || t.funcaojog == role;
}

int TakeFirst(LineupCandidates& c, int positionClass, int column, int role, int code) {
  if (positionClass < 0 || positionClass >= kPositionCount) return -1;
  for (int k = c.classStart[positionClass]; k < c.classStart[positionClass + 1]; ++k) {
    const int i = c.byClass[k];
    CandidateTraits& t = c.traits[i];
    if (t.used || !SideFits(t, column) || !RoleFits(t, role, code)) continue;
    t.used = true;
    return c.players[i];
  }
  return -1;
}

// Step 2 of the computer's choice: roles recomputed, nobody on the pitch,
// the exhausted given some energy back.
void PrepareCandidate(World& w, int player) {
  Player& p = w.players[player];
  p.funcaojog = DefaultRole(p);
  p.emcampo = 0;
  if (p.energia < 20) p.energia = 30 + w.rng.Random(10);
}

void PutInSlot(World& w, MatchLineup& lineup, int slot, int player) {
  lineup.titular[slot] = player;
  w.players[player].emcampo = 1;
  w.players[player].jogou = 1;
}

void FillFormation(World& w, MatchLineup& lineup, LineupCandidates& c, const Formation& f) {
  for (int i = 0; i < kLineupSlots; ++i) {
    const int slot = i == 0 ? kLineupSlots - 1 : i - 1;
    const int code = f.codes[i];
    const PositionCode& info = CodeInfo(code);
    lineup.posicao[slot] = code;
    const int p = PickForPosition(c, info.positionClass, info.column, info.role, code);
    if (p > 0) PutInSlot(w, lineup, slot, p);
  }
  for (int slot = 0; slot < kLineupSlots; ++slot) {
    if (lineup.titular[slot] > 0) continue;
    const int code = lineup.posicao[slot];
    const PositionCode& info = CodeInfo(code);
    for (int cls : kSubstituteOrder[info.positionClass]) {
      const int p = PickForPosition(c, cls, info.column, info.role, code);
      if (p <= 0) continue;
      PutInSlot(w, lineup, slot, p);
      break;
    }
  }
}

void FillBench(MatchLineup& lineup, LineupCandidates& c) {
  int place = 0;
  for (int cls : kBenchPattern) {
    const int p = PickForPosition(c, cls, kAnySide, kAnyRole, kBenchCode);
    if (p > 0) lineup.reserva[place++] = p;
  }
}

}  // namespace

int CandidateValue(const Player& p) {
  // In integers: the halves of forca / 2 and h * energia / 100 are exact,
  // and RoundDiv rounds them to even as Round does.
  const int h = RoundDiv(p.forca, 2);
  return h + RoundDiv(static_cast<std::int64_t>(h) * p.energia, 100);
}

LineupCandidates SortCandidates(const World& w, std::vector<int> players) {
  // The keys are taken once, not at every comparison.
  struct Keyed {
    int value;
    int energy;
    int player;
  };
  const auto before = [](const Keyed& a, const Keyed& b) {
    if (a.value != b.value) return a.value > b.value;
    return a.energy > b.energy;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(players.size());
  for (int i : players)
    keyed.push_back({CandidateValue(w.players[i]), w.players[i].energia, i});
  // An insertion sort: stable like the order asks, and a squad is small
  // enough that it beats a merge sort and the buffer it allocates.
  for (std::size_t i = 1; i < keyed.size(); ++i) {
    const Keyed k = keyed[i];
    std::size_t j = i;
    for (; j > 0 && before(k, keyed[j - 1]); --j)
      keyed[j] = keyed[j - 1];
    keyed[j] = k;
  }
  for (std::size_t i = 0; i < keyed.size(); ++i)
    players[i] = keyed[i].player;
  return CandidatesInOrder(w, std::move(players));
}

LineupCandidates CandidatesInOrder(const World& w, std::vector<int> players) {
  LineupCandidates c;
  c.traits.reserve(players.size());
  std::array<int, kPositionCount + 1> count{};
  for (int id : players) {
    const Player& p = w.players[id];
    c.traits.push_back({p.lado, p.funcaojog, false});
    if (p.posicao >= 0 && p.posicao < kPositionCount) ++count[p.posicao + 1];
  }
  for (int cls = 0; cls < kPositionCount; ++cls)
    c.classStart[cls + 1] = c.classStart[cls] + count[cls + 1];
  c.byClass.resize(static_cast<std::size_t>(c.classStart[kPositionCount]));
  std::array<int, kPositionCount> next{};
  std::copy_n(c.classStart.begin(), kPositionCount, next.begin());
  for (std::size_t i = 0; i < players.size(); ++i) {
    const int cls = w.players[players[i]].posicao;
    if (cls >= 0 && cls < kPositionCount) c.byClass[next[cls]++] = static_cast<int>(i);
  }
  c.players = std::move(players);
  return c;
}

int PickForPosition(LineupCandidates& candidates, int positionClass, int column, int role,
                    int code) {
  for (const ClassSearch& s : ClassSequence(positionClass, role, code)) {
    if (s.singlePass) {
      const int p = TakeFirst(candidates, s.positionClass, kAnySide, s.role, code);
      if (p > 0) return p;
      continue;
    }
    const int passes[3][2] = {{column, s.role}, {kAnySide, s.role}, {kAnySide, kAnyRole}};
    for (const auto& pass : passes) {
      const int p = TakeFirst(candidates, s.positionClass, pass[0], pass[1], code);
      if (p > 0) return p;
    }
  }
  return -1;
}

int FormationOfDraw(int r) {
  struct Band {
    int last;
    int formation;
  };
  // Bands of r in order; any r not listed (4 and 7..37) plays "4-4-2".
  static constexpr Band kBands[] = {{1, 1},  {3, 2},  {4, 4},  {6, 3},  {37, 4}, {48, 5},
                                    {59, 6}, {64, 7}, {71, 8}, {97, 9}, {99, 10}};
  for (const Band& b : kBands) {
    if (r <= b.last) return b.formation;
  }
  return 4;
}

bool AvailableToday(const World& w, int player, int phase) {
  return IsAvailable(w.players[player], phase, Today(w));
}

namespace {

// A computer club's lineup between its draws and its choice of players.
struct DrawnLineup {
  int club;
  int index;  // in MatchLineups
  int formation;
  std::vector<int> available;
};

// What BuildComputerLineup draws from the world's generator, in its order:
// the candidates' energy, then the formation.
DrawnLineup DrawComputerLineup(World& w, int club) {
  w.matchLineups.push_back(MatchLineup{});
  DrawnLineup drawn{club, static_cast<int>(w.matchLineups.size()) - 1, 0, {}};
  w.clubs[club].escalacao = drawn.index;
  for (int player : SquadOf(w, club)) {
    if (!AvailableToday(w, player, w.gs.phase)) continue;
    PrepareCandidate(w, player);
    drawn.available.push_back(player);
  }
  drawn.formation = FormationOfDraw(w.rng.Random(100));
  return drawn;
}

// The rest, which draws nothing and touches only the club's own players and
// lineup.
void ChooseComputerLineup(World& w, DrawnLineup& drawn) {
  LineupCandidates c = SortCandidates(w, std::move(drawn.available));
  MatchLineup& lineup = w.matchLineups[drawn.index];
  FillFormation(w, lineup, c, kFormations[drawn.formation - 1]);
  FillBench(lineup, c);
  RateLineup(w, lineup);
}

void ChooseComputerLineups(World& w, std::vector<DrawnLineup>& drawn) {
  ForEachMatch(static_cast<int>(drawn.size()),
               [&w, &drawn](int i) { ChooseComputerLineup(w, drawn[i - 1]); });
  drawn.clear();
}

}  // namespace

int BuildComputerLineup(World& w, int club) {
  DrawnLineup drawn = DrawComputerLineup(w, club);
  ChooseComputerLineup(w, drawn);
  return drawn.index;
}

void RandomTactics(World& w, int club) {
  Club& c = w.clubs[club];
  const int style = w.rng.Random(100);
  c.estilo = style < 70 ? 0 : (style < 80 ? 1 : 2);
  const int marking = w.rng.Random(100);
  c.marcacao = marking < 5 ? 2 : (marking < 70 ? 0 : 1);
  c.ataque = w.rng.Random(100) < 70 ? 0 : 1;
}

// The clubs draw one after another, as the generator requires; their
// players are then chosen side by side, since no two clubs share a player.
// A club listed twice (in two groups of a state championship, say) chooses
// its first lineup before drawing its second, as one club after another
// would.
void PrepareDayLineups(World& w, int phase) {
  std::vector<DrawnLineup> drawn;
  std::vector<bool> drawnToday(w.clubs.size(), false);
  for (int club : ComputerClubsPlayingToday(w, phase)) {
    if (drawnToday[club]) {
      ChooseComputerLineups(w, drawn);
      drawnToday.assign(w.clubs.size(), false);
    }
    drawnToday[club] = true;
    drawn.push_back(DrawComputerLineup(w, club));
    RandomTactics(w, club);
  }
  ChooseComputerLineups(w, drawn);
  KeepPlayersInBounds(w);
  ServeSuspensions(w, phase);
}

}  // namespace tornelio
