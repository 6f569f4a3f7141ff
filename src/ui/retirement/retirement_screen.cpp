/*
 * Shows a modal dialog that retires one player and promotes a youth player in his place, with a
 * name box and a position choice. The dialog only collects input: RetirementModel supplies the
 * player's name, the texts and the default position, and carries out the retirement through the
 * command runner. The dialog is accepted only once the model reports a promoted player, whose
 * index youth() then returns.
 */
#include "ui/retirement/retirement_screen.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/background.h"
#include "ui/common/close_button.h"
#include "ui/common/dialog_buttons.h"
#include "ui/common/named_button.h"
#include "ui/common/utf8_text.h"

namespace tornelio::ui {

// model_ is declared before name_, so it is built first and PlayerName() can seed the name box in
// this initializer list.
RetirementScreen::RetirementScreen(const World& w, int player, screens::CommandRunner run,
                                   QWidget* parent)
    : QDialog(parent),
      model_(w, player, std::move(run)),
      name_(new QLineEdit(FromUtf8(model_.PlayerName()), this)),
      position_(new QComboBox(this)),
      retire_(NamedButton(QStringLiteral("Aposentar"), this)) {
  setWindowTitle(FromUtf8(screens::kRetirementTitle));
  setModal(true);
  ApplyBackground(this);

  auto* top = new QHBoxLayout;
  auto* name = new QLabel(
      QStringLiteral("<big><b>%1</b></big>").arg(FromUtf8(model_.PlayerName()).toHtmlEscaped()),
      this);
  name->setAccessibleName(QStringLiteral("Jogador"));
  top->addWidget(name, 1);
  top->addWidget(MakeCloseButton(this), 0, Qt::AlignTop);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  for (std::string_view text : screens::kRetirementTexts) {
    auto* line = new QLabel(FromUtf8(text), this);
    line->setWordWrap(true);
    layout->addWidget(line);
  }

  name_->setMaxLength(screens::kYouthNameLength);
  name_->setAccessibleName(FromUtf8(screens::kYouthNameLabel));
  for (std::string_view position : screens::kYouthPositions)
    position_->addItem(FromUtf8(position));
  position_->setCurrentIndex(model_.Position());
  position_->setAccessibleName(FromUtf8(screens::kYouthPositionLabel));
  auto* nameLabel = new QLabel(FromUtf8(screens::kYouthNameLabel), this);
  nameLabel->setBuddy(name_);
  auto* positionLabel = new QLabel(FromUtf8(screens::kYouthPositionLabel), this);
  positionLabel->setBuddy(position_);
  auto* form = new QFormLayout;
  form->addRow(nameLabel, name_);
  form->addRow(positionLabel, position_);
  layout->addLayout(form);
  layout->addLayout(OkCancelRow(this, retire_, [this] { Retire(); }));
  // CanRetire runs on every edit of the name; it does not run for the initial text, only from the
  // first change on.
  connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) {
    retire_->setEnabled(screens::RetirementModel::CanRetire(text.toStdString()));
  });
  resize(520, sizeHint().height());
  name_->setFocus();
  name_->selectAll();
}

void RetirementScreen::Retire() {
  // Retire yields the youth player's index, or a negative value when it did not go through, in
  // which case the dialog stays open for another try.
  youth_ = model_.Retire(name_->text().toStdString(), position_->currentIndex());
  if (youth_ >= 0) accept();
}

// A dialog closed without a successful Retire leaves youth() at its initial -1.
int OpenRetirementScreen(const World& w, int player, screens::CommandRunner run, QWidget* parent) {
  RetirementScreen screen(w, player, std::move(run), parent);
  screen.exec();
  return screen.youth();
}

}  // namespace tornelio::ui
