#pragma once
// The human coaches screen ("Técnicos Humanos:"): the list of the human
// coaches with their clubs, "Adicionar novo" (asking the name),
// "Remover selecionado" and "Fechar".
#include <QDialog>

#include "screens/human_coaches/human_coaches_model.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tornelio::ui {

class HumanCoachesScreen : public QDialog {
  Q_OBJECT
 public:
  HumanCoachesScreen(const World& w, screens::CommandRunner run, QWidget* parent = nullptr);

  QTableWidget* table() const { return table_; }
  QPushButton* addButton() const { return add_; }
  QPushButton* removeButton() const { return remove_; }

 private:
  void Fill();
  void AddCoach();
  void RemoveSelected();

  screens::HumanCoachesModel model_;
  QTableWidget* table_;
  QPushButton* add_;
  QPushButton* remove_;
};

// The small screen asking a new coach's name: "Nome do Técnico:", "OK"
// (enabled only while the name is not empty) and "Cancelar".
class CoachNameScreen : public QDialog {
  Q_OBJECT
 public:
  explicit CoachNameScreen(QWidget* parent = nullptr);

  QLineEdit* nameBox() const { return name_; }
  QPushButton* okButton() const { return ok_; }

 private:
  QLineEdit* name_;
  QPushButton* ok_;
};

}  // namespace tornelio::ui
