#pragma once
// The retirement screen "Aposentadoria do jogador": the youth player's name
// and position, "Aposentar" and "Cancelar".

#include <QDialog>

#include "screens/retirement/retirement_model.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tornelio::ui {

class RetirementScreen : public QDialog {
  Q_OBJECT
 public:
  RetirementScreen(const World& w, int player, screens::CommandRunner run,
                   QWidget* parent = nullptr);

  QLineEdit* nameField() const { return name_; }
  QComboBox* positionBox() const { return position_; }
  QPushButton* retireButton() const { return retire_; }
  // The promoted youth player, -1 until "Aposentar" went through.
  int youth() const { return youth_; }

 private:
  void Retire();

  screens::RetirementModel model_;
  QLineEdit* name_;
  QComboBox* position_;
  QPushButton* retire_;
  int youth_ = -1;
};

// Shows the retirement screen; the youth player, or -1 when cancelled.
int OpenRetirementScreen(const World& w, int player, screens::CommandRunner run, QWidget* parent);

}  // namespace tornelio::ui
