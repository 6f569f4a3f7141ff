// The set-up screens and the first window, filled from the data folder and
// the generated world, for the screenshots command.

#include <QLineEdit>
#include <QObject>

#include "competitions/state_groups.h"
#include "ui/common/screenshots.h"
#include "ui/new_game/club_choice_screen.h"
#include "ui/new_game/country_grid.h"
#include "ui/new_game/custom_championship_screen.h"
#include "ui/new_game/game_mode_screen.h"
#include "ui/new_game/loading_screen.h"
#include "ui/new_game/new_game_flow.h"
#include "world/countries.h"

namespace tornelio::ui {
namespace {

// A fixed seed, where a real new game uses the clock, so each screenshot run builds the same
// world.
constexpr std::uint64_t kScreenshotSeed = 11;

// A world being set up and the club files scanned for it, kept alive by
// the screen that shows them.
class SetUp : public QObject {
 public:
  // Leaves an empty world with the club files scanned from dataDir, the same start that
  // NewGameFlow makes.
  explicit SetUp(const std::filesystem::path& dataDir) : world(kScreenshotSeed) {
    ClearWorld(world);
    ScanClubFiles(files, dataDir);
  }

  template <typename Screen>
  Screen* ownedBy(Screen* screen) {
    // Making the screen the parent deletes the world and files together with the screen, which
    // holds references to them.
    setParent(screen);
    return screen;
  }

  World world;
  NewGameFiles files;
};

// The first few countries marked, as a player starting out would.
void MarkFirst(CountryGrid* grid, int count) {
  // Stops at the grid's last row when count is larger than the row count.
  for (int row = 0; row < grid->rowCount() && row < count; ++row)
    grid->toggleMark(row);
}

// Every offered league created, ready for the club choice.
void CreateLeagues(SetUp& setUp, int clubsPerDivision) {
  World& w = setUp.world;
  const std::vector<OfferedLeague> offered = OfferedLeagues(setUp.files);
  RealModeChoice choice;
  // Every offered country is marked, and the main country is the one the game-mode screen would
  // preselect.
  for (const OfferedLeague& league : offered)
    choice.markedCountries.push_back(league.countryCode);
  choice.mainCountry = PreselectedMainCountry(offered);
  choice.clubsPerDivision = clubsPerDivision;
  choice.boxes.cup = choice.boxes.states = true;
  StartRealMode(w, setUp.files, choice);
  // Two human coaches, then the same steps that NewGameFlow runs before its club choice screen.
  w.gs.humanClubCount = 2;
  if (w.gs.stateChampsEnabled != 0) FormStateGroups(w);
  ApplyRegionalFourthLevel(w);
}

QWidget* ClubChoiceShot(const std::filesystem::path& dataDir, int clubsPerDivision) {
  auto* setUp = new SetUp(dataDir);
  CreateLeagues(*setUp, clubsPerDivision);
  World& w = setUp->world;
  ClubChoiceScreen* screen =
      clubsPerDivision == 10 ? MakeTenClubChoice(w, dataDir) : MakeTwentyClubChoice(w, dataDir);
  screen->nameBox()->setText(QStringLiteral("Carlos Andrade"));
  const std::array<ClubOption, kTenClubScreenPlaces> places =
      TenClubScreenChoices(w, PreselectedChoiceLeague(w));
  screen->pickClub(places[3].club);
  return setUp->ownedBy(screen);
}

}  // namespace

void AddNewGameScreenshots() {
  RegisterScreenshot(QStringLiteral("novo_jogo_modo"), [](ScreenshotEnv& env) -> QWidget* {
    auto* setUp = new SetUp(env.dataDir);
    // ownedBy runs after the screen is built, so the screen holds references into a set-up that it
    // then owns.
    auto* screen = setUp->ownedBy(new GameModeScreen(setUp->world, setUp->files, env.dataDir));
    MarkFirst(screen->leagueGrid(), 2);
    return screen;
  });
  RegisterScreenshot(QStringLiteral("novo_jogo_personalizado"), [](ScreenshotEnv& env) -> QWidget* {
    auto* setUp = new SetUp(env.dataDir);
    auto* screen =
        setUp->ownedBy(new CustomChampionshipScreen(setUp->world, setUp->files, env.dataDir));
    MarkFirst(screen->countryGrid(), 3);
    return screen;
  });
  RegisterScreenshot(QStringLiteral("novo_jogo_times_10"),
                     [](ScreenshotEnv& env) { return ClubChoiceShot(env.dataDir, 10); });
  RegisterScreenshot(QStringLiteral("novo_jogo_times_20"),
                     [](ScreenshotEnv& env) { return ClubChoiceShot(env.dataDir, 20); });
  RegisterScreenshot(QStringLiteral("novo_jogo_carregando"), [](ScreenshotEnv& env) -> QWidget* {
    // Without a world, the loading screen never starts its worker, so the bar stays at the 40 set
    // below.
    auto* screen = new LoadingScreen(nullptr, {}, {}, env.dataDir, {});
    screen->showProgress(40);
    return screen;
  });
}

}  // namespace tornelio::ui
