/*
 * Drives a game from screen to screen. Follow reads the session's current step and opens the
 * matching screen, and each screen's finish callback advances the session and calls Follow again,
 * so control loops between the session and the screens. The window owns the world, the session and
 * the screen-backed question answerers; all of them reach the screen on show through current_, so
 * their dialogs open over it. A game starts with BeginNew or BeginLoaded, which start the session
 * and then call Follow. The main and national-team screens are kept behind guarded pointers and
 * closed for good before a match day or a national-team turn.
 */
#include "ui/game/game_window.h"

#include <QApplication>
#include <QTimer>

#include "ui/common/message_box.h"
#include "ui/day/round_results_screen.h"
#include "ui/game/day_screens.h"
#include "ui/game/main_screen.h"
#include "ui/game/session_notices.h"
#include "ui/match/in_match_window.h"
#include "ui/national_team/nt_screen.h"
#include "ui/tables/table_screen.h"

namespace tornelio::ui {

// Each question object gets a lambda that returns current_ rather than a fixed widget, so a
// question asked later is parented to whatever screen is showing then; being a QPointer, current_
// reads null once that screen is deleted. session_ is declared after coach_ and the question
// members, so the Decisions call here can already take their addresses.
GameWindow::GameWindow(std::unique_ptr<World> world, GameFolders folders, QWidget* menu)
    : world_(std::move(world)),
      folders_(std::move(folders)),
      menu_(menu),
      careerQuestions_(*world_, folders_.dataDir, [this] { return current_.data(); }),
      matchQuestions_(folders_.dataDir, [this] { return current_.data(); }),
      penaltyQuestions_(folders_.dataDir, [this] { return current_.data(); }),
      ntQuestions_(folders_.dataDir, [this] { return current_.data(); }),
      friendlyQuestions_([this] { return current_.data(); }),
      clubQuestions_([this] { return current_.data(); }),
      session_(*world_, Decisions()) {
  // Captures the data folder by value, not this, so the opener does not reach into the window.
  SetStandingsOpener([dataDir = folders_.dataDir](const World& w, QWidget* parent) {
    OpenTableScreen(w, dataDir, parent);
  });
}

// The career's, the national team's, the match's, the friendlies' and the
// contracts' questions are asked on screen; the others, whose screens are not built
// yet, are answered by the automatic coach.
CoachDecisions GameWindow::Decisions() {
  // Starts from the automatic coach's answers for every kind of question, then points six of them
  // at the screen answerers.
  CoachDecisions decisions = coach_.Decisions();
  decisions.career = &careerQuestions_;
  decisions.nt = &ntQuestions_;
  decisions.match = &matchQuestions_;
  decisions.penalties = &penaltyQuestions_;
  decisions.friendlies = &friendlyQuestions_;
  decisions.club = &clubQuestions_;
  return decisions;
}

void GameWindow::setPace(MatchDayPace matchDay, PenaltyPace penalties) {
  pace_ = matchDay;
  penaltyQuestions_.SetPace(penalties);
}

// QPointer clears itself when its widget is destroyed, so if current_ is main_ or nt_ it already
// reads null here and the same screen is not deleted twice.
GameWindow::~GameWindow() {
  delete main_.data();
  delete nt_.data();
  if (current_ != nullptr) delete current_.data();
}

MainScreen* GameWindow::mainScreen() const {
  return main_;
}

void GameWindow::BeginNew(const FirstScreen& first) {
  session_.Begin(first);
  Follow();
}

void GameWindow::BeginLoaded() {
  session_.BeginLoaded();
  Follow();
}

void GameWindow::Follow() {
  switch (session_.Step()) {
    case SessionStep::kMainScreen:
      ShowMainScreen();
      return;
    case SessionStep::kNtScreen:
      ShowNtScreen();
      return;
    case SessionStep::kMatchDay:
      PlayMatchDay();
      return;
    case SessionStep::kRoundResults:
      // The results screen's callback moves the session on and re-enters Follow; the season
      // summary below instead starts the next season.
      current_ = OpenRoundResults(*world_, folders_.dataDir, nullptr, [this] {
        session_.Continue();
        Follow();
      });
      ShowNotices(current_);
      return;
    case SessionStep::kSeasonSummary:
      current_ = OpenSeasonSummary(*world_, session_.Summary(), folders_.dataDir, nullptr, [this] {
        session_.StartSeason();
        Follow();
      });
      ShowNotices(current_);
      return;
  }
}

// One screen for the whole day, reloaded for each human coach; his turn's
// start events run once it is visible, so their dialogs open over it.
void GameWindow::ShowMainScreen() {
  // The main screen is built once and reused for every turn, so its signals are connected only at
  // creation and never twice.
  if (main_ == nullptr) {
    main_ = new MainScreen(*world_, Runner(), folders_.dataDir, folders_.settings);
    connect(main_, &MainScreen::playRequested, this, &GameWindow::Play);
    connect(main_, &MainScreen::resignRequested, this, &GameWindow::Resign);
    connect(main_, &MainScreen::quitRequested, this, &GameWindow::QuitToMenu);
  }
  current_ = main_;
  main_->LoadTurn();
  main_->show();
  main_->raise();
  // A zero-delay timer runs StartTurn after the event loop has shown the screen; with main_ as
  // context object, the call is dropped if the screen is destroyed first.
  QTimer::singleShot(0, main_.data(), [this] { StartTurn(); });
}

void GameWindow::StartTurn() {
  session_.RunTurnStart();
  ShowNotices(main_);
  // The null check covers the main screen being closed while the turn start's dialogs ran; the
  // reload shows whatever RunTurnStart changed.
  if (main_ != nullptr) main_->LoadTurn();
}

void GameWindow::CloseMainScreen() {
  // CloseForGood lets the close pass the main screen's closeEvent; clearing the pointers makes the
  // next ShowMainScreen build a fresh screen.
  if (main_ != nullptr) main_->CloseForGood();
  main_ = nullptr;
  if (nt_ != nullptr) nt_->CloseForGood();
  nt_ = nullptr;
}

// The national team's turn: its own screen, rebuilt for each coach.
void GameWindow::ShowNtScreen() {
  CloseMainScreen();
  // The team is read once and captured by value, so the lineup opens for the coach whose screen
  // this is.
  const int team = world_->gs.ntCurrentHumanTeam;
  nt_ = new NtScreen(*world_, team, Runner(), folders_.dataDir, folders_.settings);
  connect(nt_, &NtScreen::playRequested, this, [this, team] {
    OpenLineupScreen(*world_, team, Runner(), folders_.dataDir, nt_, [this] {
      session_.EndTurn();
      Follow();
    });
  });
  connect(nt_, &NtScreen::quitRequested, this, &GameWindow::QuitToMenu);
  current_ = nt_;
  nt_->show();
  nt_->raise();
  ShowNotices(nt_);
}

void GameWindow::PlayMatchDay() {
  CloseMainScreen();
  const auto openWindow = [this](int slot, int club) {
    // The side follows from the club: if it is the match's home club the window opens on the home
    // side, otherwise on the away side.
    const Match& m = world_->jogos[slot];
    const int side = club == m.mandante ? kHomeSide : kAwaySide;
    // current_ is the match-day screen here, set before any window can be requested.
    OpenInMatchWindow(*world_, slot, side, Runner(), folders_.dataDir, current_);
  };
  auto* screen = new MatchDayScreen(
      *world_, session_.Runner(), Runner(), folders_.dataDir, openWindow,
      [this] {
        session_.FinishMatchDay();
        Follow();
      },
      pace_);
  current_ = screen;
  screen->show();
  ShowNotices(screen);
  // Start is deferred so the day's clock begins only after the screen is shown and the notices
  // have been displayed.
  QTimer::singleShot(0, screen, &MatchDayScreen::Start);
}

void GameWindow::ShowNotices(QWidget* over) {
  for (const SessionNotice& notice : session_.TakeNotices())
    ShowNotice(notice, *world_, folders_.dataDir, over);
}

void GameWindow::Play() {
  OpenLineupScreen(*world_, world_->gs.humanClub, Runner(), folders_.dataDir, main_, [this] {
    session_.EndTurn();
    Follow();
  });
}

screens::CommandRunner GameWindow::Runner() {
  // Every command from every screen goes through the session's Execute.
  return [this](const Command& command) { return session_.Execute(command); };
}

void GameWindow::Resign() {
  // After resigning, Follow shows whatever step the session reaches next.
  session_.Execute(cmd::Resign{});
  Follow();
}

void GameWindow::QuitToMenu() {
  CloseMainScreen();
  if (menu_ != nullptr) menu_->show();
  // deleteLater defers destruction until control is back in the event loop, since this runs inside
  // one of the window's own slots; menu_ may already be null if the menu was deleted.
  deleteLater();
}

GameWindow* OpenNewGameWindow(std::unique_ptr<World> world, const FirstScreen& first,
                              GameFolders folders, QWidget* menu, QWidget* setupScreen) {
  auto* game = new GameWindow(std::move(world), std::move(folders), menu);
  game->BeginNew(first);
  // The setup screen is closed only after the first screen is up.
  if (setupScreen != nullptr) setupScreen->close();
  return game;
}

GameWindow* OpenLoadedGameWindow(std::unique_ptr<World> world, GameFolders folders, QWidget* menu) {
  auto* game = new GameWindow(std::move(world), std::move(folders), menu);
  game->BeginLoaded();
  return game;
}

}  // namespace tornelio::ui
