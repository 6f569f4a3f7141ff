#pragma once
// The stadium screen: the title with the total seats, one line per sector
// (capacity, price with its up and down arrows, the division's reference
// price), the running works or "Expandir estádio", which opens the
// expansion screen. `changed` is emitted after each change to the club.
#include <QDialog>
#include <array>
#include <functional>

#include "screens/stadium/stadium_model.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace tornelio::ui {

class StadiumScreen : public QDialog {
  Q_OBJECT
 public:
  StadiumScreen(const World& w, int club, screens::CommandRunner run, QWidget* parent = nullptr);

  QLabel* title() const { return title_; }
  QLabel* priceLabel(int sector) const { return prices_[sector]; }
  QToolButton* raiseButton(int sector) const { return raise_[sector]; }
  QToolButton* lowerButton(int sector) const { return lower_[sector]; }
  QLabel* worksLine() const { return works_; }
  QPushButton* expandButton() const { return expand_; }
  QPushButton* referenceButton() const { return reference_; }

 signals:
  void changed();

 private:
  QWidget* BuildSectors();
  void Refresh();
  void Apply(const std::string& refusal);
  void OpenExpansion();

  const World& w_;
  int club_;
  screens::CommandRunner run_;
  screens::StadiumModel model_;
  QLabel* title_;
  std::array<QLabel*, kSectorCount> capacities_{};
  std::array<QLabel*, kSectorCount> prices_{};
  std::array<QToolButton*, kSectorCount> raise_{};
  std::array<QToolButton*, kSectorCount> lower_{};
  std::array<QLabel*, kSectorCount> references_{};
  QLabel* works_;
  QPushButton* expand_;
  QPushButton* reference_ = nullptr;
};

// "Expandir estádio": the current capacity, four seat fields with their
// maxima, "Pedir orçamento", its message line and "Iniciar construção",
// which starts the works and closes the screen (accepted).
class ExpansionScreen : public QDialog {
  Q_OBJECT
 public:
  ExpansionScreen(const World& w, int club, screens::CommandRunner run, QWidget* parent = nullptr);

  QLineEdit* seatField(int sector) const { return fields_[sector]; }
  QPushButton* budgetButton() const { return budget_; }
  QLabel* messageLine() const { return message_; }
  QPushButton* startButton() const { return start_; }

 private:
  void RequestBudget();
  void Start();

  screens::ExpansionModel model_;
  std::array<QLineEdit*, kSectorCount> fields_{};
  QPushButton* budget_;
  QLabel* message_;
  QPushButton* start_;
};

// Shows the stadium screen of the club until it is closed; `refresh` runs
// after each change.
void OpenStadium(const World& w, int club, screens::CommandRunner run,
                 const std::function<void()>& refresh, QWidget* parent);

}  // namespace tornelio::ui
