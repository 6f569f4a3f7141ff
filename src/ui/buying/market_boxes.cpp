/*
 * Builds the two market question boxes and leaves them unshown and owned by the caller. The wage
 * box takes its text from the screens layer and marks Aceitar as default and Recusar as escape,
 * which is what Accepted in the header compares against. The sale box lays out the title, coach,
 * text, offer and fixed question as rich text, and puts the seller's crest beside it when one
 * loads.
 */
#include "ui/buying/market_boxes.h"

#include <QPushButton>

#include "screens/club_view/market_questions.h"
#include "ui/common/images.h"
#include "ui/common/message_box.h"
#include "ui/common/utf8_text.h"

namespace tornelio::ui {
namespace {

constexpr int kSaleCrestSize = 64;

// Model strings go into rich-text markup, so characters such as < or & must be escaped to show as
// themselves.
QString SaleEscaped(const std::string& text) {
  return FromUtf8(text).toHtmlEscaped();
}

}  // namespace

QMessageBox* NewWageDemandBox(const World& w, const WageDemand& demand, QWidget* parent) {
  auto* box = new QMessageBox(QMessageBox::Question, FromUtf8(screens::kNegotiationTitle),
                              FromUtf8(screens::WageQuestionText(w, demand)), QMessageBox::NoButton,
                              parent);
  QPushButton* accept = box->addButton(QStringLiteral("Aceitar"), QMessageBox::AcceptRole);
  QPushButton* refuse = box->addButton(QStringLiteral("Recusar"), QMessageBox::RejectRole);
  // Accepted counts only the default button as a yes, and the escape button is what Escape picks,
  // so these two roles decide the answer.
  box->setDefaultButton(accept);
  box->setEscapeButton(refuse);
  return box;
}

QMessageBox* NewSaleQuestionBox(const World& w, const PurchaseOffer& offer,
                                const std::filesystem::path& dataDir, QWidget* parent) {
  const screens::SaleQuestion q = screens::SaleQuestionOf(w, offer);
  const QString text =
      QStringLiteral("<p><b>%1</b></p><p><b>%2</b></p><p>%3</p><p>%4</p><p>%5</p>")
          .arg(FromUtf8(screens::kSaleQuestionTitle), SaleEscaped(q.coach), SaleEscaped(q.text),
               SaleEscaped(q.offer), FromUtf8(screens::SaleQuestion::kQuestion));
  QMessageBox* box = NewQuestionBox(parent, text, FromUtf8(screens::kSaleQuestionTitle));
  box->setTextFormat(Qt::RichText);
  const QPixmap crest = CrestPixmap(w, q.seller, dataDir);
  // A null crest leaves the icon as NewQuestionBox set it; a loaded one is scaled smoothly to fit
  // 64 by 64, keeping its proportions.
  if (!crest.isNull())
    box->setIconPixmap(crest.scaled(kSaleCrestSize, kSaleCrestSize, Qt::KeepAspectRatio,
                                    Qt::SmoothTransformation));
  return box;
}

}  // namespace tornelio::ui
