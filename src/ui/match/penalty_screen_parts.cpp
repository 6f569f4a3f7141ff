/*
 * Builds the widgets both penalty screens share and drives their narration. NewStageLabel makes
 * the label and ShowStage puts one stage's markup in it, optionally playing its sound. RunStages
 * steps through a stage list, holding each one on screen by running events for the given time.
 */
#include "ui/match/penalty_screen_parts.h"

#include <QHBoxLayout>
#include <QLabel>

#include "ui/common/images.h"
#include "ui/common/sounds.h"
#include "ui/common/utf8_text.h"
#include "ui/match/penalty_pace.h"

namespace tornelio::ui {

QWidget* NewClubHeader(const World& w, int club, const std::filesystem::path& dataDir,
                       QWidget* parent) {
  auto* header = new QWidget(parent);
  auto* crest = new QLabel(header);
  crest->setFixedSize(64, 64);
  crest->setAlignment(Qt::AlignCenter);
  const QPixmap picture = CrestPixmap(w, club, dataDir);
  // A missing crest leaves the label blank, and its fixed 64x64 size keeps the header's layout
  // unchanged.
  if (!picture.isNull())
    crest->setPixmap(picture.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  auto* name = new MarkupLabel(
      "<shad><FONT size=\"16\"><b>" + FromUtf8(w.clubs[club].nome.utf8()) + "</b></FONT></shad>",
      header);
  auto* layout = new QHBoxLayout(header);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(crest);
  layout->addWidget(name, 1);
  return header;
}

MarkupLabel* NewStageLabel(QWidget* parent) {
  auto* label = new MarkupLabel(QString(), parent);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignCenter);
  label->setMinimumHeight(64);
  QFont font = label->font();
  font.setPointSize(font.pointSize() + 4);
  label->setFont(font);
  label->setAccessibleName(QStringLiteral("Narração"));
  return label;
}

void ShowStage(MarkupLabel* label, const screens::PenaltyStage& stage, bool sounds) {
  label->setMarkup(FromUtf8(stage.html));
  // A stage with an empty sound name stays silent even when sounds are on.
  if (sounds && !stage.sound.empty()) PlaySound(FromUtf8(stage.sound));
}

void RunStages(MarkupLabel* label, const std::vector<screens::PenaltyStage>& stages, int stageMs,
               bool sounds) {
  for (const screens::PenaltyStage& stage : stages) {
    ShowStage(label, stage, sounds);
    // With a time of 0 only pending events run, so an Instant pace passes through every stage in
    // turn at once.
    WaitFor(stageMs);
  }
}

}  // namespace tornelio::ui
