// The friendlies screen at the start of the game with a date and an
// opponent chosen, the same in pre-season mode, the booking's confirmation
// and the pre-season question.
#include "ui/friendlies/friendlies_screenshots.h"

#include <QListWidget>

#include "career/friendlies.h"
#include "ui/common/message_box.h"
#include "ui/common/screenshots.h"
#include "ui/common/utf8_text.h"
#include "ui/common/world_copy.h"
#include "ui/friendlies/friendlies_screen.h"

namespace tornelio::ui {
namespace {

QWidget* FriendliesShot(ScreenshotEnv& env, bool preSeason) {
  if (env.world == nullptr) return nullptr;
  return OnCopy(*env.world, PlayTo::kStart, [preSeason](WorldCopy& copy) {
    World& w = copy.world();
    auto* screen =
        new FriendliesScreen(w, w.gs.humanClubs[0], preSeason, screens::DetachedRunner(w));
    screen->dateList()->setCurrentRow(0);
    screen->opponentList()->setCurrentRow(3);
    return static_cast<QWidget*>(screen);
  });
}

}  // namespace

void AddFriendliesScreenshots() {
  RegisterScreenshot(QStringLiteral("amistosos"),
                     [](ScreenshotEnv& env) { return FriendliesShot(env, false); });
  RegisterScreenshot(QStringLiteral("amistosos_pre_temporada"),
                     [](ScreenshotEnv& env) { return FriendliesShot(env, true); });
  RegisterScreenshot(QStringLiteral("amistosos_pergunta"), [](ScreenshotEnv&) {
    return NewQuestionBox(nullptr, FromUtf8(kPreSeasonQuestion), FromUtf8(kPreSeasonTitle));
  });
  RegisterScreenshot(QStringLiteral("amistosos_confirmacao"), [](ScreenshotEnv& env) -> QWidget* {
    if (env.world == nullptr) return nullptr;
    const World& w = *env.world;
    const int club = w.gs.humanClubs[0];
    const std::vector<int> days = FriendlyDates(w, club, false);
    const std::vector<int> opponents = FriendlyOpponents(w, club);
    if (days.empty() || opponents.empty()) return nullptr;
    const FriendlyProposal ask = ProposeFriendly(w, club, opponents.front(), days.front(), true);
    QStringList lines;
    for (const std::string& line : ask.lines)
      lines << FromUtf8(line);
    return NewQuestionBox(nullptr, lines.join('\n'));
  });
}

}  // namespace tornelio::ui
