#pragma once
// The offer screen ("Fazer proposta pelo jogador"): the player's value, the
// offer typed in thousands with its amount in words (red above the cash),
// "Propor compra" and "Cancelar".
#include <QDialog>
#include <cstdint>

#include "screens/club_view/offer_model.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tornelio::ui {

class OfferScreen : public QDialog {
  Q_OBJECT
 public:
  OfferScreen(const World& w, int player, QWidget* parent = nullptr);

  const screens::OfferModel& model() const { return model_; }
  QLineEdit* offerBox() const { return entry_; }
  QLabel* offerText() const { return amount_; }
  QPushButton* proposeButton() const { return propose_; }

  // Shows the screen; the offer in money units after "Propor compra", 0
  // when cancelled.
  std::int64_t Ask();

 private:
  void ShowOffer();

  screens::OfferModel model_;
  QLineEdit* entry_;
  QLabel* amount_;
  QPushButton* propose_;
};

}  // namespace tornelio::ui
