#pragma once
// The match-day screen: the watched groups of the day played on a clock,
// one panel per match, the group's title, the minute and the half's
// progress. Enter or Space stops the clock and opens the in-match window;
// F1..F6 change the speed at once. Groups nobody watches are played by the
// runner between the watched ones.
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <vector>

#include "screens/common/command_runner.h"
#include "screens/match_day/match_day_model.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QGridLayout;
class QStackedWidget;

namespace tornelio::ui {

class MatchDayPanelWidget;

// Shows the in-match window of a club of a match and returns once it closed.
using InMatchOpener = std::function<void(int slot, int club)>;

struct MatchDayPace {
  int groupPauseMs = 1500;  // full time stays on screen before the next group
  int tickMs = -1;          // the clock's interval; -1 follows the speed settings
};

// No waiting at all (tests), and a clock that moves only on Step()
// (screenshots, benchmarks, tests).
inline constexpr MatchDayPace kInstantMatchDay{.groupPauseMs = 0, .tickMs = 0};
inline constexpr MatchDayPace kStillMatchDay{.groupPauseMs = 0, .tickMs = 1'000'000'000};

class MatchDayScreen : public QWidget {
  Q_OBJECT
 public:
  // `done` runs once the runner closed the day.
  MatchDayScreen(const World& w, MatchDayRunner& runner, screens::CommandRunner run,
                 std::filesystem::path dataDir, InMatchOpener openWindow,
                 std::function<void()> done, MatchDayPace pace = {}, QWidget* parent = nullptr);

  // Opens the day: the groups before the first watched one are played, and
  // the clock starts.
  void Start();
  // One clock event, as the timer makes it.
  void Step();

  QString title() const;
  QString period() const;
  QString minute() const;
  int panelCount() const { return static_cast<int>(panels_.size()); }
  MatchDayPanelWidget* panel(int i) const { return panels_[i]; }
  const std::vector<QPushButton*>& divisionLinks() const { return links_; }
  bool clockRunning() const { return timer_.isActive(); }
  const screens::MatchDayModel& model() const { return model_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildGroup();
  QWidget* BuildSection(const screens::PanelSection& section);
  void ShowLinks();
  void ShowLowerDivision(int division);
  void Refresh();
  void PlaySounds(const std::vector<std::string_view>& sounds);
  void OpenWindow(const InMatchWindowRequest& window);
  void EndGroup();
  void NextGroup();
  void ChangeSpeed(int functionKey);
  void RestartClock();
  int Interval() const;

  const World& w_;
  MatchDayRunner& runner_;
  screens::CommandRunner run_;
  std::filesystem::path dataDir_;
  InMatchOpener openWindow_;
  std::function<void()> done_;
  MatchDayPace pace_;
  screens::MatchDayModel model_;
  QTimer timer_;
  bool finished_ = false;
  bool groupOver_ = false;

  QLabel* title_;
  QLabel* period_;
  QLabel* minute_;
  QProgressBar* progress_;
  QWidget* board_ = nullptr;
  QGridLayout* boardLayout_;
  QWidget* linkBar_;
  QStackedWidget* lower_ = nullptr;
  std::vector<int> lowerPages_;  // the division of each page of `lower_`
  std::vector<QPushButton*> links_;
  std::vector<MatchDayPanelWidget*> panels_;
};

}  // namespace tornelio::ui
