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
#include <QTimer>

#include "files/saved_game.h"
#include "setup/new_game.h"
#include "setup/new_game_support.h"
#include "ui/day/lineup_screen.h"
#include "ui/game/main_screen.h"
#include "ui/saved_games/save_as_screen.h"
#include "ui/tables/table_screen.h"
#include "world/countries.h"

namespace tornelio::ui {
namespace {

constexpr int kFourFourTwo = 4;  // the formation box's item; formations count from 1

// Answers every message box while it lives: "OK", else the given answer to a
// question; closes the notice and match screens with their default button. The titles
// seen are kept.
class BoxAnswerer {
 public:
  explicit BoxAnswerer(QString answer = QStringLiteral("Não")) : answer_(std::move(answer)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
    timer_.start(5);
  }
  const QStringList& titles() const { return titles_; }
  void setAnswer(const QString& answer) { answer_ = answer; }

 private:
  void Answer() {
    QWidget* modal = QApplication::activeModalWidget();
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) {
      if (qobject_cast<QDialog*>(modal) == nullptr) return;
      // The default button, else "Automático" (the takers' order).
      for (QPushButton* b : modal->findChildren<QPushButton*>()) {
        if (!b->isDefault() || !b->isEnabled()) continue;
        titles_ << modal->windowTitle();
        b->click();
        return;
      }
      for (QPushButton* b : modal->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Automático") && b->isEnabled()) b->click();
      return;
    }
    titles_ << box->windowTitle();
    for (QAbstractButton* b : box->buttons()) {
      if (b->text() == QStringLiteral("OK") || b->text() == answer_) {
        b->click();
        return;
      }
    }
  }

  QString answer_;
  QTimer timer_;
  QStringList titles_;
};

// Types `name` into the save-as screen when it opens.
void NameTheSave(const QString& name) {
  QTimer::singleShot(10, [name] {
    auto* screen = qobject_cast<SaveAsScreen*>(QApplication::activeModalWidget());
    if (screen == nullptr) return NameTheSave(name);
    screen->nameBox()->setText(name);
    screen->saveButton()->click();
  });
}

QPushButton* ButtonOf(QWidget* screen, const QString& text) {
  if (screen == nullptr) return nullptr;
  for (QPushButton* b : screen->findChildren<QPushButton*>()) {
    if (b->text() == text) return b;
  }
  return nullptr;
}

class GameWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db_.AddClubs(kBrasil, "Bra", 24);
    std::filesystem::create_directories(SaveFolder(db_.dir()));
  }
  void TearDown() override {
    delete game_;
    QApplication::processEvents();
  }

  void Start(std::vector<HumanCoachChoice> coaches) {
    NewGameOptions options;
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
    emit lineup->formationBox()->activated(kFourFourTwo);
    lineup->playButton()->click();
    Settle();
  }

  void ContinueResults() {
    QPushButton* next = ButtonOf(game_->currentScreen(), QStringLiteral("Continuar >>"));
    ASSERT_NE(next, nullptr) << "the round results show";
    next->click();
    Settle();
  }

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
    while (game_->session().Step() != SessionStep::kMainScreen)
      ContinueResults();
  }
  EXPECT_GT(w().relatorios.size(), reports);

  // The first save asks a name; F2 then saves under it.
  NameTheSave(QStringLiteral("carreira"));
  mainScreen()->SaveGame();
  ASSERT_EQ(w().gs.saveName.utf8(), "carreira.s11");
  const int day = w().gs.currentDay;
  const int club = w().gs.humanClub;

  auto loaded = std::make_unique<World>(1);
  ASSERT_TRUE(LoadGame(*loaded, db_.dir(), "carreira.s11").ok);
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

TEST_F(GameWindowTest, QuittingAsksAndShowsTheMenu) {
  BoxAnswerer boxes;
  Start({{"Ana", "Bra 19"}});
  mainScreen()->AskQuit();  // "Não"
  Settle();
  ASSERT_NE(mainScreen(), nullptr);
  EXPECT_TRUE(mainScreen()->isVisible());
  EXPECT_FALSE(mainScreen()->close()) << "the frame's close is refused";
  boxes.setAnswer(QStringLiteral("Sim"));
  QPointer<GameWindow> game = game_;
  mainScreen()->AskQuit();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(menu_.isVisible());
  EXPECT_TRUE(game.isNull());
  game_ = nullptr;
}

}  // namespace
}  // namespace tornelio::ui
