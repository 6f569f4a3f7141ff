/*
 * Builds the modal shirt-number dialog as a thin view over ShirtNumberModel: the player's title
 * with a close button, a combo box filled from the model's choices and set to its current one, and
 * an OK/Cancel row. On OK the combo's index goes to model_.Choose, and the dialog is accepted only
 * when that returns true. OpenShirtNumberScreen runs it modally and reports whether it was
 * accepted.
 */
#include "ui/shirt_number/shirt_number_screen.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/background.h"
#include "ui/common/close_button.h"
#include "ui/common/dialog_buttons.h"
#include "ui/common/named_button.h"
#include "ui/common/utf8_text.h"

namespace tornelio::ui {

ShirtNumberScreen::ShirtNumberScreen(const World& w, int player, screens::CommandRunner run,
                                     QWidget* parent)
    : QDialog(parent),
      model_(w, player, std::move(run)),
      numbers_(new QComboBox(this)),
      ok_(NamedButton(QStringLiteral("OK"), this)) {
  setWindowTitle(FromUtf8(screens::kShirtNumberTitle));
  setModal(true);
  ApplyBackground(this);
  auto* top = new QHBoxLayout;
  auto* title =
      new QLabel(QStringLiteral("<b>%1</b>").arg(FromUtf8(model_.Title()).toHtmlEscaped()), this);
  title->setAccessibleName(QStringLiteral("Jogador"));
  top->addWidget(title, 1);
  top->addWidget(MakeCloseButton(this), 0, Qt::AlignTop);

  // Items are added in the model's order, so a combo index is the same as the model's choice
  // index. Current() must therefore be a valid index into Choices().
  for (const std::string& choice : model_.Choices())
    numbers_->addItem(FromUtf8(choice));
  numbers_->setCurrentIndex(model_.Current());
  numbers_->setMaxVisibleItems(15);
  numbers_->setAccessibleName(FromUtf8(screens::kShirtNumberLabel));
  auto* label = new QLabel(FromUtf8(screens::kShirtNumberLabel), this);
  label->setBuddy(numbers_);
  auto* form = new QFormLayout;
  form->addRow(label, numbers_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(form);
  layout->addLayout(OkCancelRow(this, ok_, [this] {
    // When Choose returns false the dialog stays open, and nothing is shown from here.
    if (model_.Choose(numbers_->currentIndex())) accept();
  }));
  resize(360, sizeHint().height());
  numbers_->setFocus();
}

bool OpenShirtNumberScreen(const World& w, int player, screens::CommandRunner run,
                           QWidget* parent) {
  ShirtNumberScreen screen(w, player, std::move(run), parent);
  // exec blocks until the dialog closes; Cancel or the close button give false.
  return screen.exec() == QDialog::Accepted;
}

}  // namespace tornelio::ui
