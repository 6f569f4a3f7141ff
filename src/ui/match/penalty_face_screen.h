#pragma once
// The penalty a human club's goalkeeper faces: the taking club's crest and
// the kick narrated stage by stage; the screen then closes.
#include <filesystem>

#include "engine/penalties.h"
#include "ui/match/penalty_dialog.h"
#include "world/world.h"

namespace tornelio::ui {

class MarkupLabel;

class PenaltyFaceScreen : public PenaltyDialog {
  Q_OBJECT
 public:
  PenaltyFaceScreen(const World& w, const PenaltyKick& kick, const std::filesystem::path& dataDir,
                    QWidget* parent = nullptr);

  MarkupLabel* stageLabel() const { return stage_; }

  // Shows the screen, every stage for `stageMs`, then closes it.
  void Run(int stageMs, bool sounds);

 private:
  PenaltyNarration narration_;
  MarkupLabel* stage_ = nullptr;
};

}  // namespace tornelio::ui
