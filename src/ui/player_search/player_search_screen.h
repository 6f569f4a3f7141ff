#pragma once
// The player search ("Procurar jogador"): the filters, "Procurar", the
// status line and the players found; a click on "Passe" sorts by value, a
// double click opens the player's club in the club view. "X" (also Escape)
// closes.
#include <QDialog>
#include <filesystem>
#include <functional>

#include "screens/common/command_runner.h"
#include "screens/player_search/player_search_model.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tornelio::ui {

class PlayerSearchScreen : public QDialog {
  Q_OBJECT
 public:
  // The club view it opens buys through `run`; `changed` runs after every
  // purchase or loan there.
  PlayerSearchScreen(const World& w, screens::CommandRunner run, std::filesystem::path dataDir,
                     std::function<void()> changed = {}, QWidget* parent = nullptr);

  const screens::PlayerSearchModel& model() const { return model_; }
  QLineEdit* nameBox() const { return name_; }
  // "Posição:", "Idade:", "Força:", "Valor:", "Característica 1:",
  // "Característica 2:", "Nacionalidade:", "Lado:" in this order.
  QComboBox* choiceBox(int filter) const { return boxes_[filter]; }
  QCheckBox* forSaleBox() const { return forSale_; }
  QCheckBox* forLoanBox() const { return forLoan_; }
  QCheckBox* starsBox() const { return stars_; }
  QCheckBox* playingInBox() const { return playingIn_; }
  QComboBox* countryBox() const { return country_; }
  QPushButton* searchButton() const { return search_; }
  QLabel* statusLabel() const { return status_; }
  QTableWidget* foundTable() const { return found_; }

  void Search();
  // A click on the "Passe" header.
  void SortByValue();
  // The club view on the club of the found row's player.
  void OpenClubOf(int row);

  static constexpr int kFilterBoxes = 8;
  static constexpr int kValueColumn = 9;

 private:
  screens::SearchForm Form() const;
  void FillFound();

  const World& w_;
  screens::CommandRunner run_;
  std::filesystem::path dataDir_;
  std::function<void()> changed_;
  screens::PlayerSearchModel model_;
  QLineEdit* name_;
  QComboBox* boxes_[kFilterBoxes];
  QCheckBox* forSale_;
  QCheckBox* forLoan_;
  QCheckBox* stars_;
  QCheckBox* playingIn_;
  QComboBox* country_;
  QPushButton* search_;
  QLabel* status_;
  QTableWidget* found_;
};

void OpenPlayerSearch(const World& w, screens::CommandRunner run,
                      const std::filesystem::path& dataDir, std::function<void()> changed,
                      QWidget* parent);

}  // namespace tornelio::ui
