// The set-up screens and the first window, filled from the data folder and
// the generated world, for the screenshots command.

#include <QLineEdit>
#include <QObject>

#include "season/state_groups.h"
#include "ui/common/screenshots.h"
#include "ui/game/interim_window.h"
#include "ui/new_game/club_choice_screen.h"
#include "ui/new_game/country_grid.h"
#include "ui/new_game/custom_championship_screen.h"
#include "ui/new_game/game_mode_screen.h"
#include "ui/new_game/loading_screen.h"
#include "ui/new_game/new_game_flow.h"
#include "world/countries.h"

namespace tornelio::ui {
namespace {

constexpr std::uint64_t kScreenshotSeed = 11;

// Keeps a screen's world alive as long as the screen.
class WorldHolder : public QObject {
 public:
  WorldHolder(std::unique_ptr<World> world, QObject* owner)
      : QObject(owner), world_(std::move(world)) {}

 private:
  std::unique_ptr<World> world_;
};

std::unique_ptr<World> ScannedWorld(const std::filesystem::path& dataDir) {
  auto world = std::make_unique<World>(kScreenshotSeed);
  ClearWorld(*world);
  ScanClubFiles(*world, dataDir);
  return world;
}

template <typename Screen>
Screen* Owning(std::unique_ptr<World> world, Screen* screen) {
  new WorldHolder(std::move(world), screen);
  return screen;
}

// The first few countries marked, as a player starting out would.
void MarkFirst(CountryGrid* grid, int count) {
  for (int row = 0; row < grid->rowCount() && row < count; ++row)
    grid->toggleMark(row);
}

// A world whose leagues are created, ready for the club choice.
std::unique_ptr<World> WorldForChoice(const std::filesystem::path& dataDir, int clubsPerDivision) {
  auto world = ScannedWorld(dataDir);
  RealModeChoice choice;
  for (const OfferedLeague& league : OfferedLeagues(*world))
    choice.markedCountries.push_back(league.countryCode);
  choice.mainCountry = PreselectedMainCountry(OfferedLeagues(*world));
  choice.clubsPerDivision = clubsPerDivision;
  choice.boxes.cup = choice.boxes.states = true;
  StartRealMode(*world, choice);
  world->gs.humanClubCount = 2;
  if (world->gs.stateChampsEnabled != 0) FormStateGroups(*world);
  ApplyRegionalFourthLevel(*world);
  return world;
}

QWidget* ClubChoiceShot(const std::filesystem::path& dataDir, int clubsPerDivision) {
  auto world = WorldForChoice(dataDir, clubsPerDivision);
  World& w = *world;
  ClubChoiceScreen* screen =
      clubsPerDivision == 10 ? MakeTenClubChoice(w, dataDir) : MakeTwentyClubChoice(w, dataDir);
  screen->nameBox()->setText(QStringLiteral("Carlos Andrade"));
  const std::array<ClubOption, kTenClubScreenPlaces> places =
      TenClubScreenChoices(w, PreselectedChoiceLeague(w));
  screen->pickClub(places[3].club);
  return Owning(std::move(world), screen);
}

}  // namespace

void AddNewGameScreenshots() {
  RegisterScreenshot(QStringLiteral("novo_jogo_modo"), [](ScreenshotEnv& env) -> QWidget* {
    auto world = ScannedWorld(env.dataDir);
    auto* screen = new GameModeScreen(*world, env.dataDir);
    MarkFirst(screen->leagueGrid(), 2);
    return Owning(std::move(world), screen);
  });
  RegisterScreenshot(QStringLiteral("novo_jogo_personalizado"), [](ScreenshotEnv& env) -> QWidget* {
    auto world = ScannedWorld(env.dataDir);
    auto* screen = new CustomChampionshipScreen(*world, env.dataDir);
    MarkFirst(screen->countryGrid(), 3);
    return Owning(std::move(world), screen);
  });
  RegisterScreenshot(QStringLiteral("novo_jogo_times_10"),
                     [](ScreenshotEnv& env) { return ClubChoiceShot(env.dataDir, 10); });
  RegisterScreenshot(QStringLiteral("novo_jogo_times_20"),
                     [](ScreenshotEnv& env) { return ClubChoiceShot(env.dataDir, 20); });
  RegisterScreenshot(QStringLiteral("novo_jogo_carregando"), [](ScreenshotEnv& env) -> QWidget* {
    auto* screen = new LoadingScreen(nullptr, {}, env.dataDir, {});
    screen->showProgress(40);
    return screen;
  });
  RegisterScreenshot(QStringLiteral("primeira_tela"), [](ScreenshotEnv& env) -> QWidget* {
    if (env.world == nullptr) return nullptr;
    return MakeFirstScreen(std::make_unique<World>(*env.world));
  });
}

}  // namespace tornelio::ui
