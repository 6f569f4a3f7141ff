// The transfer history in its three modes after the first season, once the
// transfer window and the coaches' changes have filled it.
#include "ui/transfer_history/transfer_history_screenshots.h"

#include <algorithm>

#include "ui/common/screenshots.h"
#include "ui/common/world_copy.h"
#include "ui/transfer_history/transfer_history_screen.h"

namespace tornelio::ui {
namespace {

using screens::TransferHistoryMode;

// The club with the most moves, for the one-club mode.
int BusiestClub(const World& w) {
  std::vector<int> moves(w.clubs.size(), 0);
  for (const Transfer& t : w.transfers)
    for (int club : {t.from, t.to})
      if (club >= 0 && club < w.gs.numclubesliga) ++moves[club];
  return static_cast<int>(std::max_element(moves.begin(), moves.end()) - moves.begin());
}

void AddHistoryShot(const char* name, TransferHistoryMode mode) {
  RegisterScreenshot(QString::fromUtf8(name), [mode](ScreenshotEnv& env) -> QWidget* {
    if (env.world == nullptr) return nullptr;
    return OnCopy(*env.world, PlayTo::kSeasonSummary, [mode](WorldCopy& copy) {
      const World& w = copy.world();
      const int club = mode == TransferHistoryMode::kClub ? BusiestClub(w) : -1;
      return static_cast<QWidget*>(new TransferHistoryScreen(w, mode, club));
    });
  });
}

}  // namespace

void AddTransferHistoryScreenshots() {
  AddHistoryShot("transferencias", TransferHistoryMode::kAllPlayers);
  AddHistoryShot("transferencias_clube", TransferHistoryMode::kClub);
  AddHistoryShot("contratacoes_tecnicos", TransferHistoryMode::kCoaches);
}

}  // namespace tornelio::ui
