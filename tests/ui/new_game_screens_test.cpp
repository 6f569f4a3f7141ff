// The new-game screens driven as a player drives them, on a small team
// database: the game mode, the custom championship, the club choice of two
// coaches, the loading and the first window.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>

#include "files/saved_game.h"
#include "setup/new_game_support.h"
#include "ui/common_modal_helpers.h"
#include "ui/game/main_screen.h"
#include "ui/game/main_screen_header.h"
#include "ui/new_game/club_choice_screen.h"
#include "ui/new_game/country_grid.h"
#include "ui/new_game/custom_championship_screen.h"
#include "ui/new_game/game_mode_screen.h"
#include "ui/new_game/loading_screen.h"
#include "ui/new_game/new_game_flow.h"
#include "ui/saved_games/save_as_screen.h"
#include "world/countries.h"

namespace tornelio::ui {
namespace {

using testing::AnswerNextModal;
using testing::TestDatabase;

// Country codes that, with kBrasil, select each country's clubs in the test database, in its
// league grid and in its main-country list.
constexpr int kArgentina = 11;
constexpr int kAlemanha = 3;
constexpr int kUruguai = 195;
constexpr int kParaguai = 150;
constexpr int kChile = 42;

// Processes events, closed windows' deletion included, until `done` holds
// or five seconds pass.
bool WaitFor(const std::function<bool()>& done) {
  // Processes events for at most 20 ms a pass and then sends the deferred deletions explicitly, so
  // windows closed with deleteLater are gone before `done` is checked again and ShownScreen no
  // longer finds them.
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QThread::msleep(5);
  }
  // Checked once more so a condition met during the last pass still counts as success when the
  // five seconds have run out.
  return done();
}

// Returns the first child of type T whose text equals `text` exactly; on no match it records a
// non-fatal failure naming the text and returns null.
template <typename T>
T* Find(QWidget* screen, const QString& text) {
  for (T* widget : screen->findChildren<T*>())
    if (widget->text() == text) return widget;
  ADD_FAILURE() << "no control reads " << text.toStdString();
  return nullptr;
}

// Only visible top-level windows count, since a closed screen can stay a top-level widget until
// its deferred deletion runs.
template <typename Screen>
Screen* ShownScreen() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* screen = qobject_cast<Screen*>(widget); screen != nullptr && screen->isVisible())
      return screen;
  return nullptr;
}

// Run after every test so a screen left open cannot be picked up by ShownScreen in the next test.
void CloseAllWindows() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    widget->close();
  QCoreApplication::processEvents();
}

class NewGameScreensTest : public ::testing::Test {
 protected:
  // Brasil, Argentina and Alemanha have leagues; Uruguai (20), Paraguai (21)
  // and Chile (1) only count in the custom championship.
  static void SetUpTestSuite() {
    // The database is built once for the whole suite and shared by every test through the static
    // `db_`; the clubs per country are 40, 22, 22, 20, 21 and 1.
    db_ = new TestDatabase;
    db_->AddClubs(kBrasil, "Brasil", 40);
    db_->AddClubs(kArgentina, "Argentina", 22);
    db_->AddClubs(kAlemanha, "Alemanha", 22);
    db_->AddClubs(kUruguai, "Uruguai", 20);
    db_->AddClubs(kParaguai, "Paraguai", 21);
    db_->AddClubs(kChile, "Chile", 1);
  }
  static void TearDownTestSuite() {
    delete db_;
    db_ = nullptr;
  }
  // Each test leaves its new-game screens open, and the flow tests leave the menu's successors
  // too, so all of them are closed here.
  void TearDown() override { CloseAllWindows(); }

  // A new world; the club files are scanned again into `files_`.
  std::unique_ptr<World> ScannedWorld() {
    // The club files are scanned again on every call, so a test that calls this more than once
    // starts each world from a fresh `files_`.
    auto world = std::make_unique<World>(5);
    ClearWorld(*world);
    ScanClubFiles(files_, db_->dir());
    return world;
  }

  // Brasil's league created, ready for the club choice of `coaches`.
  std::unique_ptr<World> WorldForChoice(int clubsPerDivision, int coaches) {
    auto world = ScannedWorld();
    RealModeChoice choice;
    choice.markedCountries = {kBrasil};
    choice.clubsPerDivision = clubsPerDivision;
    // StartRealMode returns an empty string on success; any other text is the message it would
    // show.
    EXPECT_EQ(StartRealMode(*world, files_, choice), "");
    // Set after the league is built, so the club choice sees this coach count whatever
    // StartRealMode wrote.
    world->gs.humanClubCount = coaches;
    return world;
  }

  // The data folder and the test database's settings file, as OpenNewGame takes them for the whole
  // flow.
  static NewGameFolders Folders() { return {db_->dir(), {db_->settingsFile(), {}}}; }

  static TestDatabase* db_;
  NewGameFiles files_;
};

TestDatabase* NewGameScreensTest::db_ = nullptr;

TEST_F(NewGameScreensTest, StartingWithoutALeagueShowsTheMessageAndStays) {
  auto world = ScannedWorld();
  GameModeScreen screen(*world, files_, db_->dir());
  bool started = false;
  QObject::connect(&screen, &GameModeScreen::realModeStarted, [&] { started = true; });
  // Registered before the click, because the message box is modal and would otherwise block the
  // click until someone answered it; `seen` records the text it showed.
  const auto seen = AnswerNextModal("OK");

  Find<QPushButton>(&screen, "Iniciar Jogo >>")->click();

  EXPECT_EQ(seen->text, "Selecione pelo menos uma liga");
  EXPECT_FALSE(started);
  EXPECT_TRUE(world->countryLeagues.empty());
}

TEST_F(NewGameScreensTest, StartingWithMarkedLeaguesCreatesTheirClubs) {
  auto world = ScannedWorld();
  GameModeScreen screen(*world, files_, db_->dir());
  bool started = false;
  QObject::connect(&screen, &GameModeScreen::realModeStarted, [&] { started = true; });
  CountryGrid* grid = screen.leagueGrid();
  grid->toggleMark(grid->rowOf(kArgentina));
  grid->toggleMark(grid->rowOf(kBrasil));
  // Three human coaches; the expected values below follow from these two clicks: humanClubCount 3
  // and formato 2.
  Find<QAbstractButton>(&screen, "3")->click();
  Find<QAbstractButton>(&screen, "Divisões com 20 times cada")->click();

  Find<QPushButton>(&screen, "Iniciar Jogo >>")->click();

  ASSERT_TRUE(started);
  // With Argentina (22 clubs) and Brasil (40) marked, the league total is 22 + 40 = 62.
  ASSERT_EQ(world->countryLeagues.size(), 2u);
  EXPECT_EQ(world->countryLeagues[0].countryCode, kArgentina);  // grid order
  EXPECT_EQ(world->countryLeagues[1].countryCode, kBrasil);
  EXPECT_EQ(world->gs.numclubesliga, 62);
  EXPECT_EQ(world->gs.formato, 2);
  EXPECT_EQ(world->gs.humanClubCount, 3);
  EXPECT_EQ(world->gs.countryCode, kBrasil);  // preselected main country
}

TEST_F(NewGameScreensTest, CompetitionBoxesFollowTheMainCountry) {
  struct Case {
    int country;
    const char* cup;
    const char* continental1;
    const char* continental2;
    bool states;
  };
  const Case cases[] = {
      {kBrasil, "Jogar Copa do Brasil", "Jogar Taça Libertadores", "Jogar Copa Sul-Americana",
       true},
      {kArgentina, "Jogar Copa do(a) Argentina", "Jogar Taça Libertadores",
       "Jogar Copa Sul-Americana", false},
      {kAlemanha, "Jogar Copa do(a) Alemanha", "Jogar Copa dos Campeões",
       "Jogar Liga Europa da UEFA", false},
  };
  auto world = ScannedWorld();
  GameModeScreen screen(*world, files_, db_->dir());
  // Shown so isVisible on the state-championship box can be true; on a hidden window every child
  // reads as not visible.
  screen.show();
  auto* mainCountry = screen.findChild<QComboBox*>();
  auto boxes = screen.findChildren<QCheckBox*>();
  // The boxes are read by position in the order findChildren returns them: box 0 is the national
  // cup, box 1 the state championship, boxes 2 and 3 the two continental cups.
  ASSERT_EQ(boxes.size(), 7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.country);
    // Selecting by the item's data, the country code, changes the main country as the player's
    // choice would.
    mainCountry->setCurrentIndex(mainCountry->findData(c.country));
    EXPECT_EQ(boxes[0]->text(), QString::fromUtf8(c.cup));
    EXPECT_EQ(boxes[1]->isVisible(), c.states);
    EXPECT_EQ(boxes[2]->text(), QString::fromUtf8(c.continental1));
    EXPECT_EQ(boxes[3]->text(), QString::fromUtf8(c.continental2));
  }
}

TEST_F(NewGameScreensTest, ContinentalAndNationalTeamBoxesDependOnTheFirstCup) {
  auto world = ScannedWorld();
  GameModeScreen screen(*world, files_, db_->dir());
  auto boxes = screen.findChildren<QCheckBox*>();
  // The first continental box starts checked, which is why the first click below clears it.
  QCheckBox* continental1 = boxes[2];
  QCheckBox* continental2 = boxes[3];
  QCheckBox* worldCup = Find<QCheckBox>(&screen, "Jogar Copa do Mundo");

  continental1->click();  // clearing the first clears the second
  EXPECT_FALSE(continental1->isChecked());
  EXPECT_FALSE(continental2->isChecked());
  worldCup->click();  // a national-team tournament needs the first
  EXPECT_TRUE(continental1->isChecked());
  EXPECT_FALSE(continental2->isChecked());
  // After this pair of clicks, clicking the second cup leaves both boxes checked whatever the
  // first click did.
  continental1->click();
  continental2->click();  // the second needs the first
  EXPECT_TRUE(continental1->isChecked());
  EXPECT_TRUE(continental2->isChecked());
}

TEST_F(NewGameScreensTest, CustomModeDisablesTheRealModeControls) {
  auto world = ScannedWorld();
  GameModeScreen screen(*world, files_, db_->dir());
  bool custom = false;
  QObject::connect(&screen, &GameModeScreen::customModeChosen, [&] { custom = true; });

  // Choosing custom mode changes what "Iniciar Jogo >>" does: it emits customModeChosen instead of
  // building real leagues.
  Find<QAbstractButton>(&screen, "Jogar campeonato personalizado (modo fantasia)")->click();

  EXPECT_FALSE(screen.leagueGrid()->isEnabled());
  EXPECT_FALSE(Find<QCheckBox>(&screen, "Jogar Copa do Mundo")->isEnabled());
  Find<QPushButton>(&screen, "Iniciar Jogo >>")->click();
  EXPECT_TRUE(custom);
  EXPECT_TRUE(world->countryLeagues.empty());
}

TEST_F(NewGameScreensTest, CustomChampionshipContinuesOnlyFromFortyTwoClubs) {
  struct Case {
    std::vector<int> marked;
    const char* clubs;
    bool enabled;
  };
  // The totals come from the clubs per country: Uruguai and Paraguai give 20 + 21 = 41, too few;
  // adding Chile's 1 makes 42, the least that enables Continue; Brasil and Argentina give 40 + 22
  // = 62.
  const Case cases[] = {
      {{}, "0", false},
      {{kUruguai, kParaguai}, "41", false},
      {{kUruguai, kParaguai, kChile}, "42", true},
      {{kBrasil, kArgentina}, "62", true},
  };
  for (const Case& c : cases) {
    // A fresh world and screen per case, because marks toggled on one screen would carry into the
    // next case.
    auto world = ScannedWorld();
    CustomChampionshipScreen screen(*world, files_, db_->dir());
    for (int country : c.marked)
      screen.countryGrid()->toggleMark(screen.countryGrid()->rowOf(country));
    SCOPED_TRACE(c.clubs);
    EXPECT_EQ(screen.continueButton()->isEnabled(), c.enabled);
    // The club total is shown as a label whose whole text is the number.
    EXPECT_NE(Find<QLabel>(&screen, QString::fromUtf8(c.clubs)), nullptr);
    EXPECT_FALSE(screen.limitLineShown());
  }
}

TEST_F(NewGameScreensTest, CustomChampionshipBuildsOneLeagueOfTheMarkedClubs) {
  auto world = ScannedWorld();
  CustomChampionshipScreen screen(*world, files_, db_->dir());
  bool started = false;
  QObject::connect(&screen, &CustomChampionshipScreen::started, [&] { started = true; });
  for (int country : {kUruguai, kParaguai, kChile})
    screen.countryGrid()->toggleMark(screen.countryGrid()->rowOf(country));
  // The cup box starts checked, so this click turns it off and cupEnabled is expected to be 0.
  Find<QCheckBox>(&screen, "Jogar Copa de clubes")->click();

  screen.continueButton()->click();

  ASSERT_TRUE(started);
  ASSERT_EQ(world->countryLeagues.size(), 1u);
  // All three countries' 42 clubs go into one league under the custom-championship code, not one
  // league per country.
  EXPECT_EQ(world->countryLeagues[0].countryCode, kCustomChampionship);
  EXPECT_EQ(world->gs.numclubesliga, 42);
  EXPECT_EQ(world->gs.cupEnabled, 0);
}

TEST_F(NewGameScreensTest, TwoCoachesChooseInTurnAndTheTakenClubIsRefused) {
  // Ten clubs per division and two human coaches, who take the screen in turn.
  auto world = WorldForChoice(10, 2);
  std::unique_ptr<ClubChoiceScreen> screen(MakeTenClubChoice(*world, db_->dir()));
  bool allChosen = false;
  QObject::connect(screen.get(), &ClubChoiceScreen::allChosen, [&] { allChosen = true; });
  const auto places = TenClubScreenChoices(*world, 0);
  const int first = places[0].club;
  // Two different places of the ten-club choice for coach 0; the second coach takes place 12 so it
  // differs from the first.
  const int second = places[12].club;

  EXPECT_EQ(screen->confirmButton()->text(), "Escolher time 1");
  EXPECT_FALSE(screen->confirmButton()->isEnabled());  // no name, no club
  screen->nameBox()->setText("Ana");
  EXPECT_FALSE(screen->confirmButton()->isEnabled());  // no club
  ASSERT_TRUE(screen->pickClub(first));
  screen->confirmButton()->click();

  // Confirming the first coach moves the screen to coach 2, clears the name box and relabels the
  // button for the last coach.
  EXPECT_EQ(screen->coachNumber(), 2);
  EXPECT_EQ(screen->confirmButton()->text(), "Iniciar jogo");
  EXPECT_TRUE(screen->nameBox()->text().isEmpty());
  // A club already held by coach 1 cannot be picked by coach 2; pickClub returns false.
  EXPECT_FALSE(screen->pickClub(first));
  screen->nameBox()->setText("Bruno");
  ASSERT_TRUE(screen->pickClub(second));
  screen->confirmButton()->click();

  EXPECT_TRUE(allChosen);
  EXPECT_EQ(world->gs.humanClubs[0], first);
  EXPECT_EQ(world->gs.humanClubs[1], second);
  // Slots beyond the chosen coaches stay -1.
  EXPECT_EQ(world->gs.humanClubs[2], -1);
  EXPECT_EQ(screen->coachNames()[0].utf8(), "Ana");
  EXPECT_EQ(screen->coachNames()[1].utf8(), "Bruno");
}

TEST_F(NewGameScreensTest, TwentyClubListsRefuseAClubTakenByAnotherCoach) {
  auto world = WorldForChoice(20, 2);
  std::unique_ptr<ClubChoiceScreen> screen(MakeTwentyClubChoice(*world, db_->dir()));
  // The fifth entry of the first list of the twenty-club screen for coach 0.
  const int taken = TwentyClubScreenLists(*world, 0)[0][4].club;
  screen->nameBox()->setText("Ana");
  ASSERT_TRUE(screen->pickClub(taken));
  screen->confirmButton()->click();
  ASSERT_EQ(screen->coachNumber(), 2);
  // Armed only after the first coach is confirmed, so it answers the refusal shown when the second
  // coach picks the same club.
  const auto seen = AnswerNextModal("OK");

  screen->nameBox()->setText("Bruno");
  EXPECT_FALSE(screen->pickClub(taken));

  EXPECT_EQ(seen->text, "Este time já é de um treinador humano");
  // The refused pick leaves no club selected, the confirm button disabled and coach 2's slot at
  // -1.
  EXPECT_EQ(screen->pickedClub(), -1);
  EXPECT_FALSE(screen->confirmButton()->isEnabled());
  EXPECT_EQ(world->gs.humanClubs[1], -1);
}

TEST_F(NewGameScreensTest, SingleCoachStartsTheGameFromTheChoice) {
  auto world = WorldForChoice(10, 1);
  std::unique_ptr<ClubChoiceScreen> screen(MakeTenClubChoice(*world, db_->dir()));
  // With one coach the first confirm already starts the game, so the button reads this instead of
  // "Escolher time 1".
  EXPECT_EQ(screen->confirmButton()->text(), "Iniciar jogo >>>");
  EXPECT_FALSE(screen->countryList()->isHidden());
}

TEST_F(NewGameScreensTest, LoadingBuildsTheWorldAndReportsTheFirstScreen) {
  auto world = WorldForChoice(10, 1);
  HumanCoachNames names{};
  // ResetHumanClubs clears any previous assignment before coach 1 takes the sixth place's club;
  // ChooseClub returns an empty string on success.
  const int club = TenClubScreenChoices(*world, 0)[5].club;
  ResetHumanClubs(*world);
  ASSERT_EQ(ChooseClub(*world, names, 1, "Ana", club), "");
  // The world and the scanned files move into the loading screen, which owns them until takeWorld
  // hands the built world back.
  LoadingScreen screen(std::move(world), std::move(files_), names, db_->dir(),
                       {db_->settingsFile(), {}});
  bool built = false;
  QObject::connect(&screen, &LoadingScreen::built, [&] { built = true; });

  screen.show();
  EXPECT_EQ(screen.progress(), 0);  // the work starts after the first paint
  // The build runs through the event loop, so WaitFor must process events for `built` to be
  // emitted.
  ASSERT_TRUE(WaitFor([&] { return built; }));

  EXPECT_EQ(screen.progress(), 100);
  std::unique_ptr<World> loaded = screen.takeWorld();
  ASSERT_NE(loaded, nullptr);
  // The built world holds more than 18 players for each of Brasil's 40 clubs, i.e. more than 720.
  EXPECT_GT(loaded->players.size(), 40u * 18u);
  // The coach record is indexed by club, so the named coach sits at the chosen club's index.
  EXPECT_EQ(loaded->coaches[static_cast<std::size_t>(club)].nome.utf8(), "Ana");
  EXPECT_EQ(loaded->gs.humanCoachIds[0], club);
  EXPECT_GE(loaded->gs.currentDay, 1);
}

TEST_F(NewGameScreensTest, NewGameRunsFromTheMenuToTheFirstWindow) {
  QWidget menu;
  menu.show();
  // Opening a new game hides the menu and shows the game-mode screen.
  OpenNewGame(&menu, Folders());
  auto* mode = ShownScreen<GameModeScreen>();
  ASSERT_NE(mode, nullptr);
  EXPECT_FALSE(menu.isVisible());
  mode->leagueGrid()->toggleMark(mode->leagueGrid()->rowOf(kBrasil));
  Find<QPushButton>(mode, "Iniciar Jogo >>")->click();

  ClubChoiceScreen* choice = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (choice = ShownScreen<ClubChoiceScreen>()) != nullptr; }));
  choice->nameBox()->setText("Ana");
  QPushButton* club = nullptr;
  // The first visible checkable push button on the choice screen is a club button.
  for (QPushButton* button : choice->findChildren<QPushButton*>())
    if (button->isCheckable() && button->isVisible() && club == nullptr) club = button;
  ASSERT_NE(club, nullptr);
  club->click();
  // Read after the click; the main window's title and header are expected to carry this club name.
  const QString clubName = club->text();
  choice->confirmButton()->click();

  MainScreen* first = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->isVisible() && qobject_cast<MainScreen*>(widget))
        first = qobject_cast<MainScreen*>(widget);
    return first != nullptr;
  }));
  EXPECT_EQ(first->windowTitle(), "Tornelio 2011 - " + clubName);
  EXPECT_EQ(first->header()->clubName()->text(), clubName);
  // The club choice closes only after the main screen is up, so the test waits for it to go.
  EXPECT_TRUE(WaitFor([] { return ShownScreen<ClubChoiceScreen>() == nullptr; }));
  EXPECT_FALSE(menu.isVisible());

  // "Salvar jogo" asks for a name (the game has none yet) and saves into the
  // data folder's "sav", from which the game loads again.
  const std::filesystem::path previous = std::filesystem::current_path();
  // The save goes to the relative folder "sav", so the working directory is switched to the data
  // folder and restored after the save.
  std::filesystem::create_directories(db_->dir() / "sav");
  std::filesystem::current_path(db_->dir());
  // Queued before the action is triggered, because the save-as dialog runs modally inside trigger
  // and this callback is what fills in its name and presses save; if no such dialog appears it
  // returns without acting.
  QTimer::singleShot(0, [] {
    WaitFor([] { return qobject_cast<SaveAsScreen*>(QApplication::activeModalWidget()); });
    auto* saveAs = qobject_cast<SaveAsScreen*>(QApplication::activeModalWidget());
    if (saveAs == nullptr) return;
    saveAs->nameBox()->setText("primeiro");
    saveAs->saveButton()->click();
  });
  for (QAction* action : first->findChildren<QAction*>())
    if (action->text() == "Salvar jogo") action->trigger();
  std::filesystem::current_path(previous);
  World reloaded(1);
  // The file name is the name typed in the save-as dialog with the ".s11" extension.
  EXPECT_TRUE(LoadGameFromFile(reloaded, db_->dir() / "sav" / "primeiro.s11").ok);
  EXPECT_EQ(reloaded.gs.humanClubCount, 1);
  // "Sair do jogo", confirmed, goes back to the menu.
  tornelio::testing::AnswerNextModal("Sim");
  first->AskQuit();
  EXPECT_TRUE(menu.isVisible());
  // Deletes the windows closed by the quit before the test's own menu widget goes out of scope.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(NewGameScreensTest, GoingBackOrClosingShowsTheMenuAgain) {
  struct Case {
    bool custom;
    const char* back;  // null: the window is closed by its frame
  };
  // Each screen is left once by its back button and once by closing its frame, four cases in all.
  const Case cases[] = {
      {false, "<< Voltar ao início"}, {true, "<< Voltar"}, {false, nullptr}, {true, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.back ? c.back : "closed");
    QWidget menu;
    // A fresh menu for each case, so its visibility shows only what this case's screen did on
    // leaving.
    menu.show();
    OpenNewGame(&menu, Folders());
    QWidget* screen = ShownScreen<GameModeScreen>();
    ASSERT_NE(screen, nullptr);
    if (c.custom) {
      Find<QAbstractButton>(screen, "Jogar campeonato personalizado (modo fantasia)")->click();
      Find<QPushButton>(screen, "Iniciar Jogo >>")->click();
      screen = ShownScreen<CustomChampionshipScreen>();
      ASSERT_NE(screen, nullptr);
    }
    if (c.back != nullptr)
      Find<QPushButton>(screen, QString::fromUtf8(c.back))->click();
    else
      screen->close();
    EXPECT_TRUE(WaitFor([&] {
      return menu.isVisible() && ShownScreen<GameModeScreen>() == nullptr &&
             ShownScreen<CustomChampionshipScreen>() == nullptr;
    }));
  }
}

}  // namespace
}  // namespace tornelio::ui
