/*
 * Builds the screen for a penalty against a human club. It shows the taking club's header, the
 * narrated stage label and the keeper's name. The constructor fills the label with the narration's
 * first stage, silently, so the screen has text before it runs. Run then shows the screen, holds
 * every stage for the given time and closes it with accept.
 */
#include "ui/match/penalty_face_screen.h"

#include <QVBoxLayout>

#include "ui/common/utf8_text.h"
#include "ui/match/penalty_screen_parts.h"

namespace tornelio::ui {

PenaltyFaceScreen::PenaltyFaceScreen(const World& w, const PenaltyKick& kick,
                                     const std::filesystem::path& dataDir, QWidget* parent)
    : PenaltyDialog(parent), narration_(kick.narration), stage_(NewStageLabel(this)) {
  setWindowTitle(QStringLiteral("Pênalti contra"));
  // A keeper index of zero or less leaves the name after "No gol:" empty.
  const QString keeperName = kick.keeper > 0 ? FromUtf8(w.players[kick.keeper].nome.utf8()) : "";
  auto* keeper = new MarkupLabel(QStringLiteral("<shad>No gol: ") + keeperName + "</shad>", this);
  ShowStage(stage_, screens::PenaltyStages(narration_).front(), false);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(NewClubHeader(w, kick.takingClub, dataDir, this));
  layout->addStretch(1);
  layout->addWidget(stage_);
  layout->addStretch(1);
  layout->addWidget(keeper);
  resize(520, 260);
}

void PenaltyFaceScreen::Run(int stageMs, bool sounds) {
  ShowModal();
  RunStages(stage_, screens::PenaltyStages(narration_), stageMs, sounds);
  accept();
}

}  // namespace tornelio::ui
