// The friendlies screen with a date and an opponent chosen, in both modes,
// the booking's confirmation and the pre-season question.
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

// The normal screen on the first day; the pre-season one as the second
// season starts, when free dates come before the league.
QWidget* FriendliesShot(ScreenshotEnv& env, bool preSeason) {
  if (env.world == nullptr) return nullptr;
  const PlayTo to = preSeason ? PlayTo::kSeasonSummary : PlayTo::kStart;
  return OnCopy(*env.world, to, [preSeason](WorldCopy& copy) {
    if (preSeason) copy.session().StartSeason();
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
