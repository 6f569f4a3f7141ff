#pragma once
// The finance screen "Finanças do Time": the season's income and expenses
// with their sub-totals, the balance, the weekly interest and wages and the
// cash of the club. Read only; "Fechar" or Escape closes it.
#include <QDialog>

#include "world/world.h"

namespace tornelio::ui {

class FinancesScreen : public QDialog {
  Q_OBJECT
 public:
  FinancesScreen(const World& w, int club, QWidget* parent = nullptr);

  // The screen's lines as "label amount", top to bottom (headings alone).
  const QStringList& Lines() const { return lines_; }

 private:
  QStringList lines_;
};

// Shows the finance screen of the club until it is closed.
void OpenFinances(const World& w, int club, QWidget* parent);

}  // namespace tornelio::ui
