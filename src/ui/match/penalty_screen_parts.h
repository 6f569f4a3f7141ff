#pragma once
// Parts shared by the two penalty screens: the club header with its crest,
// and the label that shows the narrated stages one after another.
#include <QWidget>
#include <filesystem>
#include <vector>

#include "screens/penalties/penalty_stages.h"
#include "ui/common/markup_label.h"
#include "world/world.h"

namespace tornelio::ui {

// The club's crest beside its name in large shadowed text.
QWidget* NewClubHeader(const World& w, int club, const std::filesystem::path& dataDir,
                       QWidget* parent);

// The label the stages are shown in, tall enough for two lines.
MarkupLabel* NewStageLabel(QWidget* parent);

// Shows one stage and plays its sound when `sounds` is on.
void ShowStage(MarkupLabel* label, const screens::PenaltyStage& stage, bool sounds);

// Shows every stage for `stageMs` each.
void RunStages(MarkupLabel* label, const std::vector<screens::PenaltyStage>& stages, int stageMs,
               bool sounds);

}  // namespace tornelio::ui
