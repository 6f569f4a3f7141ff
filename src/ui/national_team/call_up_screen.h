#pragma once
// The call-up search for a human-coached national team ("Busca de jogadores
// para convocação"): the filters with "Procurar", the players found, ">>" and
// "<<" between them and "Seleção convocada:", and "Continuar >>".
#include <QDialog>

#include "screens/national_team/call_up_model.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tornelio::ui {

class CallUpScreen : public QDialog {
  Q_OBJECT
 public:
  CallUpScreen(const World& w, int team, QWidget* parent = nullptr);

  // Shows the screen until "Continuar >>" confirms a squad that can play.
  std::vector<int> Choose();

  QLineEdit* nameBox() const { return name_; }
  QComboBox* positionBox() const { return position_; }
  QPushButton* searchButton() const { return search_; }
  QLabel* statusLabel() const { return status_; }
  QTableWidget* foundTable() const { return found_; }
  QTableWidget* chosenTable() const { return chosen_; }
  QPushButton* addButton() const { return add_; }
  QPushButton* removeButton() const { return remove_; }
  QPushButton* continueButton() const { return continue_; }

 protected:
  void reject() override {}  // the screen is left only with "Continuar >>"

 private:
  competitions::CallUpFilter Filter() const;
  void Search();
  void AddSelected();
  void RemoveSelected();
  void Confirm();
  void ShowChosen();

  const World& w_;
  screens::CallUpModel model_;
  QLineEdit* name_;
  QComboBox* position_;
  QComboBox* characteristic1_;
  QComboBox* characteristic2_;
  QLineEdit* ages_[2];
  QLineEdit* values_[2];
  QLineEdit* strengths_[2];
  QPushButton* search_;
  QLabel* status_;
  QTableWidget* found_;
  QTableWidget* chosen_;
  QPushButton* add_;
  QPushButton* remove_;
  QPushButton* continue_;
};

}  // namespace tornelio::ui
