#pragma once
// The auction screen "Venda de jogador em leilão": the seller and the
// player on auction with his figures and start price, then either a human
// bidder's page (his bid in thousands) or the end of the auction, which
// closes by itself after a short pause or with "OK".

#include <QDialog>
#include <filesystem>

#include "screens/selling/auction_model.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace tornelio::ui {

class AuctionScreen : public QDialog {
  Q_OBJECT
 public:
  AuctionScreen(const World& w, const screens::AuctionSheet& sheet,
                const std::filesystem::path& dataDir, QWidget* parent = nullptr);

  // The bidding page for the human club `bidder`.
  void ShowBidding(int bidder);
  // The end of the auction; the screen closes `pauseMs` after it shows
  // (never when negative).
  void ShowEnd(const screens::AuctionEnd& end, int pauseMs = screens::kAuctionEndPauseMs);

  QLineEdit* bidField() const { return bid_; }
  QPushButton* bidButton() const { return bidButton_; }
  QLabel* endLabel() const { return endText_; }
  QPushButton* okButton() const { return ok_; }
  // The taken bid in money units (0: none).
  std::int64_t bid() const { return taken_; }

 private:
  QWidget* BuildSheet(const screens::AuctionSheet& sheet);
  QWidget* BuildBidPage();
  QWidget* BuildEndPage();
  void Bid();

  const World& w_;
  std::filesystem::path dataDir_;
  int bidder_ = -1;
  std::int64_t taken_ = 0;
  QStackedWidget* pages_;
  QLineEdit* bid_ = nullptr;
  QLabel* bidWords_ = nullptr;
  QLabel* bidderText_ = nullptr;
  QPushButton* bidButton_ = nullptr;
  QLabel* buyerCrest_ = nullptr;
  QLabel* endText_ = nullptr;
  QPushButton* ok_ = nullptr;
};

// The end of an auction (the sell screen's or a computer club's), shown
// over `parent` until it closes.
void ShowAuctionEnd(QWidget* parent, const std::filesystem::path& dataDir, const World& w,
                    const AuctionResult& result, int pauseMs = screens::kAuctionEndPauseMs);

}  // namespace tornelio::ui
