// The match-day screen in its two league layouts, each in the second half
// of the first league day.
#include "ui/match/match_day_screenshots.h"

#include "screens/common/command_runner.h"
#include "setup/new_game.h"
#include "ui/common/screenshots.h"
#include "ui/common/world_copy.h"
#include "ui/match/match_day_screen.h"

namespace tornelio::ui {

namespace {

// Clock events stepped after Start before the screen is captured.
constexpr int kSecondHalfClock = 130;

// Plays a copy of the world to the first league day and builds the screen on it with no in-match
// opener, no done callback and a still pace, so only the explicit Steps move the clock; commands
// run through the copy's session, leaving the given world untouched.
QWidget* MidMatchDay(const World& w, const std::filesystem::path& dataDir) {
  return OnCopy(w, PlayTo::kFirstLeagueDay, [&dataDir](WorldCopy& copy) {
    GameSession& session = copy.session();
    auto* screen = new MatchDayScreen(
        copy.world(), session.Runner(),
        [&session](const Command& command) { return session.Execute(command); }, dataDir, nullptr,
        nullptr, kStillMatchDay);
    // Start comes first: it opens the day and builds the group that Step then plays.
    screen->Start();
    for (int i = 0; i < kSecondHalfClock; ++i)
      screen->Step();
    return static_cast<QWidget*>(screen);
  });
}

// The screenshot game's country and club again, in divisions of ten.
std::unique_ptr<World> TenClubGame(const World& w, const std::filesystem::path& dataDir) {
  const Club& human = w.clubs[w.gs.humanClubs[0]];
  NewGameOptions options;
  options.dataDir = dataDir;
  options.settingsFile = dataDir / "screenshots-no-settings.ini";
  // A fixed seed makes the generated game, and so the image, the same on every run.
  options.seed = 2011;
  options.countries = {human.pais};
  options.mainCountry = human.pais;
  options.format = 10;
  // The human coach takes the first human club of the given world, matched by its name.
  options.coaches = {{"Técnico", human.nome.utf8()}};
  return BuildNewGame(options).world;
}

}  // namespace

void AddMatchDayScreenshots() {
  RegisterScreenshot(QStringLiteral("dia_de_jogos"),
                     [](ScreenshotEnv& env) { return MidMatchDay(*env.world, env.dataDir); });
  RegisterScreenshot(QStringLiteral("dia_de_jogos_10_clubes"), [](ScreenshotEnv& env) {
    const std::unique_ptr<World> ten = TenClubGame(*env.world, env.dataDir);
    // When no world is built, no screenshot widget is produced.
    return ten ? MidMatchDay(*ten, env.dataDir) : nullptr;
  });
}

}  // namespace tornelio::ui
