// Cards, injuries and substitutions during a match.

#include <array>
#include <bit>
#include <cstdint>

#include "engine/match_engine.h"
#include "engine/match_helpers.h"
#include "world/player_tables.h"

namespace tornelio {

namespace {

// From this tick on, a red card needs Random(400) rather than Random(700) to return 1.
constexpr int kRedCardLateTick = 90;
// How many entries of kSubstituteOrder an injury replacement may search; the computer's own
// changes search kComputerClasses entries.
constexpr int kInjuryClasses = 5;
constexpr int kComputerClasses = 4;
// Tired changes are considered only after this tick, and only for players whose energy is below
// kTiredEnergy.
constexpr int kTiredTick = 92;
constexpr int kTiredEnergy = 80;

// Injury odds 1/n by energy: energy up to `upTo` gives n.
struct EnergyBand {
  int upTo;
  int n;
};
// Bands are searched in order and the first whose upTo is at least the energy wins. Example:
// energy 45 gives Random(23), energy 70 gives Random(25) and energy 120 falls through to
// Random(550); the injury happens when the draw returns 1.
constexpr std::array<EnergyBand, 8> kInjuryOdds = {{
    {10, 19},
    {20, 20},
    {30, 21},
    {40, 22},
    {50, 23},
    {60, 24},
    {80, 25},
    {100, 26},
}};
constexpr int kInjuryOddsAbove100 = 550;

// The order in which the bench is listed for an injured outfield player.
constexpr std::array<int, 4> kReplacementListClasses = {kLateral, kZagueiro, kMeioCampo, kAtacante};

int InjuryOdds(int energy) {
  for (const EnergyBand& band : kInjuryOdds) {
    if (energy <= band.upTo) return band.n;
  }
  return kInjuryOddsAbove100;
}

enum class SubstitutionMode { kNone, kKeeper, kBack };

// The on-pitch player of the most attacking slot (codes 25 down to 10).
int MostAttackingSlot(const World& world, const MatchLineup& lineup) {
  // Codes are scanned from the highest down and, within a code, by slot, so the first on-pitch
  // match is returned; the result is -1 when no on-pitch player holds code 10 or above.
  for (int code = kPositionCodes; code >= 10; --code) {
    for (int slot = 0; slot < kLineupSlots; ++slot) {
      if (lineup.posicao[slot] == code && OnPitchAt(world, lineup, slot) >= 0) return slot;
    }
  }
  return -1;
}

int FirstTiredSlot(const World& world, const MatchLineup& lineup) {
  for (int slot = 0; slot < kLineupSlots; ++slot) {
    const int p = OnPitchAt(world, lineup, slot);
    // Returns the first slot in lineup order, not the most tired player.
    if (p >= 0 && world.players[p].energia < kTiredEnergy) return slot;
  }
  return -1;
}

// Counts distinct centre-back codes, not players: two slots with the same code count once.
int CentreBackCodesHeld(const MatchLineup& lineup) {
  std::uint32_t held = 0;  // bit c: code c is held
  for (int code : lineup.posicao) {
    if (IsCentreBackCode(code)) held |= 1u << code;
  }
  return std::popcount(held);
}

bool HasCode(const MatchLineup& lineup, int code) {
  for (int c : lineup.posicao) {
    if (c == code) return true;
  }
  return false;
}

// Brings `coming` on in `slot` for the player there, as the computer does.
void MakeComputerChange(World& w, MatchLineup& lineup, int slot, int coming,
                        SubstitutionMode mode) {
  // The leaving player is sent off first, which clears his emcampo and rates the lineup again.
  SendOff(w, lineup, lineup.titular[slot]);
  w.players[coming].emcampo = 1;
  lineup.titular[slot] = coming;
  if (mode == SubstitutionMode::kBack) {
    // The newcomer takes code 6, or code 8 when code 6 is already held in the lineup.
    lineup.posicao[slot] = HasCode(lineup, 6) ? 8 : 6;
  } else if (mode == SubstitutionMode::kKeeper) {
    // The newcomer goes into the last slot, which is the keeper's; the slot chosen for the change
    // gets the goalkeeper code and holds player 0.
    constexpr int kKeeperSlot = kLineupSlots - 1;
    lineup.posicao[slot] = kGoalkeeperCode;
    lineup.titular[kKeeperSlot] = coming;
    lineup.titular[slot] = 0;
  }
}

bool Listed(const std::vector<int>& list, int player) {
  for (int p : list) {
    if (p == player) return true;
  }
  return false;
}

// Marks the bench place -1 so the chosen player cannot be brought on again.
void TakeOffBench(MatchLineup& lineup, int player) {
  for (int32& place : lineup.reserva) {
    if (place == player) place = -1;
  }
}

// The replacement of an injured player of a human club, asked of the coach.
int AskReplacement(MatchDay& day, int slot, int side, int injured) {
  World& w = day.world;
  Match& match = w.jogos[slot];
  MatchLineup& lineup = LineupOf(w, match, side);
  InjuryReplacementRequest request =
      InjuryReplacementChoice(w, lineup, ClubOf(match, side), injured);
  request.match = slot;
  request.side = side;
  // The coach is asked even when there are no candidates; an empty list then sets the side's
  // remaining substitutions to 0.
  const int chosen = day.decisions->ChooseInjuryReplacement(w, request);
  if (request.candidates.empty()) {
    BySide(match.substituicoes, side) = 0;
    return -1;
  }
  // An answer that is not among the candidates counts as no replacement.
  if (!Listed(request.candidates, chosen)) return -1;
  TakeOffBench(lineup, chosen);
  return chosen;
}

}  // namespace

void SendOff(World& world, MatchLineup& lineup, int player) {
  // Ids of 0 or less, and players not in this lineup, are ignored.
  if (player <= 0 || SlotOf(lineup, player) < 0) return;
  world.players[player].emcampo = 0;
  RateLineup(world, lineup);
}

Card CardAfterFoul(MatchDay& day, int slot, int side, int tick) {
  World& w = day.world;
  MatchLineup& lineup = LineupOf(w, w.jogos[slot], side);
  Rng& rng = day.RngOf(slot);
  // A draw above 93 takes the yellow-card branch, which never gives a straight red; a red is drawn
  // only when this branch is not taken.
  if (rng.Random(100) > 93) {
    const int p = PickPlayerInZone(rng, w, lineup, -1);
    if (p < 0) return {};
    // A player already booked in this match gets a second yellow and is sent off; he is not added
    // to the booked list again.
    if (BookedToday(day, slot, p)) {
      SendOff(w, lineup, p);
      return {p, kSecondYellow};
    }
    day.matchSlots[slot].booked.push_back(p);
    return {p, kYellowCard};
  }
  // Example: at tick 45 a red needs Random(700) to return 1; at tick 90 or later it needs
  // Random(400) to return 1.
  const bool red = (tick < kRedCardLateTick ? rng.Random(700) : rng.Random(400)) == 1;
  if (!red) return {};
  const int p = PickPlayerInZone(rng, w, lineup, -1);
  if (p < 0) return {};
  SendOff(w, lineup, p);
  return {p, kRedCard};
}

Injury InjuryAfterCard(MatchDay& day, int slot, int side, int zone) {
  World& w = day.world;
  Match& match = w.jogos[slot];
  MatchLineup& lineup = LineupOf(w, match, side);
  Rng& rng = day.RngOf(slot);
  const int injured = PickPlayerInZone(rng, w, lineup, zone);
  if (injured < 0) return {};
  // Example: a picked player with energy 30 is hurt only when Random(21) returns 1.
  if (rng.Random(InjuryOdds(w.players[injured].energia)) != 1) return {};
  // The slot is read before the player is sent off, and the replacement is placed in that slot.
  const int injuredSlot = SlotOf(lineup, injured);
  SendOff(w, lineup, injured);
  // With no substitutions left, the injured player leaves without a replacement.
  if (BySide(match.substituicoes, side) < 1) return {injured, -1};
  // Only a human club in a foreground match with a decision handler is asked. Otherwise the bench
  // is searched as the computer does it, over kInjuryClasses entries for the injured slot's code.
  const bool asksCoach =
      w.clubs[ClubOf(match, side)].humano && !day.background && day.decisions != nullptr;
  const int replacement =
      asksCoach ? AskReplacement(day, slot, side, injured)
                : ChooseReplacement(w, lineup, lineup.posicao[injuredSlot], kInjuryClasses);
  // A substitution is used up only when someone actually comes on.
  if (replacement <= 0) return {injured, -1};
  --BySide(match.substituicoes, side);
  w.players[replacement].emcampo = 1;
  lineup.titular[injuredSlot] = replacement;
  return {injured, replacement};
}

int ChooseReplacement(World& world, MatchLineup& lineup, int code, int classes) {
  // For each class in the code's row of kSubstituteOrder, a bench player with the code's role is
  // preferred over any other player of that class; the first match is taken off the bench.
  const PositionCode& info = CodeInfo(code);
  const auto& order = kSubstituteOrder[info.positionClass];
  for (int i = 0; i < classes; ++i) {
    for (const bool sameRole : {true, false}) {
      for (int32& place : lineup.reserva) {
        // Places of 0 or less are empty or already used.
        if (place <= 0) continue;
        const Player& p = world.players[place];
        if (p.posicao != order[i] || (sameRole && p.funcaojog != info.role)) continue;
        const int chosen = place;
        place = -1;
        return chosen;
      }
    }
  }
  return -1;
}

InjuryReplacementRequest InjuryReplacementChoice(const World& world, const MatchLineup& lineup,
                                                 int club, int injured) {
  const Player& hurt = world.players[injured];
  const bool keeper = hurt.posicao == kGoleiro;
  InjuryReplacementRequest request;
  request.club = club;
  request.injured = injured;
  request.title = hurt.nome.utf8() + " - " + PositionLetter(hurt.posicao) + " - " +
                  world.clubs[club].nome.utf8();
  std::vector<int> bench;
  for (int place : lineup.reserva) {
    // Only bench players not already on the pitch are offered.
    if (place > 0 && !world.players[place].emcampo) bench.push_back(place);
  }
  auto listClass = [&](int position) {
    for (int p : bench) {
      if (world.players[p].posicao == position) request.candidates.push_back(p);
    }
  };
  if (keeper) listClass(kGoleiro);
  // An injured keeper with no keeper on the bench opens the outfield list, in the order lateral,
  // centre-back, midfield, attack, under the improvise prompt.
  const bool improvisedKeeper = keeper && request.candidates.empty();
  if (!keeper || improvisedKeeper) {
    for (int position : kReplacementListClasses)
      listClass(position);
  }
  request.prompt =
      improvisedKeeper ? "Improvisar como goleiro:" : "Selecione o jogador para substituí-lo:";
  return request;
}

Substitution ComputerSubstitution(MatchDay& day, int slot, int side) {
  World& w = day.world;
  Match& match = w.jogos[slot];
  if (BySide(match.substituicoes, side) < 1) return {};
  MatchLineup& lineup = LineupOf(w, match, side);

  SubstitutionMode mode = SubstitutionMode::kNone;
  int leavingSlot = -1;
  int wantedCode = 0;
  // The last lineup slot is the keeper's; when nobody there is on the pitch, a keeper change is
  // wanted.
  if (OnPitchAt(w, lineup, kLineupSlots - 1) < 0) {
    mode = SubstitutionMode::kKeeper;
    wantedCode = kGoalkeeperCode;
  }
  // The centre-back check runs second and overrides a keeper change when both apply.
  if (CentreBackCodesHeld(lineup) < 2) {
    mode = SubstitutionMode::kBack;
    wantedCode = 3;
  }
  // Both urgent modes take off the most attacking player on the pitch.
  if (mode != SubstitutionMode::kNone) leavingSlot = MostAttackingSlot(w, lineup);
  // After tick 92, with at least two substitutions left, a tired player may replace that choice.
  // The mode is kept, so in an urgent mode the newcomer still gets that mode's position.
  if (match.tick > kTiredTick && BySide(match.substituicoes, side) > 1 &&
      day.RngOf(slot).Random(100) > 60) {
    const int tired = FirstTiredSlot(w, lineup);
    if (tired >= 0) {
      leavingSlot = tired;
      wantedCode = lineup.posicao[tired];
    }
  }
  if (leavingSlot < 0 || !IsValidCode(wantedCode)) return {};
  const int coming = ChooseReplacement(w, lineup, wantedCode, kComputerClasses);
  if (coming < 0) return {};
  // Read before MakeComputerChange overwrites the slot.
  const int leaving = lineup.titular[leavingSlot];
  MakeComputerChange(w, lineup, leavingSlot, coming, mode);
  --BySide(match.substituicoes, side);
  return {leaving, coming};
}

}  // namespace tornelio
