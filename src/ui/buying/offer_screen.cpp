/*
 * Modal dialog where the buying coach types an offer for one player, in thousands. An OfferModel
 * holds all the state. Every text change goes to Type, and ShowOffer then reads back the amount in
 * words, its colour and whether proposing is allowed. Ask runs the dialog and returns the model's
 * Price only when it was accepted through Propor compra.
 */
#include "ui/buying/offer_screen.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "ui/common/background.h"
#include "ui/common/dialog_buttons.h"
#include "ui/common/named_button.h"
#include "ui/common/qt_colour.h"
#include "ui/common/utf8_text.h"

namespace tornelio::ui {

OfferScreen::OfferScreen(const World& w, int player, QWidget* parent)
    : QDialog(parent),
      model_(w, player),
      entry_(new QLineEdit(this)),
      amount_(new QLabel(this)),
      propose_(NamedButton(QStringLiteral("Propor compra"), this)) {
  setWindowTitle(FromUtf8(screens::OfferModel::kTitle));
  setModal(true);
  ApplyBackground(this);

  auto* name = new QLabel(FromUtf8(model_.PlayerName()), this);
  QFont big = name->font();
  big.setPointSize(big.pointSize() + 4);
  big.setBold(true);
  name->setFont(big);
  auto* value = new QLabel(FromUtf8(model_.ValueText()), this);
  value->setAccessibleName(QStringLiteral("Valor do passe:"));

  entry_->setAccessibleName(QStringLiteral("Sua proposta (em milhares de $)"));
  entry_->setMaxLength(screens::OfferModel::kMaxDigits);
  // Only digits are accepted and the length is capped at kMaxDigits, so Type receives a digit
  // string or an empty one.
  entry_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), entry_));
  // Set before textChanged is connected below, so the model's own entry is not fed back into Type;
  // ShowOffer is called directly afterwards instead.
  entry_->setText(FromUtf8(model_.Entry()));
  entry_->setMaximumWidth(110);
  amount_->setAccessibleName(QStringLiteral("Proposta"));
  QFont bold = amount_->font();
  bold.setBold(true);
  amount_->setFont(bold);

  auto* form = new QGridLayout;
  form->addWidget(new QLabel(QStringLiteral("Valor do passe:"), this), 0, 0);
  form->addWidget(value, 0, 1, 1, 2);
  auto* caption = new QLabel(QStringLiteral("Sua proposta:"), this);
  caption->setBuddy(entry_);
  form->addWidget(caption, 1, 0);
  form->addWidget(entry_, 1, 1);
  form->addWidget(new QLabel(QStringLiteral("(em milhares de $)"), this), 1, 2);
  form->addWidget(amount_, 2, 1, 1, 2, Qt::AlignLeft);
  form->setColumnStretch(2, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(name);
  layout->addLayout(form);
  layout->addStretch(1);
  layout->addLayout(OkCancelRow(this, propose_, [this] { accept(); }));

  connect(entry_, &QLineEdit::textChanged, this, [this](const QString& text) {
    model_.Type(text.toStdString());
    ShowOffer();
  });
  ShowOffer();
  // With the prefilled entry selected, the first keystroke replaces it rather than appending to
  // it.
  entry_->selectAll();
  entry_->setFocus();
  resize(440, 200);
}

void OfferScreen::ShowOffer() {
  // On a light box, so the red of an offer above the cash reads on the grass.
  amount_->setText(FromUtf8(model_.PriceText()));
  // An empty price text hides the label instead of leaving an empty styled patch.
  amount_->setVisible(!amount_->text().isEmpty());
  amount_->setStyleSheet(QStringLiteral("QLabel { color: %1; background: #f7f9f4; "
                                        "border-radius: 3px; padding: 2px 6px; }")
                             .arg(ToQColor(model_.PriceColour()).name()));
  // The button is enabled only while the model's CanPropose holds, and this check is repeated
  // after every keystroke.
  propose_->setEnabled(model_.CanPropose());
}

std::int64_t OfferScreen::Ask() {
  // Price is read after exec has closed the dialog. A cancel or a closed window yields 0 instead.
  return exec() == QDialog::Accepted ? model_.Price() : 0;
}

}  // namespace tornelio::ui
