#pragma once
// "Cores do time": the club's main and second colours, each picked from a
// colour dialog; "OK" stores them when either changed.

#include <QColor>
#include <QDialog>

#include "screens/main_screen/main_screen_model.h"

class QPushButton;

namespace tornelio::ui {

class ClubColoursScreen : public QDialog {
  Q_OBJECT
 public:
  ClubColoursScreen(screens::MainScreenModel& model, QWidget* parent = nullptr);

  // Whether "OK" stored new colours.
  bool changed() const { return changed_; }
  QPushButton* mainSwatch() const { return main_; }
  QPushButton* secondSwatch() const { return second_; }
  QPushButton* okButton() const { return ok_; }
  // What the colour dialog would choose, for the swatch `which` (0 or 1).
  void setColour(int which, const QColor& colour);

 private:
  void Pick(int which);
  void Paint();

  screens::MainScreenModel& model_;
  QColor colours_[2];
  QPushButton* main_;
  QPushButton* second_;
  QPushButton* ok_;
  bool changed_ = false;
};

}  // namespace tornelio::ui
