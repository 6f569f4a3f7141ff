#pragma once
// The bank loan screen "Empréstimo bancário": the cash, the loan held and
// its weekly interest, "Pegar 500 mil emprestado" and "Pagar 500 mil".
// `changed` is emitted after each loan move, so the main screen shows the
// new cash at once.
#include <QDialog>
#include <functional>

#include "screens/finances/finance_model.h"

class QLabel;
class QPushButton;

namespace tornelio::ui {

class BankLoanScreen : public QDialog {
  Q_OBJECT
 public:
  BankLoanScreen(const World& w, int club, screens::CommandRunner run, QWidget* parent = nullptr);

  QPushButton* takeButton() const { return take_; }
  QPushButton* repayButton() const { return repay_; }
  // The amount beside "Dinheiro em caixa:", "Valor já emprestado:" and
  // "Juros semanais:".
  QLabel* amountLabel(int line) const { return amounts_[line]; }

 signals:
  void changed();

 private:
  void Refresh();
  void Run(std::string (screens::BankLoanModel::*move)());

  screens::BankLoanModel model_;
  QLabel* amounts_[3];
  QPushButton* take_;
  QPushButton* repay_;
};

// Shows the loan screen of the club until it is closed; `refresh` runs after
// each loan move.
void OpenBankLoan(const World& w, int club, screens::CommandRunner run,
                  const std::function<void()>& refresh, QWidget* parent);

}  // namespace tornelio::ui
