/*
 * Lets the user pick the taker of a human club's penalty, then narrates the kick. ChooseTaker
 * shows the screen and runs a local event loop until Take emits takerChosen, then returns the
 * stored player index. The caller then passes the kick's narration to Narrate, which shows every
 * stage and closes the dialog with accept. Take locks the list and the button, so only one choice
 * is made per screen.
 */
#include "ui/match/penalty_take_screen.h"

#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "screens/penalties/penalty_stages.h"
#include "screens/penalties/taker_rows.h"
#include "ui/match/penalty_screen_parts.h"
#include "ui/match/penalty_taker_table.h"

namespace tornelio::ui {

PenaltyTakeScreen::PenaltyTakeScreen(const World& w, int takingClub,
                                     std::span<const int> candidates,
                                     const std::filesystem::path& dataDir, QWidget* parent)
    : PenaltyDialog(parent) {
  setWindowTitle(QStringLiteral("Pênalti a favor"));
  list_ = NewTakerTable(TakerColumns::kPenalty, QStringLiteral("Batedor"), this);
  FillTakerTable(list_, TakerColumns::kPenalty, screens::TakerRows(w, candidates));
  take_ = new QPushButton(QStringLiteral("Bater"), this);
  take_->setAccessibleName(QStringLiteral("Bater"));
  take_->setDefault(true);
  stage_ = NewStageLabel(this);
  connect(take_, &QPushButton::clicked, this, &PenaltyTakeScreen::Take);
  // A double-click on any cell picks the taker the same way as the "Bater" button.
  connect(list_, &QTableWidget::cellDoubleClicked, this, &PenaltyTakeScreen::Take);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(NewClubHeader(w, takingClub, dataDir, this));
  layout->addWidget(list_, 1);
  layout->addWidget(take_, 0, Qt::AlignRight);
  layout->addWidget(stage_);
  resize(560, 480);
  list_->setFocus();
}

int PenaltyTakeScreen::ChooseTaker() {
  ShowUntil(this, &PenaltyTakeScreen::takerChosen);
  return taker_;
}

void PenaltyTakeScreen::Take() {
  const int player = SelectedPlayer(list_);
  // With no row selected the click does nothing, and the loop in ChooseTaker keeps waiting.
  if (player < 0) return;
  taker_ = player;
  // The list and button are locked before the signal, so no second choice can start while the kick
  // is narrated.
  Lock();
  emit takerChosen(player);
}

void PenaltyTakeScreen::Lock() {
  list_->setEnabled(false);
  take_->setEnabled(false);
}

void PenaltyTakeScreen::ShowFirstStage(const PenaltyNarration& narration) {
  Lock();
  ShowStage(stage_, screens::PenaltyStages(narration).front(), false);
}

void PenaltyTakeScreen::Narrate(const PenaltyNarration& narration, int stageMs, bool sounds) {
  Lock();
  ShowModal();
  RunStages(stage_, screens::PenaltyStages(narration), stageMs, sounds);
  accept();
}

}  // namespace tornelio::ui
