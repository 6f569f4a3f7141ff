/*
 * Lets the coach sell one player by auction or by listing him at a fixed price. Each of the two
 * radio choices owns a price field. Check normalises a field's text through SellModel::CheckPrice,
 * writes its words, and stores whether that price is allowed in the field's "priceEnabled"
 * property. Refresh reads that property for the chosen field to enable the action button. Act
 * sends the chosen price to the model and records the outcome. For an auction, it hides this
 * dialog while the auction's end shows over the parent.
 */
#include "ui/selling/sell_screen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "market/selling.h"
#include "ui/common/background.h"
#include "ui/common/close_button.h"
#include "ui/common/dialog_buttons.h"
#include "ui/common/message_box.h"
#include "ui/common/named_button.h"
#include "ui/common/utf8_text.h"
#include "ui/selling/auction_screen.h"

namespace tornelio::ui {
namespace {

// Refresh swaps the action button between these two texts to match the chosen option.
const QString kAuctionButtonText = QStringLiteral("Iniciar Leilão");
const QString kListButtonText = QStringLiteral("Colocar à venda");

}  // namespace

SellScreen::SellScreen(const World& w, int player, screens::CommandRunner run,
                       std::filesystem::path dataDir, QWidget* parent)
    : QDialog(parent),
      w_(w),
      model_(w, player, std::move(run)),
      dataDir_(std::move(dataDir)),
      auctionChoice_(new QRadioButton(QStringLiteral("Vender jogador no leilão"), this)),
      fixedChoice_(
          new QRadioButton(QStringLiteral("Colocar à venda à espera de um comprador:"), this)),
      auctionWords_(new QLabel(this)),
      fixedWords_(new QLabel(this)),
      fine_(new QLabel(this)),
      action_(NamedButton(kAuctionButtonText, this)) {
  setWindowTitle(FromUtf8(screens::kSellTitle));
  setModal(true);
  ApplyBackground(this);
  // Both fields start from the model's prefills, not from empty.
  auctionPrice_ = PriceField(QStringLiteral("Preço inicial"), model_.AuctionPrefill());
  fixedPrice_ = PriceField(QStringLiteral("Preço fixado"), model_.FixedPrefill());
  // Whichever choice switches, Refresh runs to move the enabled field and the button with it.
  for (QRadioButton* choice : {auctionChoice_, fixedChoice_}) {
    choice->setAccessibleName(choice->text());
    connect(choice, &QRadioButton::toggled, this, &SellScreen::Refresh);
  }
  // textEdited fires only on user edits and not on setText, so the rewrite inside Check does not
  // call Check again.
  connect(auctionPrice_, &QLineEdit::textEdited, this,
          [this] { Check(auctionPrice_, auctionWords_); });
  connect(fixedPrice_, &QLineEdit::textEdited, this, [this] { Check(fixedPrice_, fixedWords_); });

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("Venda do jogador:"), this));
  auto* name = new QLabel(
      QStringLiteral("<b>%1</b>").arg(FromUtf8(model_.PlayerName()).toHtmlEscaped()), this);
  name->setAccessibleName(QStringLiteral("Jogador"));
  top->addWidget(name, 1);
  top->addWidget(MakeCloseButton(this), 0, Qt::AlignTop);

  auto* grid = new QGridLayout;
  // Column 0 is an indent, so the price rows sit under the radio texts.
  grid->setColumnMinimumWidth(0, 24);
  grid->setColumnStretch(3, 1);
  grid->addWidget(auctionChoice_, 0, 0, 1, 4);
  grid->addWidget(new QLabel(QStringLiteral("Preço inicial:"), this), 1, 1);
  grid->addWidget(auctionPrice_, 1, 2);
  grid->addWidget(auctionWords_, 1, 3);
  grid->addWidget(fixedChoice_, 2, 0, 1, 4);
  grid->addWidget(new QLabel(QStringLiteral("Preço fixado:"), this), 3, 1);
  grid->addWidget(fixedPrice_, 3, 2);
  grid->addWidget(fixedWords_, 3, 3);

  auto* notice = new QLabel(QString::fromUtf8(kFineNotice), this);
  notice->setWordWrap(true);
  auto* fineLabel = new QLabel(QString::fromUtf8(kFineEstimateLabel), this);
  fine_->setAccessibleName(QString::fromUtf8(kFineEstimateLabel));
  const std::optional<std::string> fine = model_.FineEstimate();
  fine_->setText(fine ? FromUtf8(*fine) : QString());
  // The notice, its label and the estimate show only when the model returns an estimate.
  for (QWidget* line : std::initializer_list<QWidget*>{notice, fineLabel, fine_})
    line->setVisible(fine.has_value());
  auto* fineRow = new QHBoxLayout;
  fineRow->addWidget(fineLabel);
  fineRow->addWidget(fine_, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(new QLabel(QStringLiteral("Escolha uma opção:"), this));
  layout->addLayout(grid);
  layout->addWidget(notice);
  layout->addLayout(fineRow);
  layout->addLayout(OkCancelRow(this, action_, [this] { Act(); }));
  (model_.Listed() ? fixedChoice_ : auctionChoice_)->setChecked(true);
  Check(auctionPrice_, auctionWords_);
  Check(fixedPrice_, fixedWords_);
  resize(560, sizeHint().height());
}

QLineEdit* SellScreen::PriceField(const QString& name, const std::string& text) {
  auto* field = new QLineEdit(FromUtf8(text), this);
  // Limits the digits to kSellPriceDigits; the text itself is checked in Check.
  field->setMaxLength(screens::kSellPriceDigits);
  field->setAccessibleName(name);
  field->setMaximumWidth(90);
  return field;
}

void SellScreen::Check(QLineEdit* field, QLabel* words) {
  const screens::SellPrice price = screens::SellModel::CheckPrice(field->text().toStdString());
  // The field is rewritten only when CheckPrice changed the text, so plain typing keeps the cursor
  // where it is.
  if (field->text() != FromUtf8(price.text)) field->setText(FromUtf8(price.text));
  words->setText(FromUtf8(price.words));
  // Stored on the field itself so Refresh can judge whichever field is chosen; a field Check has
  // not yet seen reads as false.
  field->setProperty("priceEnabled", price.enabled);
  Refresh();
}

// The chosen option's field and button.
void SellScreen::Refresh() {
  const bool auction = auctionChoice_->isChecked();
  auctionPrice_->setEnabled(auction);
  fixedPrice_->setEnabled(!auction);
  QLineEdit* field = auction ? auctionPrice_ : fixedPrice_;
  action_->setText(auction ? kAuctionButtonText : kListButtonText);
  action_->setAccessibleName(action_->text());
  // For example, with the fixed option chosen, an allowed fixed price enables the button even when
  // the auction price is refused, because only the chosen field is read.
  action_->setEnabled(field->property("priceEnabled").toBool());
}

void SellScreen::Act() {
  const bool auction = auctionChoice_->isChecked();
  const std::string price = (auction ? auctionPrice_ : fixedPrice_)->text().toStdString();
  const CommandResult result = auction ? model_.Auction(price) : model_.List(price);
  // A refused command shows its message and leaves the dialog open with the outcome unchanged.
  if (!result.ok) return ShowError(this, FromUtf8(result.message));
  outcome_ = auction ? Outcome::kAuctioned : Outcome::kListed;
  // Hidden rather than closed, so the auction's end shows over the parent alone; accept follows
  // only once that screen has closed.
  hide();
  if (auction) ShowAuctionEnd(parentWidget(), dataDir_, w_, result.auction);
  accept();
}

SellScreen::Outcome OpenSellScreen(const World& w, int player, screens::CommandRunner run,
                                   const std::filesystem::path& dataDir, QWidget* parent) {
  SellScreen screen(w, player, std::move(run), dataDir, parent);
  screen.exec();
  return screen.outcome();
}

}  // namespace tornelio::ui
