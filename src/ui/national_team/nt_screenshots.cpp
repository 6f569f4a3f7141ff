// The national-team screens on the screenshot game's tournament, led by
// Brasil's national team.
#include "ui/national_team/nt_screenshots.h"

#include <QPushButton>
#include <utility>

#include "competitions/nt_stages.h"
#include "competitions/nt_tournament.h"
#include "screens/common/command_runner.h"
#include "ui/common/screenshots.h"
#include "ui/national_team/call_up_screen.h"
#include "ui/national_team/nt_invitation_screen.h"
#include "ui/national_team/nt_screen.h"
#include "ui/national_team/tournament_table_screen.h"
#include "world/calendar.h"
#include "world/countries.h"

namespace tornelio::ui {
namespace {

// The screenshot game's tournament, or nullptr without one.
const World* WithTournament(const ScreenshotEnv& env) {
  // A screenshot needs a world whose season has a tournament (a negative code means none) and in
  // which Brasil has a national-team club. If either is missing, the factories below return
  // nullptr.
  if (env.world == nullptr || TournamentOfSeason(env.world->gs) < 0) return nullptr;
  return NationalTeamClub(*env.world, kBrasil) < 0 ? nullptr : env.world;
}

}  // namespace

void AddNtScreenshots() {
  RegisterScreenshot(QStringLiteral("selecao_convite"), [](ScreenshotEnv& env) -> QWidget* {
    const World* w = WithTournament(env);
    if (w == nullptr) return nullptr;
    return new NtInvitationScreen(*w, competitions::NtInvitationCandidates(*w, 0), env.dataDir);
  });
  RegisterScreenshot(QStringLiteral("convocacao"), [](ScreenshotEnv& env) -> QWidget* {
    const World* w = WithTournament(env);
    if (w == nullptr) return nullptr;
    auto* screen = new CallUpScreen(*w, NationalTeamClub(*w, kBrasil));
    // Clicking search before returning fills the found table with the results for the initial
    // filters, so the capture is not an empty search.
    screen->searchButton()->click();
    return screen;
  });
  RegisterScreenshot(QStringLiteral("selecao"), [](ScreenshotEnv& env) -> QWidget* {
    if (WithTournament(env) == nullptr) return nullptr;
    // The screen shows a tournament day: the phase is the tournament's while
    // it is built.
    World& w = *env.world;
    // std::exchange saves the real phase and sets the tournament's code in one step, so the model
    // and the first Fill see a tournament day.
    const int phase = std::exchange(w.gs.phase, TournamentOfSeason(w.gs));
    auto* screen = new NtScreen(w, NationalTeamClub(w, kBrasil), screens::DetachedRunner(w),
                                env.dataDir, {env.dataDir / "screenshots-no-settings.ini", {}});
    // The saved phase is restored as soon as the screen is built. Later reads of w.gs.phase, such
    // as the table button's, see the original value again.
    w.gs.phase = phase;
    return screen;
  });
  RegisterScreenshot(QStringLiteral("tabela_selecoes"), [](ScreenshotEnv& env) -> QWidget* {
    const World* w = WithTournament(env);
    if (w == nullptr) return nullptr;
    return new TournamentTableScreen(*w, TournamentOfSeason(w->gs), env.dataDir);
  });
}

}  // namespace tornelio::ui
