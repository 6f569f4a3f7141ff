#pragma once
// The shirt-number screen "Escolher número": the list "Número:" with the
// players wearing each number, "OK" and "Cancelar".

#include <QDialog>

#include "screens/shirt_number/shirt_number_model.h"

class QComboBox;
class QPushButton;

namespace tornelio::ui {

class ShirtNumberScreen : public QDialog {
  Q_OBJECT
 public:
  ShirtNumberScreen(const World& w, int player, screens::CommandRunner run,
                    QWidget* parent = nullptr);

  QComboBox* numberBox() const { return numbers_; }
  QPushButton* okButton() const { return ok_; }

 private:
  screens::ShirtNumberModel model_;
  QComboBox* numbers_;
  QPushButton* ok_;
};

// Shows the shirt-number screen; true when a number was chosen with "OK".
bool OpenShirtNumberScreen(const World& w, int player, screens::CommandRunner run, QWidget* parent);

}  // namespace tornelio::ui
