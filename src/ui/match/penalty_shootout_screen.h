#pragma once
// A shootout kick by kick: each club's takers with "Gol" or "Perdeu", the
// running score and, at the end, the winner.
#include <filesystem>

#include "screens/penalties/shootout_board.h"
#include "ui/match/penalty_dialog.h"
#include "world/world.h"

class QLabel;
class QTableWidget;

namespace tornelio::ui {

class MarkupLabel;

class PenaltyShootoutScreen : public PenaltyDialog {
  Q_OBJECT
 public:
  // The shootout of the day's match in slot `match`.
  PenaltyShootoutScreen(const World& w, int match, const std::filesystem::path& dataDir,
                        QWidget* parent = nullptr);

  void AddKick(const World& w, const ShootoutKick& kick);
  void Finish(const std::string& winnerText);

  const screens::ShootoutBoard& board() const { return board_; }
  QTableWidget* kicks(int side) const { return kicks_[side - 1]; }
  QLabel* score(int side) const { return scores_[side - 1]; }
  MarkupLabel* winnerLabel() const { return winner_; }

 private:
  void Refresh(int side);

  screens::ShootoutBoard board_;
  QTableWidget* kicks_[2] = {};
  QLabel* scores_[2] = {};
  MarkupLabel* winner_ = nullptr;
};

}  // namespace tornelio::ui
