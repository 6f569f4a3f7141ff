#pragma once
// The club world championship: the two continental champions and the
// champions of four other continents in three single-match stages.

#include <string_view>

#include "competitions/continental.h"

namespace tornelio::competitions {

// The six participants of the club world championship, its pairings and
// flags. False when a participant is missing (the game's message is
// kClubWorldCupError).
inline constexpr std::string_view kClubWorldCupError = "Erro no jogo, reinstale os times";
bool SetUpClubWorldCup(World& w, const QualifierTable& lists);

// The same from the lists of the current season.
bool SetUpClubWorldCup(World& w);

// A drawn single match of the club world championship settled at once:
// x and y from 0..6; A wins x + 3 to x + 2 when x >= y, else B y + 3 to
// y + 2. Returns the winner.
int SettleClubWorldCupShootout(World& w, ClubWorldCupGame& game);

// Writes a played game into its record: the goals and the winner, a draw
// going to the winner of its shootout (scores A, B).
void RecordClubWorldCupGame(ClubWorldCupGame& game, int goalsA, int goalsB, int penaltiesA,
                            int penaltiesB);

// After a stage's games are played (goals in the records, winners set):
// the next stage's games, or the places, prizes and history after the
// final.
void CloseClubWorldCupStage(World& w);

}  // namespace tornelio::competitions
