#pragma once
// The friendlies screen ("Marcar amistoso", or "Marcar amistosos
// pré-temporada"): the free dates, the opponents, "Fora" or "Em casa",
// "Marcar amistoso" with its confirmation, the status line and "X" (also
// Escape).
#include <QDialog>

#include "screens/friendlies/friendlies_model.h"

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tornelio::ui {

class FriendliesScreen : public QDialog {
  Q_OBJECT
 public:
  FriendliesScreen(const World& w, int club, bool preSeason, screens::CommandRunner run,
                   QWidget* parent = nullptr);

  QListWidget* dateList() const { return dates_; }
  QListWidget* opponentList() const { return opponents_; }
  QRadioButton* awayButton() const { return away_; }
  QRadioButton* homeButton() const { return home_; }
  QPushButton* bookButton() const { return book_; }
  QLabel* statusLine() const { return status_; }
  QLabel* limitNote() const { return note_; }

 private:
  void FillDates();
  void ShowState();
  void Book();

  screens::FriendliesModel model_;
  QLabel* note_;
  QListWidget* dates_;
  QListWidget* opponents_;
  QRadioButton* away_;
  QRadioButton* home_;
  QPushButton* book_;
  QLabel* status_;
};

}  // namespace tornelio::ui
