/*
 * Shows one auction. A fixed sheet sits on top: the seller's crest and line, the player's name and
 * position, the sheet's labelled lines, an optional status and the start price. Under it is a
 * stack of two pages. Page 0 is the bid page that ShowBidding opens for a human club; Bid checks
 * the typed amount against that club's money and accepts with the taken bid, which bid() returns.
 * Page 1 is the end page that ShowEnd fills in and may close on a timer. Both pages are built in
 * the constructor, so a caller picks one before exec.
 */
#include "ui/selling/auction_screen.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/common/background.h"
#include "ui/common/close_button.h"
#include "ui/common/images.h"
#include "ui/common/message_box.h"
#include "ui/common/named_button.h"
#include "ui/common/utf8_text.h"

namespace tornelio::ui {
namespace {

// Side in pixels of the seller's crest and the buyer's crest.
constexpr int kAuctionCrestSize = 64;

QLabel* AuctionCrest(const World& w, int club, const std::filesystem::path& dataDir,
                     QWidget* parent) {
  auto* crest = new QLabel(parent);
  crest->setFixedSize(kAuctionCrestSize, kAuctionCrestSize);
  // A negative club leaves an empty label of the same size, so the layout keeps its place.
  if (club < 0) return crest;
  const QPixmap pixmap = CrestPixmap(w, club, dataDir);
  // A crest that fails to load leaves the label blank.
  if (!pixmap.isNull())
    crest->setPixmap(pixmap.scaled(crest->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  return crest;
}

QLabel* AuctionText(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  // The accessible name is the text as given; when that text holds markup, callers set a plain
  // name afterwards.
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  label->setAccessibleName(text);
  return label;
}

}  // namespace

AuctionScreen::AuctionScreen(const World& w, const screens::AuctionSheet& sheet,
                             const std::filesystem::path& dataDir, QWidget* parent)
    : QDialog(parent), w_(w), dataDir_(dataDir), pages_(new QStackedWidget(this)) {
  setWindowTitle(QString::fromUtf8(kAuctionTitle));
  setModal(true);
  ApplyBackground(this);
  // Index 0 is the bid page and 1 the end page; ShowBidding and ShowEnd switch by these numbers,
  // so this order must stay.
  pages_->addWidget(BuildBidPage());
  pages_->addWidget(BuildEndPage());
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BuildSheet(sheet));
  layout->addWidget(pages_);
  // The width is fixed at 520 and the height taken from the layout's hint.
  resize(520, sizeHint().height());
}

QWidget* AuctionScreen::BuildSheet(const screens::AuctionSheet& sheet) {
  auto* box = new QWidget(this);
  auto* seller = new QHBoxLayout;
  seller->addWidget(AuctionCrest(w_, sheet.seller, dataDir_, box));
  auto* sellerLine =
      AuctionText(QStringLiteral("<b>%1</b>").arg(FromUtf8(sheet.sellerLine).toHtmlEscaped()), box);
  sellerLine->setAccessibleName(FromUtf8(sheet.sellerLine));
  seller->addWidget(sellerLine, 1);
  seller->addWidget(MakeCloseButton(this), 0, Qt::AlignTop);

  auto* name =
      AuctionText(QStringLiteral("<big><b>%1</b></big>  %2")
                      .arg(FromUtf8(sheet.playerName).toHtmlEscaped(), FromUtf8(sheet.position)),
                  box);
  name->setAccessibleName(FromUtf8(sheet.playerName));
  auto* form = new QFormLayout;
  for (const screens::PanelLine& line : sheet.lines)
    form->addRow(FromUtf8(line.label), AuctionText(FromUtf8(line.value), box));
  // The status gets its own full-width row in red bold, and only when the sheet has one.
  if (!sheet.status.empty()) {
    auto* status = AuctionText(FromUtf8(sheet.status), box);
    status->setStyleSheet(QStringLiteral("color: #B00000; font-weight: bold;"));
    form->addRow(status);
  }
  auto* start = AuctionText(FromUtf8(sheet.startPrice), box);
  start->setStyleSheet(QStringLiteral("font-weight: bold;"));
  form->addRow(QStringLiteral("Preço inicial:"), start);

  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(seller);
  layout->addWidget(name);
  layout->addLayout(form);
  return box;
}

QWidget* AuctionScreen::BuildBidPage() {
  auto* page = new QWidget(pages_);
  auto* help = new QLabel(FromUtf8(screens::kBidHelp), page);
  help->setWordWrap(true);
  bidderText_ = AuctionText(QString(), page);
  bid_ = new QLineEdit(page);
  // The validator accepts only whole numbers from 0 to 99999, and the length limit applies on top
  // of that.
  bid_->setMaxLength(screens::kBidDigits);
  bid_->setValidator(new QIntValidator(0, 99999, bid_));
  bid_->setAccessibleName(FromUtf8(screens::kBidLabel));
  bidWords_ = new QLabel(page);
  bidButton_ = NamedButton(FromUtf8(screens::kBidButton), page);
  bidButton_->setDefault(true);
  // Rewrites the words beside the field on every change, including pasting and clearing.
  connect(bid_, &QLineEdit::textChanged, this, [this](const QString& text) {
    bidWords_->setText(FromUtf8(screens::BidWords(text.toStdString())));
  });
  // The bid button is the default, so Enter in the field also runs Bid.
  connect(bidButton_, &QPushButton::clicked, this, &AuctionScreen::Bid);
  auto* label = new QLabel(FromUtf8(screens::kBidLabel), page);
  label->setBuddy(bid_);
  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(bid_);
  row->addWidget(bidWords_, 1);
  row->addWidget(bidButton_);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 8, 0, 0);
  layout->addWidget(bidderText_);
  layout->addWidget(help);
  layout->addLayout(row);
  return page;
}

QWidget* AuctionScreen::BuildEndPage() {
  auto* page = new QWidget(pages_);
  buyerCrest_ = new QLabel(page);
  buyerCrest_->setFixedSize(kAuctionCrestSize, kAuctionCrestSize);
  endText_ = AuctionText(QString(), page);
  endText_->setWordWrap(true);
  QFont big = endText_->font();
  big.setPointSize(big.pointSize() + 3);
  big.setBold(true);
  endText_->setFont(big);
  ok_ = NamedButton(QStringLiteral("OK"), page);
  // OK accepts, the same result as the timer in ShowEnd.
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QHBoxLayout(page);
  layout->setContentsMargins(0, 8, 0, 0);
  layout->addWidget(buyerCrest_);
  layout->addWidget(endText_, 1);
  layout->addWidget(ok_, 0, Qt::AlignBottom);
  return page;
}

void AuctionScreen::ShowBidding(int bidder) {
  // Bid reads this club's money, so ShowBidding must set it before Bid can run; it starts at -1.
  bidder_ = bidder;
  bidderText_->setText(FromUtf8(BidderText(w_, bidder)));
  bidderText_->setAccessibleName(bidderText_->text());
  pages_->setCurrentIndex(0);
  // Focus goes to the field so typing lands there at once.
  bid_->setFocus();
}

void AuctionScreen::ShowEnd(const screens::AuctionEnd& end, int pauseMs) {
  // A negative buyer means no buyer: the crest label is hidden.
  if (end.buyer >= 0) {
    const QPixmap crest = CrestPixmap(w_, end.buyer, dataDir_);
    if (!crest.isNull())
      buyerCrest_->setPixmap(
          crest.scaled(buyerCrest_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
  buyerCrest_->setVisible(end.buyer >= 0);
  endText_->setText(FromUtf8(end.text));
  endText_->setAccessibleName(endText_->text());
  pages_->setCurrentIndex(1);
  // OK becomes the default so that Enter closes the end page.
  ok_->setDefault(true);
  ok_->setFocus();
  // A negative pauseMs leaves closing to the user. With pauseMs 0, the timer accepts as soon as
  // exec starts its event loop. The timer is tied to this dialog, so it cannot fire after the
  // dialog is gone.
  if (pauseMs >= 0) QTimer::singleShot(pauseMs, this, &QDialog::accept);
}

void AuctionScreen::Bid() {
  // CheckBid takes the bidder's money and the raw text, and returns a message, whether the bid is
  // taken, and its amount.
  const screens::BidCheck check =
      screens::CheckBid(w_.clubs[bidder_].dinheiro, bid_->text().toStdString());
  // The message is shown even for a taken bid, so one check can both warn and accept.
  if (!check.message.empty()) Inform(this, FromUtf8(check.message));
  // A refused bid keeps the page open for another try.
  if (!check.taken) return;
  // Left at 0 when the screen closes without a taken bid.
  taken_ = check.bid;
  accept();
}

void ShowAuctionEnd(QWidget* parent, const std::filesystem::path& dataDir, const World& w,
                    const AuctionResult& result, int pauseMs) {
  // The sheet is built the same way AskAuctionBid builds it, from the result's seller, player and
  // start price.
  AuctionScreen screen(w,
                       screens::AuctionSheetOf(w, result.seller, result.player, result.startPrice),
                       dataDir, parent);
  // ShowEnd runs before exec, so the pause counts from just before the dialog opens; exec blocks
  // until OK or the timer accepts.
  screen.ShowEnd(screens::AuctionEndOf(result), pauseMs);
  screen.exec();
}

}  // namespace tornelio::ui
