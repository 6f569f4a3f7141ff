#pragma once
// A knockout drawn as boxes: one column per round, each box with both clubs
// and their crests and the tie's score, and the champion's box last in the
// club's colours.
#include <QWidget>
#include <filesystem>
#include <vector>

#include "screens/brackets/bracket.h"

class QFrame;
class QLabel;

namespace tornelio::ui {

class BracketView : public QWidget {
  Q_OBJECT
 public:
  BracketView(const World& w, const screens::BracketShape& shape,
              const std::filesystem::path& dataDir, QWidget* parent = nullptr);

  void Show(const screens::Bracket& bracket);

  // Box n (1-based): its frame, its clubs' names and its score.
  QFrame* box(int n) const { return boxes_[n - 1].frame; }
  QLabel* firstClub(int n) const { return boxes_[n - 1].names[0]; }
  QLabel* secondClub(int n) const { return boxes_[n - 1].names[1]; }
  QLabel* score(int n) const { return boxes_[n - 1].score; }
  QLabel* champion() const { return champion_; }

 private:
  struct Box {
    QFrame* frame;
    QLabel* crests[2];
    QLabel* names[2];
    QLabel* score;
  };
  Box MakeBox(int number);
  void ShowClub(const Box& box, int side, const screens::BracketClub& club);

  const World& w_;
  std::filesystem::path dataDir_;
  std::vector<Box> boxes_;
  QLabel* champion_;
};

}  // namespace tornelio::ui
