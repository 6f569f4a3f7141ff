/*
 * Lists the day's games of the club world championship or of a national-team tournament from the
 * competitions' stored state, and writes played results back. TournamentGamesToday picks
 * ClubWorldCupGames or NtGames by the day's phase. Each game carries the record index that
 * RecordTournamentGame later uses to find where its result goes.
 */
#include "matchday/tournament_games.h"

#include "competitions/club_world_cup.h"
#include "competitions/nt_stages.h"
#include "competitions/nt_tournament.h"
#include "world/event_codes.h"

namespace tornelio {

namespace {

constexpr int kNtGroupRounds = 3;

void AddGame(std::vector<TournamentGame>& games, int home, int away, int record) {
  // A game with either side negative is left out, so a stage whose pairings are unfilled yields
  // fewer games or none.
  if (home >= 0 && away >= 0) games.push_back({home, away, record});
}

// The two games of the stage: 1 and 2, 3 and 4, then the final and the
// third-place match.
std::vector<TournamentGame> ClubWorldCupGames(const World& w) {
  std::vector<TournamentGame> games;
  const int stage = w.gs.clubWorldCupStage;
  // Stage s covers game entries 2s-2 and 2s-1: stage 1 gives 0 and 1, and stage 3 gives 4 and 5. A
  // stage outside 1 to half the game count yields no games.
  if (stage < 1 || stage > kClubWorldCupGames / 2) return games;
  for (int g = 2 * stage - 2; g < 2 * stage; ++g)
    AddGame(games, w.clubWorldCup[g].clubA, w.clubWorldCup[g].clubB, g);
  return games;
}

std::vector<TournamentGame> NtGames(const World& w) {
  std::vector<TournamentGame> games;
  const int stage = LoadNtState(w.gs).ntStage;
  // Stages 1 to 3 are group rounds. Later stages read knockout rows, which are 1-based, hence the
  // row - 1 below.
  if (stage >= 1 && stage <= kNtGroupRounds) {
    for (const competitions::NtGame& g : competitions::NtGroupGames(w, stage))
      AddGame(games, g.home, g.away, -1);
    return games;
  }
  for (int row : competitions::NtKnockoutRows(w.gs.phase, stage)) {
    const NtKnockoutTie& tie = w.ntKnockoutTies[row - 1];
    AddGame(games, tie.teamA, tie.teamB, row);
  }
  return games;
}

}  // namespace

bool IsTournamentDay(int phase) {
  return phase == kEvClubWorld || IsNtTournamentCode(phase);
}

std::vector<TournamentGame> TournamentGamesToday(const World& w) {
  if (w.gs.phase == kEvClubWorld) return ClubWorldCupGames(w);
  if (IsTournamentDay(w.gs.phase)) return NtGames(w);
  return {};
}

void RecordTournamentGame(World& w, int record, const Match& m) {
  // Without a shootout, both penalty counts are passed as -1.
  const int penaltiesA = m.disputa != 0 ? m.penaltisdisputa[0] : -1;
  const int penaltiesB = m.disputa != 0 ? m.penaltisdisputa[1] : -1;
  // Club world games hand goals and penalties to the club world module. National-team ties only
  // get their goals here, and a winner is set only when a shootout was played.
  if (w.gs.phase == kEvClubWorld) {
    competitions::RecordClubWorldCupGame(w.clubWorldCup[record], m.gols[0], m.gols[1], penaltiesA,
                                         penaltiesB);
    return;
  }
  NtKnockoutTie& tie = w.ntKnockoutTies[record - 1];
  tie.goalsA = m.gols[0];
  tie.goalsB = m.gols[1];
  if (m.disputa != 0) competitions::DecideNtKnockoutTie(w, record, penaltiesA, penaltiesB);
}

}  // namespace tornelio
