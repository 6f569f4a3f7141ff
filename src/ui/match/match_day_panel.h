#pragma once
// One match on the match-day screen: both crests and names, the score, the
// attendance, and the latest event's icon and line.
#include <QFrame>
#include <filesystem>

#include "screens/match_day/match_day_model.h"

class QLabel;

namespace tornelio::ui {

class MatchDayPanelWidget : public QFrame {
  Q_OBJECT
 public:
  MatchDayPanelWidget(const World& w, const screens::MatchDayPanel& panel,
                      const std::filesystem::path& dataDir, QWidget* parent = nullptr);

  // Shows the panel's score, line and shootout as the model has them now.
  void Show(const screens::MatchDayPanel& panel);

  QString scoreText() const;
  QString lineText() const;

 private:
  QLabel* goals_[2];
  QLabel* icon_;
  QLabel* line_;
  QLabel* attendance_;
  QString names_[2];
};

}  // namespace tornelio::ui
