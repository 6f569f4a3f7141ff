/*
 * Dispatches a session notice by its kind to the box or screen that shows it. Each case reads only
 * the notice fields of that kind.
 */
#include "ui/game/session_notices.h"

#include "ui/common/message_box.h"
#include "ui/common/utf8_text.h"
#include "ui/day/notice_screens.h"
#include "ui/saved_games/save_as_screen.h"
#include "ui/selling/auction_screen.h"

namespace tornelio::ui {

void ShowNotice(const SessionNotice& notice, World& w, const std::filesystem::path& dataDir,
                QWidget* parent) {
  using Kind = SessionNotice::Kind;
  switch (notice.kind) {
    case Kind::kSaveRequested:
      SaveCurrentGame(parent, w, dataDir);
      break;
    case Kind::kAuction:
      ShowAuctionEnd(parent, dataDir, w, notice.auction);
      break;
    case Kind::kMessage:
      Inform(parent, FromUtf8(notice.text));
      break;
    case Kind::kStateChampions:
      RunNotice(MakeStateChampions(w, notice.stateChampions, parent));
      break;
    case Kind::kDismissal:
      // The dismissal is optional; when it is absent, nothing is shown.
      if (notice.dismissal) RunNotice(MakeSacked(w, *notice.dismissal, dataDir, parent));
      break;
    case Kind::kRoundSackings:
      RunNotice(MakeRoundSackings(w, notice.roundSackings, dataDir, parent));
      break;
    case Kind::kDeath:
      RunNotice(MakePlayerDeath(w, notice.player, parent));
      break;
  }
}

}  // namespace tornelio::ui
