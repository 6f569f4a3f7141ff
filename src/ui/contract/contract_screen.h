#pragma once
// The contract screen "Propor contrato": the coach offers a weekly wage for
// 6 months, 1 year or 2 years; the player's refusal is asked by the
// session's club decisions, the limit message is shown here.

#include <QDialog>

#include "screens/contract/contract_model.h"

class QButtonGroup;
class QLineEdit;
class QPushButton;

namespace tornelio::ui {

class ContractScreen : public QDialog {
  Q_OBJECT
 public:
  ContractScreen(const World& w, int player, screens::CommandRunner run, QWidget* parent = nullptr);

  QLineEdit* wageField() const { return wage_; }
  QPushButton* offerButton() const { return offer_; }
  // Picks "6 meses", "1 ano" or "2 anos" by its place.
  void chooseLength(int index);
  // The contract was made (the screen closed with it).
  bool made() const { return made_; }

 private:
  void Step(int direction);
  void Offer();

  screens::ContractModel model_;
  QLineEdit* wage_;
  QButtonGroup* lengths_;
  QPushButton* offer_;
  bool made_ = false;
};

// Shows the contract screen for the player; true when a contract was made.
bool OpenContractScreen(const World& w, int player, screens::CommandRunner run, QWidget* parent);

}  // namespace tornelio::ui
