// Penalties inside a match and watched shootouts: the core decides, the
// decision interface lets a human coach choose players and see the kicks.

#include <algorithm>

#include "engine/match_engine.h"
#include "engine/match_helpers.h"

namespace tornelio {

namespace {

// Settled without screens: 80 % for a taker stronger than the goalkeeper
// rating, plus or minus 5.
PenaltyResult SettlePenalty(Rng& rng, World& w, const Match& match, int side) {
  const MatchLineup& lineup = LineupOf(w, match, side);
  // With `store` false, the club's `batedor` is left as it was even when a fallback taker is used.
  const int taker = SetPieceTaker(w, lineup, ClubOf(match, side), false);
  // Nobody on the pitch means no penalty: the default result has taker -1 and scored false.
  if (taker < 0) return {};
  // The defending lineup's `goleiro` rating is compared with the taker's `forca`. A stronger taker
  // gets a threshold of 85, anyone else 75.
  const int keeperRating = LineupOf(w, match, OtherSide(side)).goleiro;
  const int threshold = 80 + (w.players[taker].forca > keeperRating ? 5 : -5);
  return {taker, rng.Random(100) <= threshold};
}

bool Scores(Rng& rng, const World& w, int taker, int keeper) {
  // When the defending side has nobody on the pitch (keeper -1), a default-constructed Player
  // faces the kick.
  static constexpr Player kNoKeeper{};
  return PenaltyScored(rng, w.players[taker], keeper > 0 ? w.players[keeper] : kNoKeeper);
}

PenaltyResult ShowHumanPenalty(MatchDay& day, int slot, int side, PenaltyDecisions& decisions) {
  World& w = day.world;
  const Match& match = w.jogos[slot];
  Rng& rng = day.RngOf(slot);
  PenaltyKick kick;
  kick.match = slot;
  kick.takingClub = ClubOf(match, side);
  kick.defendingClub = ClubOf(match, OtherSide(side));
  kick.humanTakes = w.clubs[kick.takingClub].humano != 0;
  const MatchLineup& taking = LineupOf(w, match, side);
  if (kick.humanTakes) {
    const std::vector<int> candidates = OnPitchByPositionCode(w, taking);
    // With nobody on the pitch, no screen is shown and the empty result is returned.
    if (candidates.empty()) return {};
    kick.taker = decisions.ChoosePenaltyTaker(w, kick.takingClub, kick.defendingClub, candidates);
    // A choice outside the list falls back to the first candidate, the one with the lowest
    // position code.
    if (std::find(candidates.begin(), candidates.end(), kick.taker) == candidates.end()) {
      kick.taker = candidates.front();
    }
  } else {
    kick.taker = FacingPenaltyTaker(w, taking, kick.takingClub);
    if (kick.taker < 0) return {};
  }
  kick.keeper = PenaltyKeeper(w, LineupOf(w, match, OtherSide(side)));
  // The outcome is drawn before the narration, so the texts are picked knowing whether the kick
  // went in. Both draws come from the match's own generator.
  kick.scored = Scores(rng, w, kick.taker, kick.keeper);
  kick.narration = NarratePenalty(rng, w, kick);
  decisions.ShowPenalty(w, kick);
  return {kick.taker, kick.scored};
}

std::vector<int> ShootoutTakers(MatchDay& day, PenaltyDecisions& decisions, const Match& match,
                                int side) {
  const World& w = day.world;
  const int club = ClubOf(match, side);
  const MatchLineup& lineup = LineupOf(w, match, side);
  if (!w.clubs[club].humano) return ComputerShootoutTakers(w, lineup);
  std::vector<int> takers = decisions.ChooseTakers(w, club, OnPitchByPositionCode(w, lineup));
  // The list is cut to the 11 takers a Shootout accepts.
  if (takers.size() > kLineupSlots) takers.resize(kLineupSlots);
  return takers;
}

}  // namespace

PenaltyResult TakeMatchPenalty(MatchDay& day, int slot, int side) {
  World& w = day.world;
  const Match& match = w.jogos[slot];
  // Without screens, or with no human club, the 80 ± 5 model of SettlePenalty decides instead of
  // PenaltyScored.
  if (day.background || !HumanClubPlays(w, match))
    return SettlePenalty(day.RngOf(slot), w, match, side);
  AutomaticPenaltyDecisions automatic;
  // When the runner set no decisions, the automatic ones still go through the screen path.
  return ShowHumanPenalty(day, slot, side, day.penalties ? *day.penalties : automatic);
}

int WatchShootout(MatchDay& day, int slot) {
  World& w = day.world;
  Match& match = w.jogos[slot];
  AutomaticPenaltyDecisions automatic;
  PenaltyDecisions& decisions = day.penalties ? *day.penalties : automatic;
  std::vector<int> takersA = ShootoutTakers(day, decisions, match, kHomeSide);
  std::vector<int> takersB = ShootoutTakers(day, decisions, match, kAwaySide);
  Shootout shootout(std::move(takersA), std::move(takersB), slot);
  while (!shootout.finished()) {
    // The kicks draw from the world's generator, not from the match stream.
    const ShootoutKick kick = shootout.Kick(w.rng);
    decisions.ShowShootoutKick(w, shootout, kick);
  }
  // Index 0 holds club A's goals, the home side of this slot.
  match.penaltisdisputa[0] = shootout.goals(1);
  match.penaltisdisputa[1] = shootout.goals(2);
  match.disputa = 1;
  const int winnerClub = ClubOf(match, shootout.winner());
  // The announcement is the winning club's name followed by " venceu.".
  decisions.ShowShootoutEnd(w, shootout,
                            w.clubs[winnerClub].nome.utf8() + std::string(kShootoutWinnerSuffix));
  return shootout.winner();
}

}  // namespace tornelio
