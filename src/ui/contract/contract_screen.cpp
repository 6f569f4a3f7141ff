/*
 * A modal dialog where the coach offers a player a new wage and contract length. The screen holds
 * only widgets; reading, stepping and sending the offer all go through the ContractModel in
 * model_. The offer button is enabled only while the model reads the field as a valid wage. The
 * arrow buttons and arrow keys replace the text with the model's stepped value, and each length
 * button's id indexes kContractLengths. OpenContractScreen runs the dialog and reports whether a
 * contract was made.
 */
#include "ui/contract/contract_screen.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/common/background.h"
#include "ui/common/close_button.h"
#include "ui/common/dialog_buttons.h"
#include "ui/common/message_box.h"
#include "ui/common/named_button.h"
#include "ui/common/utf8_text.h"

namespace tornelio::ui {
namespace {

// The arrow buttons take keyboard focus and carry their name as both accessible name and tooltip.
QToolButton* WageArrow(Qt::ArrowType arrow, const QString& name, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setAccessibleName(name);
  button->setToolTip(name);
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

QLabel* ContractLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  // The label's text can be selected and copied but not edited.
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  return label;
}

}  // namespace

ContractScreen::ContractScreen(const World& w, int player, screens::CommandRunner run,
                               QWidget* parent)
    : QDialog(parent),
      model_(w, player, std::move(run)),
      wage_(new QLineEdit(this)),
      lengths_(new QButtonGroup(this)),
      offer_(NamedButton(QStringLiteral("Oferecer"), this)) {
  const QString title = FromUtf8(screens::kContractTitle);
  setWindowTitle(title);
  setModal(true);
  ApplyBackground(this);

  auto* top = new QHBoxLayout;
  auto* name = new QLabel(
      QStringLiteral("<b>%1</b>").arg(FromUtf8(model_.PlayerName()).toHtmlEscaped()), this);
  name->setAccessibleName(QStringLiteral("Jogador"));
  top->addWidget(name, 1);
  top->addWidget(MakeCloseButton(this), 0, Qt::AlignTop);

  wage_->setMaxLength(screens::kWageDigits);
  // The validator and the digit limit keep typed text within 0 to kMaxOfferedWage. The validator
  // is parented to the field, which deletes it.
  wage_->setValidator(new QIntValidator(0, static_cast<int>(kMaxOfferedWage), wage_));
  wage_->setAccessibleName(QStringLiteral("Novo salário"));
  wage_->setText(QString::number(model_.InitialWage()));
  auto* up = WageArrow(Qt::UpArrow, QStringLiteral("Aumentar salário"), this);
  auto* down = WageArrow(Qt::DownArrow, QStringLiteral("Diminuir salário"), this);
  connect(up, &QToolButton::clicked, this, [this] { Step(+1); });
  connect(down, &QToolButton::clicked, this, [this] { Step(-1); });
  // The arrow keys in the field step the wage as the arrows do.
  new QShortcut(
      QKeySequence(Qt::Key_Up), wage_, [this] { Step(+1); }, Qt::WidgetShortcut);
  new QShortcut(
      QKeySequence(Qt::Key_Down), wage_, [this] { Step(-1); }, Qt::WidgetShortcut);
  auto* wageRow = new QHBoxLayout;
  wageRow->addWidget(wage_, 1);
  wageRow->addWidget(up);
  wageRow->addWidget(down);

  auto* lengthRow = new QHBoxLayout;
  for (std::size_t i = 0; i < screens::kContractLengths.size(); ++i) {
    auto* choice =
        new QRadioButton(FromUtf8(ContractLengthLabel(screens::kContractLengths[i])), this);
    choice->setAccessibleName(choice->text());
    // Each button's id is its index in kContractLengths, which Offer uses to pick the length.
    lengths_->addButton(choice, static_cast<int>(i));
    lengthRow->addWidget(choice);
  }
  // One length is always checked, so checkedId does not return -1 in Offer.
  lengths_->button(0)->setChecked(true);

  auto* form = new QFormLayout;
  form->addRow(ContractLabel(FromUtf8(model_.EndText()), this));
  form->addRow(QStringLiteral("Salário atual:"),
               ContractLabel(FromUtf8(model_.CurrentWage()), this));
  auto* wageLabel = new QLabel(QStringLiteral("&Novo salário:"), this);
  wageLabel->setBuddy(wage_);
  form->addRow(wageLabel, wageRow);
  form->addRow(QStringLiteral("Contrato por:"), lengthRow);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(form);
  layout->addLayout(OkCancelRow(this, offer_, [this] { Offer(); }));
  // The button follows every change of the text, so it is disabled whenever the field does not
  // hold a wage the model accepts.
  connect(wage_, &QLineEdit::textChanged, this, [this](const QString& text) {
    offer_->setEnabled(screens::ContractModel::OfferedWage(text.toStdString()).has_value());
  });
  // This is set once here because setText ran before the connection existed.
  offer_->setEnabled(screens::ContractModel::OfferedWage(wage_->text().toStdString()).has_value());
  wage_->setFocus();
  wage_->selectAll();
}

void ContractScreen::chooseLength(int index) {
  // An index with no button is ignored.
  if (QAbstractButton* choice = lengths_->button(index)) choice->setChecked(true);
}

void ContractScreen::Step(int direction) {
  // The model computes the next wage from the current text and the direction. The new text then
  // runs the offer button check.
  wage_->setText(
      QString::number(screens::ContractModel::Step(wage_->text().toStdString(), direction)));
}

void ContractScreen::Offer() {
  const auto wage = screens::ContractModel::OfferedWage(wage_->text().toStdString());
  // Returns with no message when the text is not a wage.
  if (!wage) return;
  const auto length = screens::kContractLengths[static_cast<std::size_t>(lengths_->checkedId())];
  const CommandResult result = model_.Offer(*wage, length);
  // A failed command shows its message and leaves the dialog open.
  if (!result.ok) return ShowError(this, FromUtf8(result.message));
  switch (result.contract.kind) {
    case ContractOutcome::Kind::kOverLimit:
      // Over the limit, the coach is told why and the dialog stays open for another offer.
      Inform(this, FromUtf8(result.contract.message));
      return;
    case ContractOutcome::Kind::kRefused:
      return;  // the coach may offer again or give up
    case ContractOutcome::Kind::kMade:
      // made_ is set before accept, so made() is already true once exec returns.
      made_ = true;
      accept();
      return;
  }
}

bool OpenContractScreen(const World& w, int player, screens::CommandRunner run, QWidget* parent) {
  ContractScreen screen(w, player, std::move(run), parent);
  // exec blocks until the dialog closes, and made() then tells whether that happened because a
  // contract was made.
  screen.exec();
  return screen.made();
}

}  // namespace tornelio::ui
