#pragma once
// The penalty a human club takes: the club's crest and its on-pitch players;
// "Bater" picks the taker, then the kick is narrated stage by stage and the
// screen closes.
#include <filesystem>
#include <span>

#include "engine/penalties.h"
#include "ui/match/penalty_dialog.h"
#include "world/world.h"

class QPushButton;
class QTableWidget;

namespace tornelio::ui {

class MarkupLabel;

class PenaltyTakeScreen : public PenaltyDialog {
  Q_OBJECT
 public:
  PenaltyTakeScreen(const World& w, int takingClub, std::span<const int> candidates,
                    const std::filesystem::path& dataDir, QWidget* parent = nullptr);

  QTableWidget* list() const { return list_; }
  QPushButton* takeButton() const { return take_; }
  MarkupLabel* stageLabel() const { return stage_; }

  // Shows the screen and waits for "Bater"; the selected player.
  int ChooseTaker();

  // Shows the kick's stages for `stageMs` each, then closes the screen.
  void Narrate(const PenaltyNarration& narration, int stageMs, bool sounds);

  // The list locked and the first stage shown, as after "Bater".
  void ShowFirstStage(const PenaltyNarration& narration);

 signals:
  void takerChosen(int player);

 private:
  void Take();
  void Lock();

  QTableWidget* list_ = nullptr;
  QPushButton* take_ = nullptr;
  MarkupLabel* stage_ = nullptr;
  int taker_ = -1;
};

}  // namespace tornelio::ui
