#pragma once
// The sell screen "Venda de jogador": "Vender jogador no leilão" from a
// start price, or "Colocar à venda à espera de um comprador:" at a fixed
// price; the estimated termination fine while the contract runs. The
// auction is held at once and its end shown.

#include <QDialog>
#include <filesystem>

#include "screens/selling/sell_model.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tornelio::ui {

class SellScreen : public QDialog {
  Q_OBJECT
 public:
  enum class Outcome { kNone, kListed, kAuctioned };

  SellScreen(const World& w, int player, screens::CommandRunner run, std::filesystem::path dataDir,
             QWidget* parent = nullptr);

  QRadioButton* auctionChoice() const { return auctionChoice_; }
  QRadioButton* fixedChoice() const { return fixedChoice_; }
  QLineEdit* auctionPrice() const { return auctionPrice_; }
  QLineEdit* fixedPrice() const { return fixedPrice_; }
  QPushButton* actionButton() const { return action_; }
  // "Multa estimada para este jogador:" and its value; hidden without a
  // running contract.
  QLabel* fineLabel() const { return fine_; }
  Outcome outcome() const { return outcome_; }

 private:
  QLineEdit* PriceField(const QString& name, const std::string& text);
  void Check(QLineEdit* field, QLabel* words);
  void Refresh();
  void Act();

  const World& w_;
  screens::SellModel model_;
  std::filesystem::path dataDir_;
  QRadioButton* auctionChoice_;
  QRadioButton* fixedChoice_;
  QLineEdit* auctionPrice_ = nullptr;
  QLineEdit* fixedPrice_ = nullptr;
  QLabel* auctionWords_;
  QLabel* fixedWords_;
  QLabel* fine_;
  QPushButton* action_;
  Outcome outcome_ = Outcome::kNone;
};

// Shows the sell screen for the player until it closes.
SellScreen::Outcome OpenSellScreen(const World& w, int player, screens::CommandRunner run,
                                   const std::filesystem::path& dataDir, QWidget* parent);

}  // namespace tornelio::ui
