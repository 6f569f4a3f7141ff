#pragma once
// The game window: follows the game session from screen to screen. The
// main screen on each human coach's turn, the match day, the round results
// and the season's summary; every notice of the session is shown on top of
// the screen that follows it. Owns the world while the game lasts.

#include <QEventLoopLocker>
#include <QObject>
#include <QPointer>
#include <filesystem>
#include <memory>

#include "files/settings.h"
#include "flow/automatic_coach.h"
#include "flow/game_session.h"
#include "screens/common/command_runner.h"
#include "setup/world_setup.h"
#include "ui/career/screen_career_decisions.h"
#include "ui/contract/screen_club_decisions.h"
#include "ui/friendlies/screen_friendly_decisions.h"
#include "ui/match/match_day_screen.h"
#include "ui/match/screen_decisions.h"
#include "ui/national_team/screen_nt_decisions.h"
#include "world/world.h"

class QWidget;

namespace tornelio::ui {

class MainScreen;
class NtScreen;

struct GameFolders {
  std::filesystem::path dataDir;  // holds "sav/" and the pictures
  SettingsLocation settings;      // "tornelio.ini"
};

class GameWindow : public QObject {
  Q_OBJECT
 public:
  // `menu` is shown again when the player quits to it.
  GameWindow(std::unique_ptr<World> world, GameFolders folders, QWidget* menu);
  ~GameWindow() override;

  void BeginNew(const FirstScreen& first);
  void BeginLoaded();

  World& world() { return *world_; }
  GameSession& session() { return session_; }
  // The main screen while a human coach has his turn, else null.
  MainScreen* mainScreen() const;
  // The screen on show (main screen, match day, results or summary), else null.
  QWidget* currentScreen() const { return current_; }
  // How fast the match-day and penalty screens move on (tests run them
  // without waiting).
  void setPace(MatchDayPace matchDay, PenaltyPace penalties);

 private:
  void Follow();
  void ShowMainScreen();
  void ShowNtScreen();
  void CloseMainScreen();
  // The match-day screen plays the day on its clock; the results follow.
  void PlayMatchDay();
  void ShowNotices(QWidget* over);
  void StartTurn();
  void Play();
  void Resign();
  // The screens' changes to the world, run by the session.
  screens::CommandRunner Runner();
  void QuitToMenu();
  CoachDecisions Decisions();

  // Between two screens no window may be on show: the program runs on.
  QEventLoopLocker running_;
  std::unique_ptr<World> world_;
  GameFolders folders_;
  QPointer<QWidget> menu_;
  AutomaticCoach coach_;  // answers the questions whose screens are not built yet
  ScreenCareerDecisions careerQuestions_;
  ScreenMatchDecisions matchQuestions_;
  ScreenPenaltyDecisions penaltyQuestions_;
  ScreenNtDecisions ntQuestions_;
  ScreenFriendlyDecisions friendlyQuestions_;
  ScreenClubDecisions clubQuestions_;
  GameSession session_;
  QPointer<MainScreen> main_;
  QPointer<NtScreen> nt_;
  QPointer<QWidget> current_;
  MatchDayPace pace_;
};

// Opens a new game on its first screen, closing `setupScreen` (if any).
GameWindow* OpenNewGameWindow(std::unique_ptr<World> world, const FirstScreen& first,
                              GameFolders folders, QWidget* menu, QWidget* setupScreen);
// Opens a loaded game on the screen it was saved on.
GameWindow* OpenLoadedGameWindow(std::unique_ptr<World> world, GameFolders folders, QWidget* menu);

}  // namespace tornelio::ui
