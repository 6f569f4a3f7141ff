#pragma once
// The club view ("Ver todos os times"): the clubs by country and division,
// the chosen club's crest, coach, reputation, standing, confidences and
// history links, its squad with the selected player's panel, "Comprar",
// "Fazer uma oferta" and "Pegar por empréstimo", the message line and the
// buyer's cash; "X" (also Escape) closes.
#include <QDialog>
#include <filesystem>
#include <functional>

#include "screens/club_view/club_view_model.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTreeWidget;

namespace tornelio::ui {

class ClubViewScreen : public QDialog {
  Q_OBJECT
 public:
  // `changed` runs after every purchase or loan, so the screen below shows
  // the squad and the cash at once.
  ClubViewScreen(const World& w, int club, screens::CommandRunner run,
                 std::filesystem::path dataDir, std::function<void()> changed = {},
                 QWidget* parent = nullptr);

  const screens::ClubViewModel& model() const { return model_; }
  QTreeWidget* clubList() const { return clubs_; }
  QLabel* nameLabel() const { return name_; }
  QPushButton* coachLink() const { return coach_; }
  QLabel* reputationLabel() const { return reputation_; }
  QLabel* standingLabel() const { return standing_; }
  QTableWidget* squadTable() const { return squad_; }
  QLabel* playerPanel() const { return panel_; }
  QPushButton* buyButton() const { return buy_; }
  QPushButton* offerButton() const { return offer_; }
  QPushButton* borrowButton() const { return borrow_; }
  QLabel* messageLine() const { return message_; }
  QLabel* cashLabel() const { return cash_; }

  // Shows `club` as if chosen in the list.
  void ChooseClub(int club);
  // Selects the player's row, as a click would.
  void SelectPlayer(int player);

 private:
  QWidget* BuildClubSide();
  QWidget* BuildSquadSide();
  QLayout* BuildLinks();
  void FillClubList();
  void ShowClub();
  void FillSquad();
  void ShowSelection();
  void MakeOffer();
  void AfterAction(const screens::MarketAction& action);

  const World& w_;
  std::filesystem::path dataDir_;
  std::function<void()> changed_;
  screens::ClubViewModel model_;
  QTreeWidget* clubs_ = nullptr;
  QLabel* crest_ = nullptr;
  QLabel* name_ = nullptr;
  QPushButton* coach_ = nullptr;
  QLabel* reputation_ = nullptr;
  QLabel* standing_ = nullptr;
  QProgressBar* board_ = nullptr;
  QProgressBar* fans_ = nullptr;
  QPushButton* headToHead_ = nullptr;
  QTableWidget* squad_ = nullptr;
  QLabel* flag_ = nullptr;
  QLabel* panel_ = nullptr;
  QPushButton* buy_ = nullptr;
  QPushButton* offer_ = nullptr;
  QPushButton* borrow_ = nullptr;
  QLabel* message_ = nullptr;
  QLabel* cash_ = nullptr;
};

// Opens the club view on `club` as a modal screen over `parent`.
void OpenClubView(const World& w, int club, screens::CommandRunner run,
                  const std::filesystem::path& dataDir, std::function<void()> changed,
                  QWidget* parent);

}  // namespace tornelio::ui
