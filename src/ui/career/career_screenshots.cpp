// The career screens of a new game: its human coaches, and an invitation
// from the first two computer clubs of the divisions.
#include "ui/career/career_screenshots.h"

#include <QLineEdit>

#include "screens/common/command_runner.h"
#include "ui/career/human_coaches_screen.h"
#include "ui/career/invitation_screen.h"
#include "ui/common/screenshots.h"

namespace tornelio::ui {
namespace {

// Fills at most two slots with the first computer clubs, by index, whose division is above zero;
// unfilled slots keep the -1 from the initialiser. With club 0 human, club 1 in division 0 and
// clubs 3 and 5 eligible, the first slots become 3 and 5.
std::array<int, kInvitationSlots> TwoInvitingClubs(const World& w) {
  std::array<int, kInvitationSlots> offers{-1, -1, -1, -1};
  int used = 0;
  for (int c = 0; c < w.gs.numclubesliga && used < 2; ++c)
    if (w.clubs[c].humano == 0 && w.clubs[c].divisao > 0) offers[used++] = c;
  return offers;
}

}  // namespace

// The two world-based screenshots return null when the environment has no world; the name screen
// needs none and shows a sample name already typed.
void AddCareerScreenshots() {
  RegisterScreenshot(QStringLiteral("tecnicos_humanos"), [](ScreenshotEnv& env) -> QWidget* {
    if (env.world == nullptr) return nullptr;
    return new HumanCoachesScreen(*env.world, screens::DetachedRunner(*env.world));
  });
  RegisterScreenshot(QStringLiteral("nome_tecnico"), [](ScreenshotEnv&) -> QWidget* {
    auto* ask = new CoachNameScreen;
    ask->nameBox()->setText(QStringLiteral("Zé Novato"));
    return ask;
  });
  RegisterScreenshot(QStringLiteral("convite_tecnico"), [](ScreenshotEnv& env) -> QWidget* {
    if (env.world == nullptr) return nullptr;
    const World& w = *env.world;
    // The invitation goes to the coach of the first human club.
    return new InvitationScreen(w, w.clubs[w.gs.humanClubs[0]].tecnico, TwoInvitingClubs(w),
                                env.dataDir);
  });
}

}  // namespace tornelio::ui
