#pragma once
// The games of a national-team tournament: the group days, the knockout
// stages and the close of the tournament.

#include <array>
#include <string>
#include <vector>

#include "world/world.h"

namespace tornelio::competitions {

struct NtGame {
  int home;
  int away;
};

// The games of group round 1..3, group by group (empty slots skipped).
std::vector<NtGame> NtGroupGames(const World& w, int round);

// The knockout rows (1-based) of a stage (4 = first knockout stage) of the
// tournament code; the final's stage holds the final and the third-place
// match. Empty outside the knockout.
std::vector<int> NtKnockoutRows(int code, int stage);

// What a knockout row's two sides are before their teams are known:
// "1º Grupo A", "2º melhor 3º col.", "vencedor jogo 9", "perdedor jogo 13".
std::array<std::string, 2> NtKnockoutPlaceholders(int code, int row);

// The last stage of the tournament (World Cup 7, the others 6).
int NtFinalStage(int code);

// Ranks every group; after the third round fills the first knockout stage
// (the Copa América's two best thirds included). Safe to call more than once
// on a day. The stage counter is advanced by the day advance.
void CloseNtGroupDay(World& w, int code);

// The score text of a knockout game: "2x1", or "2x2;P:4x3" after penalties.
std::string NtScoreText(int goalsA, int goalsB, int penaltiesA = -1, int penaltiesB = -1);

// Decides a played knockout row: more goals win; a draw is settled at once
// by penalties (x, y in 3..9; x < y: B wins y to y - 1, else A wins x to
// x - 1). Writes the winner and the score text; returns the winner.
int DecideNtKnockoutTie(World& w, int row);

// The same for a row whose draw went to a shootout already played (on the
// match-day screen): its score decides, A's first.
int DecideNtKnockoutTie(World& w, int row, int penaltiesA, int penaltiesB);

// True once the row has its winner and score text.
bool NtKnockoutTieDecided(const World& w, int row);

// Decides the games of the current knockout stage (`ntStage`) not yet
// decided, takes the losers out where they leave, fills the next stage, and after the final
// closes the tournament. Returns true when the tournament is over (the day
// advance then gives the called-up players back).
bool PlayNtKnockoutStage(World& w, int code);

// The national teams offered to human coach `coachSlot` (0-based), without
// empty entries and human-coached teams.
std::vector<int> NtInvitationCandidates(const World& w, int coachSlot);

// The coach takes charge of the national team for the tournament.
void AcceptNtInvitation(World& w, int coach, int nationalTeam);

}  // namespace tornelio::competitions
