#pragma once
// The takers' order of a shootout: the club's on-pitch players on the left;
// ">>" moves the selected one to the takers on the right, "Automático" moves
// the rest, "Próximo >>" stores the list once it is made. With two human
// clubs the second orders its takers on the same screen.
#include <filesystem>
#include <span>
#include <vector>

#include "screens/penalties/takers_order.h"
#include "ui/match/penalty_dialog.h"
#include "world/world.h"

class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace tornelio::ui {

class PenaltyTakersScreen : public PenaltyDialog {
  Q_OBJECT
 public:
  explicit PenaltyTakersScreen(const std::filesystem::path& dataDir, QWidget* parent = nullptr);

  // Loads the club's players, without waiting.
  void Load(const World& w, int club, std::span<const int> candidates);

  // Loads the club's players, shows the screen and waits for "Próximo >>";
  // the takers in order.
  std::vector<int> Choose(const World& w, int club, std::span<const int> candidates);

  const screens::TakersOrderModel& model() const { return model_; }
  QTableWidget* players() const { return left_; }
  QTableWidget* takers() const { return right_; }
  QPushButton* moveButton() const { return move_; }
  QPushButton* automaticButton() const { return automatic_; }
  QPushButton* nextButton() const { return next_; }

 signals:
  void listMade();

 private:
  void Move();
  void MoveAll();
  void Refresh(int select);

  std::filesystem::path dataDir_;
  screens::TakersOrderModel model_;
  QVBoxLayout* headerPlace_ = nullptr;
  QWidget* header_ = nullptr;
  QTableWidget* left_ = nullptr;
  QTableWidget* right_ = nullptr;
  QPushButton* move_ = nullptr;
  QPushButton* automatic_ = nullptr;
  QPushButton* next_ = nullptr;
};

}  // namespace tornelio::ui
