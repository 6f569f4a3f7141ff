#pragma once
// The referee card: the referee's name and his "Técnica" and "Rigor" grades,
// each as a number and a bar of five steps.
#include <QDialog>

#include "screens/penalties/referee_card.h"

class QPushButton;

namespace tornelio::ui {

class RefereeCardScreen : public QDialog {
  Q_OBJECT
 public:
  explicit RefereeCardScreen(const screens::RefereeCard& card, QWidget* parent = nullptr);

  QPushButton* closeButton() const { return close_; }

 private:
  QPushButton* close_;
};

// Opens the card of referee `number` over `parent` and waits for it to
// close; nothing when the number carries no referee.
void ShowRefereeCard(int number, QWidget* parent);

}  // namespace tornelio::ui
