// The e-mail box after the first league day, with a suspension (its fine
// question open) and a sale among the welcome and the day's news.
#include "ui/mailbox/mailbox_screenshots.h"

#include <QTableWidget>

#include "chronicle/news.h"
#include "ui/common/screenshots.h"
#include "ui/common/world_copy.h"
#include "ui/mailbox/mailbox_screen.h"
#include "world/squad.h"

namespace tornelio::ui {

void AddMailboxScreenshots() {
  RegisterScreenshot(QStringLiteral("caixa_emails"), [](ScreenshotEnv& env) -> QWidget* {
    if (env.world == nullptr) return nullptr;
    return OnCopy(*env.world, PlayTo::kFirstLeagueResults, [](WorldCopy& copy) {
      World& w = copy.world();
      const int club = w.gs.humanClubs[0];
      const std::vector<int> squad = SquadOf(w, club);
      AddNews(w, club, kNewsListedSold, 0, 1'250'000, club == 0 ? 1 : 0, squad.back());
      AddNews(w, club, kNewsSuspension, 3, 0, 0, squad.front());
      auto* box = new MailboxScreen(w, club, screens::DetachedRunner(w));
      box->table()->selectRow(0);
      return static_cast<QWidget*>(box);
    });
  });
}

}  // namespace tornelio::ui
