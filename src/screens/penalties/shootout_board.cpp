/*
 * Keeps a shootout's running tally per side. The constructor fixes the two clubs and their names
 * from the match, and each AddKick appends a line and counts the goals.
 */
#include "screens/penalties/shootout_board.h"

namespace tornelio::screens {

ShootoutBoard::ShootoutBoard(const World& w, int match) {
  const Match& m = w.jogos[match];
  clubs_ = {m.mandante, m.visitante};
  for (int i = 0; i < 2; ++i)
    names_[i] = w.clubs[clubs_[i]].nome.utf8();
}

void ShootoutBoard::AddKick(const World& w, const ShootoutKick& kick) {
  // Sides are numbered 1 and 2 and stored at indices 0 and 1.
  const int i = kick.side - 1;
  lines_[i].push_back({w.players[kick.taker].nome.utf8(),
                       std::string(kick.scored ? kShootoutGoalText : kShootoutMissText),
                       kick.scored});
  if (kick.scored) ++goals_[i];
}

}  // namespace tornelio::screens
