/*
 * Puts the market's questions to a human coach on screen. Purchase offers and loan requests share
 * NewOfferBox, which turns a sheet into a rich-text yes/no box carrying the asking club's crest.
 * The New… functions return that box unshown. The Ask… functions show it through AnswerOfferBox
 * and delete it afterwards. Auction bids reuse AuctionScreen on its bidding page and return its
 * taken bid.
 */
#include "ui/selling/market_questions.h"

#include <QMessageBox>
#include <memory>

#include "screens/selling/auction_model.h"
#include "screens/selling/offer_sheets.h"
#include "ui/common/images.h"
#include "ui/common/message_box.h"
#include "ui/common/utf8_text.h"
#include "ui/selling/auction_screen.h"

namespace tornelio::ui {
namespace {

constexpr int kQuestionCrestSize = 64;

// The sheet's lines under the club's crest, with "Sim" and "Não": the club
// in bold on top, the question apart at the bottom.
QMessageBox* NewOfferBox(QWidget* parent, const std::string& dataDir, const World& w,
                         const screens::OfferSheet& sheet, std::string_view title) {
  QStringList lines;
  // Each line is escaped before any markup wraps it.
  for (const std::string& line : sheet.lines)
    lines << FromUtf8(line).toHtmlEscaped();
  // With one line, first and last are the same string, so "X" becomes "<br><b><b>X</b><br></b>".
  // An empty sheet gives an empty text.
  if (!lines.isEmpty()) {
    lines.first() = QStringLiteral("<b>%1</b><br>").arg(lines.first());
    lines.last() = QStringLiteral("<br><b>%1</b>").arg(lines.last());
  }
  const QString text = lines.join(QStringLiteral("<br>"));
  QMessageBox* box = NewQuestionBox(parent, text, FromUtf8(title));
  // Without rich text, the tags would show literally.
  box->setTextFormat(Qt::RichText);
  const QPixmap crest = CrestPixmap(w, sheet.club, dataDir);
  if (!crest.isNull())
    box->setIconPixmap(crest.scaled(kQuestionCrestSize, kQuestionCrestSize, Qt::KeepAspectRatio,
                                    Qt::SmoothTransformation));
  return box;
}

bool AnswerOfferBox(QMessageBox* question) {
  // Takes ownership so the box is deleted on return, whatever the answer.
  std::unique_ptr<QMessageBox> box(question);
  box->exec();
  // True only when the clicked button is the default button; any other button, or none, gives
  // false.
  return box->clickedButton() == box->defaultButton();
}

}  // namespace

QMessageBox* NewPurchaseOfferBox(QWidget* parent, const std::string& dataDir, const World& w,
                                 const PurchaseOffer& offer) {
  return NewOfferBox(parent, dataDir, w, screens::PurchaseOfferSheet(w, offer),
                     screens::kPurchaseOfferTitle);
}

QMessageBox* NewLoanRequestBox(QWidget* parent, const std::string& dataDir, const World& w,
                               const LoanRequest& request) {
  return NewOfferBox(parent, dataDir, w, screens::LoanRequestSheet(w, request),
                     screens::kLoanRequestTitle);
}

bool AskPurchaseOffer(QWidget* parent, const std::string& dataDir, const World& w,
                      const PurchaseOffer& offer) {
  return AnswerOfferBox(NewPurchaseOfferBox(parent, dataDir, w, offer));
}

bool AskLoanRequest(QWidget* parent, const std::string& dataDir, const World& w,
                    const LoanRequest& request) {
  return AnswerOfferBox(NewLoanRequestBox(parent, dataDir, w, request));
}

std::int64_t AskAuctionBid(QWidget* parent, const std::string& dataDir, const World& w,
                           const AuctionTurn& turn) {
  // bid() stays 0 if the screen closes without a taken bid.
  AuctionScreen screen(w, screens::AuctionSheetOf(w, turn.seller, turn.player, turn.startPrice),
                       dataDir, parent);
  screen.ShowBidding(turn.bidder);
  screen.exec();
  return screen.bid();
}

}  // namespace tornelio::ui
