#pragma once
// The in-match window: the score, crowd and clock of one match, its events
// and statistics, and the lineup of one of its clubs on a pitch with the
// bench and the tactics boxes. Shirts are dragged onto each other (a swap
// or a substitution) or onto the grass (a move to that position); from the
// keyboard, Space picks a shirt and Space on another shirt, or a position
// of "Mover para:", completes the change. The opponent is shown read-only.
#include <QDialog>
#include <filesystem>
#include <vector>

#include "screens/in_match/in_match_model.h"

class QComboBox;
class QLabel;
class QVBoxLayout;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace tornelio::ui {

class InMatchPitch;
class MarkupLabel;
class ShirtButton;

class InMatchWindow : public QDialog {
  Q_OBJECT
 public:
  InMatchWindow(const World& w, int slot, int side, screens::CommandRunner run,
                std::filesystem::path dataDir = ".", QWidget* parent = nullptr);

  screens::InMatchModel& model() { return model_; }
  // True once a change of the coach ran.
  bool changed() const { return changed_; }

  ShirtButton* shirt(int index) const { return shirts_[index]; }
  InMatchPitch* pitch() const { return pitch_; }
  QPushButton* clubButton(int side) const { return clubButtons_[side]; }
  QComboBox* moveBox() const { return move_; }
  QComboBox* styleBox() const { return style_; }
  QListWidget* events() const { return events_; }
  QTableWidget* statistics() const { return stats_; }
  QPushButton* backButton() const { return back_; }
  // The shirt picked from the keyboard, -1 when none.
  int picked() const { return picked_; }

 private:
  QLayout* BuildHeader();
  QWidget* BuildTactics();
  void BuildShirts();
  void ShowSide(int side);
  void Refresh();
  void RefreshHeader();
  void RefreshEvents();
  void RefreshStats();
  void RefreshShirts();
  void ShirtPressed(int shirt);
  void MoveChosen(int index);
  void Apply(const screens::InMatchChange& change);
  void Report(const std::string& refusal);

  const World& w_;
  screens::InMatchModel model_;
  std::filesystem::path dataDir_;
  bool changed_ = false;
  int picked_ = -1;
  std::vector<ShirtButton*> shirts_;
  QPushButton* clubButtons_[2] = {};
  QLabel* coaches_[2] = {};
  MarkupLabel* score_;
  QLabel* clock_;
  QLabel* details_;
  MarkupLabel* title_;
  InMatchPitch* pitch_;
  QListWidget* events_;
  QTableWidget* stats_;
  QVBoxLayout* bench_ = nullptr;
  QComboBox* move_;
  QComboBox* style_;
  QComboBox* marking_;
  QComboBox* focus_;
  QPushButton* back_;
};

// Shows the window for the match in `slot`, first for `side` (1 home, 2
// away), and returns once it is closed ("Voltar ao jogo >>" or closing the
// window): true when the coach changed anything, so the caller redraws.
bool OpenInMatchWindow(const World& w, int slot, int side, screens::CommandRunner run,
                       const std::filesystem::path& dataDir, QWidget* parent);

}  // namespace tornelio::ui
