// The game window through its real widgets: days played from the main
// screen, saving and loading, two coaches on one screen, a resignation and
// a whole season up to the next one.

#include "ui/game/game_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "competitions/nt_tournament.h"
#include "files/saved_game.h"
#include "flow/commands.h"
#include "setup/new_game.h"
#include "setup/new_game_support.h"
#include "ui/career/invitation_screen.h"
#include "ui/day/lineup_screen.h"
#include "ui/game/main_screen.h"
#include "ui/game/main_screen_header.h"
#include "ui/national_team/call_up_screen.h"
#include "ui/national_team/nt_screen.h"
#include "ui/saved_games/save_as_screen.h"
#include "ui/tables/table_screen.h"
#include "world/countries.h"
#include "world/event_codes.h"

namespace tornelio::ui {
namespace {

// Passed as the index of the activated signal, so the lineup screen receives item 4 as if it had
// been picked by hand.
constexpr int kFourFourTwo = 4;  // the formation box's item; formations count from 1

// Answers every message box while it lives: "OK", else the given answer to a
// question; closes the notice and match screens with their default button. The titles
// seen are kept.
class BoxAnswerer {
 public:
  // The 5 ms timer fires only while an event loop runs, either in Settle or in the exec loop of
  // the modal being answered. The timer belongs to the object, so answering stops when the
  // answerer goes out of scope.
  explicit BoxAnswerer(QString answer = QStringLiteral("Não")) : answer_(std::move(answer)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
    timer_.start(5);
  }
  const QStringList& titles() const { return titles_; }
  void setAnswer(const QString& answer) { answer_ = answer; }
  // Leaves the screens of this title to another answerer.
  void skip(const QString& title) { skipped_ << title; }

 private:
  // Each tick looks only at the active modal widget. Widgets that are not dialogs are left alone,
  // and so are skipped titles, so an InvitationAnswerer running alongside gets them untouched.
  void Answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && skipped_.contains(modal->windowTitle())) return;
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) {
      if (qobject_cast<QDialog*>(modal) == nullptr) return;
      // The default button, else "Automático" (the takers' order).
      for (QPushButton* b : modal->findChildren<QPushButton*>()) {
        // The first enabled default button wins, and its dialog's title is kept. The Automático
        // buttons are tried only when no such button exists, and clicking them records no title.
        if (!b->isDefault() || !b->isEnabled()) continue;
        titles_ << modal->windowTitle();
        b->click();
        return;
      }
      for (QPushButton* b : modal->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Automático") && b->isEnabled()) b->click();
      return;
    }
    // A message box's title is kept before any button is matched. A box offering neither OK nor
    // the answer therefore stays open, and its title is added again on every tick.
    titles_ << box->windowTitle();
    for (QAbstractButton* b : box->buttons()) {
      // Buttons are tried in the box's own order. With Sim as the answer, a Sim/Não question gets
      // Sim, and a notice needs only its OK.
      if (b->text() == QStringLiteral("OK") || b->text() == answer_) {
        b->click();
        return;
      }
    }
  }

  QString answer_;
  QTimer timer_;
  QStringList titles_;
  QStringList skipped_;
};

// Takes the first invitation of a club that plays in a division.
class InvitationAnswerer {
 public:
  InvitationAnswerer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
    timer_.start(5);
  }
  int shown() const { return shown_; }

 private:
  // shown_ counts the ticks that found an invitation screen active, which is one per screen when
  // the click closes it. The first offer whose text lacks regional is chosen; when every offer is
  // regional, the invitation is rejected.
  void Answer() {
    auto* screen = qobject_cast<InvitationScreen*>(QApplication::activeModalWidget());
    if (screen == nullptr) return;
    ++shown_;
    for (QRadioButton* offer : screen->offerButtons()) {
      if (offer->text().contains(QStringLiteral("regional"))) continue;
      offer->click();
      return screen->acceptButton()->click();
    }
    screen->rejectButton()->click();
  }

  int shown_ = 0;
  QTimer timer_;
};

// Types `name` into the save-as screen when it opens.
void NameTheSave(const QString& name) {
  // Fires 10 ms later, inside the event loop of the save-as screen that the caller opens next.
  // Until that screen is the active modal, it re-arms itself with no limit.
  QTimer::singleShot(10, [name] {
    auto* screen = qobject_cast<SaveAsScreen*>(QApplication::activeModalWidget());
    if (screen == nullptr) return NameTheSave(name);
    screen->nameBox()->setText(name);
    screen->saveButton()->click();
  });
}

// Searches every descendant push button, nested ones too, for an exact text match. Returns the
// first one found, or null for a null screen or no match.
QPushButton* ButtonOf(QWidget* screen, const QString& text) {
  if (screen == nullptr) return nullptr;
  for (QPushButton* b : screen->findChildren<QPushButton*>()) {
    if (b->text() == text) return b;
  }
  return nullptr;
}

// Calls up the first `count` players found when the call-up search opens.
class CallUpAnswerer {
 public:
  explicit CallUpAnswerer(int count) : count_(count) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
    timer_.start(5);
  }
  bool answered() const { return answered_; }

 private:
  // Found rows are selected and added in order until the chosen table holds count_ players or the
  // found rows run out. answered_ is set either way, even when fewer than count_ were added.
  void Answer() {
    auto* screen = qobject_cast<CallUpScreen*>(QApplication::activeModalWidget());
    if (screen == nullptr) return;
    screen->searchButton()->click();
    for (int r = 0;
         r < screen->foundTable()->rowCount() && screen->chosenTable()->rowCount() < count_; ++r) {
      screen->foundTable()->selectRow(r);
      screen->addButton()->click();
    }
    answered_ = true;
    screen->continueButton()->click();
  }

  int count_;
  bool answered_ = false;
  QTimer timer_;
};

class GameWindowTest : public ::testing::Test {
 protected:
  // Twenty-four clubs are added under Brasil. The save folder is created here so that the save in
  // the first test has a directory to write into.
  void SetUp() override {
    db_.AddClubs(kBrasil, "Bra", 24);
    std::filesystem::create_directories(SaveFolder(db_.dir()));
  }
  // Deleting a null game_ does nothing, which the quit test relies on once its window is gone. The
  // extra processEvents runs whatever the deletion posted before the next test starts.
  void TearDown() override {
    delete game_;
    QApplication::processEvents();
  }

  // The seed is fixed at 5, so every run builds the same world and fixtures. The instant pace
  // keeps match days and penalties from waiting on a clock, and Settle then runs the first turn's
  // start events.
  void Start(std::vector<HumanCoachChoice> coaches, bool copaAmerica = false) {
    NewGameOptions options;
    options.competitions.copaAmerica = copaAmerica;
    options.dataDir = db_.dir();
    options.settingsFile = db_.settingsFile();
    options.seed = 5;
    options.countries = {kBrasil};
    options.competitions.cup = true;
    options.coaches = std::move(coaches);
    NewGameResult result = BuildNewGame(options);
    ASSERT_TRUE(result.world) << result.error;
    game_ = OpenNewGameWindow(std::move(result.world), result.first, Folders(), &menu_, nullptr);
    game_->setPace(kInstantMatchDay, PenaltyPace::Instant());
    Settle();
  }

  GameFolders Folders() const { return {db_.dir(), {db_.settingsFile(), {}}}; }
  World& w() { return game_->world(); }
  MainScreen* mainScreen() { return game_->mainScreen(); }

  // Lets the zero-time timers run: the turn's start events, and a match
  // day's clock to its end.
  void Settle() {
    for (int i = 0; i < 5; ++i)
      QApplication::processEvents();
    // The cap of 100000 passes ends the wait even if the match day never finishes. The null check
    // lets Settle run after the window is gone.
    for (int guard = 0;
         guard < 100000 && game_ != nullptr && game_->session().Step() == SessionStep::kMatchDay;
         ++guard)
      QApplication::processEvents();
  }

  // "Escalar Time" on the main screen, the automatic tactic and "Jogar >>"
  // on the lineup, then "Continuar >>" on the results.
  void PlayDay() {
    ASSERT_NE(mainScreen(), nullptr);
    ASSERT_TRUE(mainScreen()->isVisible());
    PlayTurn();
    ContinueResults();
  }

  // The lineup screen is taken from the active window when it is one. Otherwise it is taken from
  // the visible top-level lineup screens, where the last one found wins.
  void PlayTurn() {
    mainScreen()->playButton()->click();
    Settle();
    auto* lineup = qobject_cast<LineupScreen*>(QApplication::activeWindow());
    if (lineup == nullptr) {
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* shown = qobject_cast<LineupScreen*>(widget); shown && shown->isVisible())
          lineup = shown;
    }
    ASSERT_NE(lineup, nullptr) << "the lineup screen opens";
    // QComboBox emits activated only on user interaction, so setting the index in code would not
    // reach the lineup's handler; the signal is emitted by hand instead.
    emit lineup->formationBox()->activated(kFourFourTwo);
    lineup->playButton()->click();
    Settle();
  }

  // One step of the game as the coaches would take it.
  void Advance() {
    // Any step other than the main screen and the season summary is treated as a results screen,
    // whose Continuar button ContinueResults asserts.
    switch (game_->session().Step()) {
      case SessionStep::kMainScreen:
        return PlayTurn();
      case SessionStep::kSeasonSummary:
        ButtonOf(game_->currentScreen(), QStringLiteral("Continuar >>"))->click();
        return Settle();
      default:
        return ContinueResults();
    }
  }

  void ContinueResults() {
    QPushButton* next = ButtonOf(game_->currentScreen(), QStringLiteral("Continuar >>"));
    ASSERT_NE(next, nullptr) << "the round results show";
    next->click();
    Settle();
  }

  // The menu the game window returns to; it is shown again when the player quits, as the last test
  // checks.
  QWidget menu_;
  testing::TestDatabase db_;
  GameWindow* game_ = nullptr;
};

TEST_F(GameWindowTest, DaysPlayedSavedAndLoadedGoOnTheSameScreen) {
  BoxAnswerer boxes;
  Start({{"Ana", "Bra 19"}});
  ASSERT_EQ(game_->session().Step(), SessionStep::kMainScreen);
  EXPECT_EQ(mainScreen()->windowTitle(), QStringLiteral("Tornelio 2011 - Bra 19"));
  const std::size_t reports = w().relatorios.size();
  for (int day = 0; day < 3; ++day) {
    PlayDay();
    // Results screens are continued until the main screen is back, however many the turn showed.
    while (game_->session().Step() != SessionStep::kMainScreen)
      ContinueResults();
  }
  EXPECT_GT(w().relatorios.size(), reports);

  // The first save asks a name; F2 then saves under it.
  NameTheSave(QStringLiteral("carreira"));
  // SaveGame opens the save-as screen modally, where the timer armed just above types the name;
  // the .s11 extension is added to it.
  mainScreen()->SaveGame();
  ASSERT_EQ(w().gs.saveName.utf8(), "carreira.s11");
  const int day = w().gs.currentDay;
  const int club = w().gs.humanClub;

  auto loaded = std::make_unique<World>(1);
  ASSERT_TRUE(LoadGame(*loaded, db_.dir(), "carreira.s11").ok);
  // The first window is deleted before the loaded one opens, so the checks below see only the
  // loaded game's screen.
  delete game_;
  game_ = OpenLoadedGameWindow(std::move(loaded), Folders(), &menu_);
  game_->setPace(kInstantMatchDay, PenaltyPace::Instant());
  Settle();
  ASSERT_EQ(game_->session().Step(), SessionStep::kMainScreen);
  ASSERT_NE(mainScreen(), nullptr);
  EXPECT_TRUE(mainScreen()->isVisible());
  EXPECT_EQ(w().gs.currentDay, day);
  EXPECT_EQ(mainScreen()->model().Club(), club);
  PlayDay();
}

TEST_F(GameWindowTest, RoundResultsOpenTheLeagueTables) {
  QPushButton* standings = nullptr;
  {
    BoxAnswerer boxes;
    Start({{"Ana", "Bra 19"}});
    // Plays at most ten turns. The loop stops on the first results screen whose Classificação
    // button is visible and continues past all others.
    for (int day = 0; day < 10 && standings == nullptr; ++day) {
      PlayTurn();
      QPushButton* shown = ButtonOf(game_->currentScreen(), QStringLiteral("Classificação"));
      if (shown != nullptr && shown->isVisibleTo(game_->currentScreen()))
        standings = shown;
      else
        ContinueResults();
    }
  }
  ASSERT_NE(standings, nullptr) << "a league day's results";
  EXPECT_TRUE(standings->isEnabled());
  QString opened;
  // The 20 ms timer fires inside the table screen's modal loop that the click starts. reject ends
  // that loop, so click returns and the heading can be compared.
  QTimer::singleShot(20, [&opened] {
    auto* table = qobject_cast<TableScreen*>(QApplication::activeModalWidget());
    if (table == nullptr) return;
    opened = table->heading()->text();
    table->reject();
  });
  standings->click();
  EXPECT_EQ(opened, QStringLiteral("Camp. Brasileiro"));
}

TEST_F(GameWindowTest, TwoCoachesTakeTheirTurnsOnOneScreen) {
  BoxAnswerer boxes(QStringLiteral("Sim"));
  Start({{"Ana", "Bra 19"}, {"Beto", "Bra 18"}});
  MainScreen* screen = mainScreen();
  ASSERT_NE(screen, nullptr);
  const int first = w().gs.humanClub;
  EXPECT_EQ(screen->model().Club(), first);
  PlayTurn();
  // The second coach's turn comes on the same MainScreen object, reloaded with his club and title.
  ASSERT_EQ(mainScreen(), screen) << "the same screen, reloaded";
  const int second = w().gs.humanClub;
  EXPECT_NE(second, first);
  EXPECT_EQ(screen->model().Club(), second);
  EXPECT_EQ(screen->windowTitle(), QStringLiteral("Tornelio 2011 - Bra 18"));
  PlayTurn();
  ContinueResults();
  while (game_->session().Step() != SessionStep::kMainScreen)
    ContinueResults();

  // The first coach resigns ("Sim"): the screen passes to the second, and
  // the next day opens on him alone.
  ASSERT_NE(mainScreen(), nullptr);
  ASSERT_EQ(w().gs.humanClub, first);
  // With Sim as the answer, the resignation question is accepted, and the Demitido! notice that
  // follows is closed with OK.
  mainScreen()->AskResignation();
  Settle();
  EXPECT_TRUE(boxes.titles().contains(QStringLiteral("Demitido!")));
  ASSERT_NE(mainScreen(), nullptr);
  EXPECT_EQ(mainScreen()->model().Club(), second);
  PlayDay();
  while (game_->session().Step() != SessionStep::kMainScreen)
    ContinueResults();
  EXPECT_EQ(mainScreen()->model().Club(), second);
}

TEST_F(GameWindowTest, AWholeSeasonReachesTheSummaryAndTheNextSeason) {
  BoxAnswerer boxes;
  Start({{"Ana", "Bra 19"}});
  const int season = w().gs.temporada;
  // Up to 400 steps, each a turn or a results screen, must reach the season summary.
  for (int step = 0; step < 400 && game_->session().Step() != SessionStep::kSeasonSummary; ++step) {
    if (game_->session().Step() == SessionStep::kMainScreen) {
      PlayTurn();
    } else {
      ContinueResults();
    }
  }
  ASSERT_EQ(game_->session().Step(), SessionStep::kSeasonSummary);
  QWidget* summary = game_->currentScreen();
  ASSERT_NE(summary, nullptr);
  ButtonOf(summary, QStringLiteral("Continuar >>"))->click();
  Settle();
  EXPECT_EQ(w().gs.temporada, season + 1);
  EXPECT_NE(game_->session().Step(), SessionStep::kSeasonSummary);
}

TEST_F(GameWindowTest, AnAddedCoachAcceptsAnInvitationAndTakesHisTurnAtHisNewClub) {
  BoxAnswerer boxes;
  // The invitation screen is left to InvitationAnswerer; otherwise BoxAnswerer would click its
  // default button.
  boxes.skip(QStringLiteral("Convite para ser técnico"));
  InvitationAnswerer invitations;
  Start({{"Ana", "Bra 19"}});
  // added.index is the new coach's place in w().coaches, whose clube stays negative until he has a
  // club.
  const CommandResult added = game_->session().Execute(cmd::AddCoach{"Beto"});
  ASSERT_TRUE(added.ok) << added.message;
  const int beto = added.index;
  for (int step = 0; step < 300 && w().coaches[beto].clube < 0; ++step)
    Advance();
  const int club = w().coaches[beto].clube;
  ASSERT_GE(club, 0) << "an invitation was accepted";
  EXPECT_GE(invitations.shown(), 1);
  // After the invitation, up to 40 more steps are taken until the main screen shows the new
  // coach's turn at his club.
  for (int step = 0; step < 40 && !(game_->session().Step() == SessionStep::kMainScreen &&
                                    w().gs.humanClub == club);
       ++step)
    Advance();
  ASSERT_NE(mainScreen(), nullptr);
  EXPECT_EQ(mainScreen()->model().Club(), club);
  EXPECT_EQ(mainScreen()->header()->clubName()->text().toStdString(), w().clubs[club].nome.utf8());
}

TEST_F(GameWindowTest, AnInvitedCoachLeadsHisNationalTeamThroughATournamentDay) {
  for (const char* country : {"Colômbia", "Peru", "Bolivia", "Venezuela", "Argentina", "México",
                              "Uruguai", "Equador", "Paraguai", "Costa Rica", "Chile", "EUA"})
    db_.AddNationalTeam(CountryCodeNamed(country), 10);
  db_.AddNationalTeam(kBrasil, 20);
  BoxAnswerer boxes;  // "OK" on the invitation takes the first team offered
  // Sixteen players are called up from the search when the call-up screen opens.
  CallUpAnswerer callUps(16);
  Start({{"Ana", "Bra 19"}}, true);
  for (int step = 0; step < 600 && game_->session().Step() != SessionStep::kNtScreen; ++step)
    Advance();
  ASSERT_EQ(game_->session().Step(), SessionStep::kNtScreen);
  const int team = w().gs.ntCurrentHumanTeam;
  ASSERT_GE(team, 0);
  EXPECT_TRUE(
      boxes.titles().contains(QStringLiteral("Escolha da seleção para treinar na Copa América")));
  auto* screen = qobject_cast<NtScreen*>(game_->currentScreen());
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->nextGameLabel()->text().startsWith(QStringLiteral("Próximo jogo: ")));
  // The count of Copa América games played before the match, compared after it to show that
  // exactly one game was added.
  const int played = w().clubs[team].compPlayed[kEvCopaAmerica];

  screen->lineupButton()->click();
  Settle();
  LineupScreen* lineup = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* shown = qobject_cast<LineupScreen*>(widget); shown && shown->isVisible())
      lineup = shown;
  ASSERT_NE(lineup, nullptr);
  emit lineup->formationBox()->activated(kFourFourTwo);
  lineup->playButton()->click();
  Settle();
  EXPECT_EQ(game_->session().Step(), SessionStep::kRoundResults);
  EXPECT_EQ(w().clubs[team].compPlayed[kEvCopaAmerica], played + 1);
}

TEST_F(GameWindowTest, QuittingAsksAndShowsTheMenu) {
  BoxAnswerer boxes;
  Start({{"Ana", "Bra 19"}});
  mainScreen()->AskQuit();  // "Não"
  Settle();
  ASSERT_NE(mainScreen(), nullptr);
  EXPECT_TRUE(mainScreen()->isVisible());
  // close returning false means the close event was ignored, after the Não answer above left the
  // game running.
  EXPECT_FALSE(mainScreen()->close()) << "the frame's close is refused";
  boxes.setAnswer(QStringLiteral("Sim"));
  // QPointer becomes null when the window is deleted, so the test can check the deletion without
  // dereferencing the old pointer.
  QPointer<GameWindow> game = game_;
  mainScreen()->AskQuit();
  // The posted deferred deletes are delivered here, so a window removed through deleteLater is
  // gone before the checks.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(menu_.isVisible());
  EXPECT_TRUE(game.isNull());
  game_ = nullptr;
}

}  // namespace
}  // namespace tornelio::ui
