// One tick of a match: the ball moves between the twelve zones, and fouls,
// cards, injuries, set pieces and substitutions follow a small state
// machine carried in `estado` from tick to tick.

#include <algorithm>
#include <array>

#include "engine/match_engine.h"
#include "engine/match_helpers.h"
#include "engine/rounding.h"

namespace tornelio {

namespace {

using ZoneTable = std::array<int, kPitchZones>;

// Indexed by zone 1..12 in the view of the side in possession.
constexpr ZoneTable kFoulChance = {5, 3, 5, 10, 10, 10, 10, 10, 10, 10, 2, 10};
constexpr ZoneTable kTackleBase = {5, 3, 5, 20, 20, 20, 40, 40, 40, 30, 30, 30};
constexpr ZoneTable kFoulShare = {5, 3, 5, 20, 20, 20, 40, 40, 40, 30, 2, 30};
constexpr ZoneTable kShotChance = {0, 0, 0, 1, 1, 1, 10, 20, 10, 60, 85, 60};
constexpr ZoneTable kPassErrorBase = {5, 3, 5, 30, 30, 30, 50, 45, 50, 40, 40, 40};
constexpr std::array<ZoneTable, 4> kPassTargets = {{
    {4, 5, 6, 7, 8, 9, 10, 11, 12, 11, 12, 11},
    {5, 4, 5, 8, 7, 8, 11, 12, 11, 12, 10, 10},
    {3, 6, 1, 9, 9, 12, 12, 10, 10, 8, 8, 8},
    {2, 8, 2, 5, 11, 5, 8, 5, 8, 7, 9, 9},
}};

// Goal-kick landing: upper bounds of r = Random(100) and the zone (own view).
struct Landing {
  int upTo;
  int zone;
};
constexpr std::array<Landing, 6> kGoalKickLanding = {{
    {33, 5},
    {66, 6},
    {80, 4},
    {85, 8},
    {91, 9},
    {99, 7},
}};

// Energy lost every 15 ticks by age: ages up to `upTo` lose `loss`.
struct AgeLoss {
  int upTo;
  int loss;
};
constexpr std::array<AgeLoss, 10> kEnergyLossByAge = {{
    {26, 1},
    {33, 2},
    {36, 3},
    {42, 4},
    {55, 5},
    {60, 6},
    {70, 7},
    {80, 8},
    {90, 9},
    {1000, 10},
}};

constexpr int kDrainInterval = 15;
constexpr int kSubstitutionInterval = 4;

// The outcome of ChooseAction.
struct Action {
  int zone;
  int side;  // in possession
  int state;
  int event = 0;
  int concerned = 0;
  int player = -1;
  int value = -1;
};

// The side in possession and the other, with their lineups.
struct Sides {
  int s;
  int o;
  const MatchLineup& own;
  const MatchLineup& opp;
};

// Ends an open-play action: `side` has the ball in `zone` after `event`.
void GiveBall(Action& a, int side, int zone, int event) {
  a.side = side;
  a.zone = zone;
  a.event = event;
}

int GoalKickLanding(Rng& rng, int side) {
  const int r = rng.Random(100);
  if (r == 0) return 1;  // home view
  for (const Landing& l : kGoalKickLanding) {
    if (r <= l.upTo) return ViewOf(l.zone, side);
  }
  return ViewOf(kGoalKickLanding.back().zone, side);
}

int PassTarget(Rng& rng, int zone, const Sides& sd) {
  const int zs = ViewOf(zone, sd.s);
  int table = 3;
  for (int t = 0; t < 3; ++t) {
    if (rng.Random(100) > 50) {
      table = t;
      break;
    }
  }
  int target = kPassTargets[table][zs - 1];
  const bool fromMidfield = zs == 4 || zs == 5 || zs == 6;
  // The opponent's goal row, in its own view: zones 1, 2, 3.
  const int32* cover = sd.opp.defesa;
  if (cover[1] == 0) {
    if (fromMidfield || zs == 2) target = 11;
  } else if (cover[0] == 0) {
    if (fromMidfield) target = 12;
  } else if (cover[2] == 0) {
    if (fromMidfield) target = 10;
  }
  return ViewOf(target, sd.s);
}

// Open play from `zone` (home view) for the side in possession, after the
// pending state `previous`: foul, tackle, shot or pass.
void ResolveAction(Rng& rng, int zone, int previous, const Sides& sd, Action& a) {
  const int zs = ViewOf(zone, sd.s);
  const int att = sd.own.ataque[zs - 1];
  const int def = sd.opp.defesa[13 - zs - 1];
  const int gk = sd.opp.goleiro;
  if (previous == kShotWide) {
    GiveBall(a, sd.s, GoalKickLanding(rng, sd.s), kPassed);
    return;
  }
  if (previous == kPassed && att == 0) return GiveBall(a, sd.o, zone, kPassIntoEmptyZone);
  if (rng.Random(100) < kFoulChance[zs - 1] && def > 0) return GiveBall(a, sd.s, zone, kFouled);
  const bool won =
      rng.Chance(Shift(kTackleBase[zs - 1], att, def, 3), 100) && !(att > 0 && def == 0);
  if (won && previous != kOwnGoal) {  // a pending state 8 ignores a won tackle
    if (rng.Random(100) < kFoulShare[zs - 1]) return GiveBall(a, sd.s, zone, kFouled);
    return GiveBall(a, sd.o, zone, kLostBall);
  }
  if (rng.Random(100) < kShotChance[zs - 1]) {
    const int limit = gk < 6 ? 108 : gk < 10 ? 105 : 98;
    if (!rng.Chance(Shift(92, att, gk, 2), limit)) return GiveBall(a, sd.o, zone, kShotOnTarget);
    if (rng.Random(100) > 50) return GiveBall(a, sd.o, GoalKickSpot(sd.o), kShotWide);
    const int corner = rng.Random(100) <= 50 ? 12 : 10;
    return GiveBall(a, sd.s, ViewOf(corner, sd.s), kCorner);
  }
  if (rng.Chance(Shift(kPassErrorBase[zs - 1], att, def, 5), 100)) {
    return GiveBall(a, sd.o, zone, kWrongPass);
  }
  GiveBall(a, sd.s, PassTarget(rng, zone, sd), kPassed);
}

void Score(Action& a, int event, int side, int player) {
  a.event = event;
  a.concerned = side;
  a.player = player;
  a.side = OtherSide(side);
  a.zone = KickOffSpot(a.side);
  a.state = kOpenPlay;
}

// A direct free kick; true when it went in.
bool FreeKick(MatchDay& day, int slot, const Match& match, const Sides& sd, Action& a) {
  World& w = day.world;
  const int taker = SetPieceTaker(w, sd.own, ClubOf(match, sd.s), true);
  if (taker < 0) return false;
  const int threshold = 7 + (w.players[taker].forca > sd.opp.goleiro ? 5 : -5);
  if (day.RngOf(slot).Random(100) > threshold) return false;
  Score(a, kFreeKickGoal, sd.s, taker);
  return true;
}

// A penalty; false when nobody could take it.
bool Penalty(MatchDay& day, int slot, const Sides& sd, Action& a) {
  const PenaltyResult kick = TakeMatchPenalty(day, slot, sd.s);
  if (kick.taker < 0) return false;
  if (kick.scored) {
    Score(a, kPenaltyGoal, sd.s, kick.taker);
  } else {
    Score(a, kPenaltyMissed, sd.s, kick.taker);
    a.value = 2;
    a.zone = GoalKickSpot(a.side);
  }
  return true;
}

// A shot on target in open play: the ball goes to the conceding side; the
// scorer is picked only if the goal counts (OpenPlayGoalCounts), since a
// discarded goal leaves no trace.
void ShotOnTarget(const Sides& sd, Action& a) {
  Score(a, kShotOnTarget, sd.s, -1);
}

// The scorer of an open-play goal of side `side`: almost always one of its
// own players, rarely an own goal of the other side.
int OpenPlayScorer(Rng& rng, const World& w, const Match& match, int side) {
  return rng.Random(100) >= 1
             ? PickScorer(rng, w, LineupOf(w, match, side), ScorerMode::kNormal)
             : PickScorer(rng, w, LineupOf(w, match, OtherSide(side)), ScorerMode::kOwnGoal);
}

Action ChooseAction(MatchDay& day, int slot) {
  World& w = day.world;
  Match& match = w.jogos[slot];
  const int s = match.posse_lado;
  const Sides sd{s, OtherSide(s), LineupOf(w, match, s), LineupOf(w, match, OtherSide(s))};
  const int state = match.estado;
  Rng& rng = day.RngOf(slot);
  Action a{match.zona, s, state};

  bool substituted = false;
  if (match.tick % kSubstitutionInterval == 0 && !w.clubs[ClubOf(match, s)].humano) {
    const Substitution sub = ComputerSubstitution(day, slot, s);
    if (sub.leaving >= 0) {
      a.event = kSubstitution;
      a.concerned = s;
      a.player = sub.leaving;
      a.value = sub.coming;
      substituted = true;
      if (state != kSetPiece) return a;
    }
  }
  if (state == kCardCheck) {
    const Card card = CardAfterFoul(day, slot, sd.o, match.tick);
    if (card.kind != 0) {
      a = {a.zone, s, kInjuryCheck, kCardShown, sd.o, card.player, card.kind};
      return a;
    }
  }
  if (state == kInjuryCheck) {
    const Injury injury = InjuryAfterCard(day, slot, s, match.zona);
    if (injury.player >= 0) {
      a = {a.zone, s, kSetPiece, kInjury, s, injury.player, injury.replacement};
      return a;
    }
  }
  if (state == kSetPiece || state == kInjuryCheck) {
    const bool freeKick = rng.Random(100) <= 90;
    if (freeKick ? FreeKick(day, slot, match, sd, a) : Penalty(day, slot, sd, a)) return a;
    if (substituted) return a;
  }
  ResolveAction(rng, match.zona, state, sd, a);
  if (a.event == kShotOnTarget) {
    ShotOnTarget(sd, a);
  } else if (a.event == kFouled) {
    a.state = kCardCheck;
    a.concerned = sd.o;
  } else {
    a.state = a.event;
    a.concerned = a.side;
  }
  return a;
}

// Open-play goals count only in irregular matches, and beyond a few goals
// are often discarded. Sets the scorer of a goal that counts.
bool OpenPlayGoalCounts(Rng& rng, const World& w, const Match& match, Action& a) {
  const bool irregular =
      LineupOf(w, match, kHomeSide).irregular || LineupOf(w, match, kAwaySide).irregular;
  if (!irregular) return false;
  if (GoalCapDiscards(rng.Random(100), match.tick, BySide(match.gols, a.concerned))) {
    return false;
  }
  a.player = OpenPlayScorer(rng, w, match, a.concerned);
  return a.player >= 0;
}

int Record(MatchDay& day, int slot, const Action& a) {
  return RecordEvent(day, a.concerned, a.player, slot, a.value, a.event);
}

// Counts the statistics of the event and records it; the event index or -1.
int CountEvent(MatchDay& day, int slot, Action& a) {
  Match& m = day.world.jogos[slot];
  const int now = a.side;
  const int other = OtherSide(now);
  const int c = a.concerned;
  switch (a.event) {
    case kLostBall:
      ++BySide(m.desarmes, now);
      return -1;
    case kPassed:
      ++BySide(m.passes, now);
      return -1;
    case kShotWide:
      ++BySide(m.chutes, other);
      return -1;
    case kShotOnTarget:
      if (!OpenPlayGoalCounts(day.RngOf(slot), day.world, m, a)) return -1;
      ++BySide(m.chutes, c);
      ++BySide(m.gols, c);
      return Record(day, slot, a);
    case kFouled:
      ++BySide(m.faltas, c);
      return -1;
    case kCorner:
      ++BySide(m.chutes, now);
      return -1;
    case kWrongPass:
      ++BySide(m.passeserrados, other);
      return -1;
    case kPassIntoEmptyZone:
      ++BySide(m.passeserrados, other);
      --BySide(m.passes, other);
      return -1;
    case kCardShown:
      ++(a.value == kYellowCard ? BySide(m.amarelos, c) : BySide(m.vermelhos, c));
      return Record(day, slot, a);
    case kFreeKickGoal:
      ++BySide(m.gols, c);
      ++BySide(m.chutes, c);
      return Record(day, slot, a);
    case kPenaltyGoal:
      ++BySide(m.gols, c);
      [[fallthrough]];
    case kPenaltyMissed:
      ++BySide(m.chutes, c);
      ++BySide(m.penaltis, c);
      return Record(day, slot, a);
    case kInjury:
      ++BySide(m.contusoes, c);
      return Record(day, slot, a);
    case kSubstitution:
      return Record(day, slot, a);
    default:
      return -1;
  }
}

// Rates both lineups again when what they depend on may have changed.
// Nothing but the engine touches a match without a human club, and all it
// changes in a lineup comes with an energy drain or an event that changes
// the lineup (a send-off, an injury, a substitution); a rating depends on
// nothing else, so rating again only then gives the same values as rating
// every tick. A human coach may change his lineup on screen between any
// two ticks of a watched match: the cache compares the lineups' inputs
// instead.
void RateAfterTick(MatchDay& day, int slot) {
  World& w = day.world;
  const Match& m = w.jogos[slot];
  if (!day.background && HumanClubPlays(w, m)) {
    day.ratings.Rate(w, slot, kHomeSide);
    day.ratings.Rate(w, slot, kAwaySide);
    return;
  }
  int32& rated = day.matchSlots[slot].ratedEvents;
  const int32 events = day.matchSlots[slot].lineupEvents;
  if (m.tick != 1 && m.tick % kDrainInterval != 0 && events == rated) return;
  rated = events;
  RateLineup(w, LineupOf(w, m, kHomeSide));
  RateLineup(w, LineupOf(w, m, kAwaySide));
}

}  // namespace

bool GoalCapDiscards(int r, int tick, int goals) {
  // The lowest r that discards a goal, by goals already scored (9 or more
  // share the last column); 100 never discards.
  constexpr std::array<int, 10> kFirstHalf = {100, 100, 81, 71, 31, 2, 2, 2, 2, 2};
  constexpr std::array<int, 10> kFromTick92 = {100, 100, 100, 100, 81, 51, 4, 2, 2, 1};
  const auto& bounds = tick < 92 ? kFirstHalf : kFromTick92;
  return r >= bounds[std::clamp(goals, 0, 9)];
}

namespace {

constexpr int EnergyLossOfBands(int age) {
  if (age < 1) return 0;
  for (const AgeLoss& band : kEnergyLossByAge) {
    if (age <= band.upTo) return band.loss;
  }
  return 0;
}

// The bands by age up to the last one below 1000, since every drain of
// every match asks for each player on the pitch.
constexpr int kTabulatedAges = 91;
constexpr auto kEnergyLossTable = [] {
  std::array<int, kTabulatedAges> table{};
  for (int age = 0; age < kTabulatedAges; ++age)
    table[age] = EnergyLossOfBands(age);
  return table;
}();

}  // namespace

int EnergyLossByAge(int age) {
  return age >= 0 && age < kTabulatedAges ? kEnergyLossTable[age] : EnergyLossOfBands(age);
}

void DrainEnergy(World& world, const MatchLineup& lineup, int tick) {
  for (int slot = 0; slot < kLineupSlots; ++slot) {
    const int id = OnPitchAt(world, lineup, slot);
    if (id < 0) continue;
    Player& p = world.players[id];
    if (lineup.posicao[slot] != kGoalkeeperCode || tick > kHalfTimeTick) {
      p.energia -= EnergyLossByAge(p.idade);
    }
    if (p.estrela && p.idade > 33) ++p.energia;
    p.energia = std::clamp(p.energia, 1, 100);
  }
}

void SetStoppageTime(Rng& rng, Match& match) {
  const int reds = match.vermelhos[0] + match.vermelhos[1];
  match.fim = std::min(kMaxTicks, 184 + rng.Random(4) + 2 * reds);
}

int PlayTick(MatchDay& day, int slot) {
  World& w = day.world;
  Match& m = w.jogos[slot];
  Rng& rng = day.RngOf(slot);
  if (m.posse_lado < 1) m.posse_lado = rng.Random(2) + 1;
  if (m.zona < 1) m.zona = KickOffSpot(m.posse_lado);
  ++m.tick;
  if (m.tick == kRegularTicks) SetStoppageTime(rng, m);
  if (m.tick % kDrainInterval == 0) {
    DrainEnergy(w, LineupOf(w, m, kHomeSide), m.tick);
    DrainEnergy(w, LineupOf(w, m, kAwaySide), m.tick);
  }
  ++BySide(m.posse, m.posse_lado);
  Action a = ChooseAction(day, slot);
  m.zona = a.zone;
  m.posse_lado = a.side;
  m.estado = a.state;
  const int event = CountEvent(day, slot, a);
  RateAfterTick(day, slot);
  return event;
}

}  // namespace tornelio
