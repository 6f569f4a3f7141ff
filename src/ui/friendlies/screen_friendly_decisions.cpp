/*
 * Answers FriendlyDecisions on screen: a yes/no question about pre-season friendlies, then a modal
 * pre-season friendlies screen that books through screens::PreSeasonBooking. parent_ is called
 * each time it is needed.
 */
#include "ui/friendlies/screen_friendly_decisions.h"

#include "ui/common/message_box.h"
#include "ui/common/utf8_text.h"
#include "ui/friendlies/friendlies_screen.h"

namespace tornelio::ui {

ScreenFriendlyDecisions::ScreenFriendlyDecisions(std::function<QWidget*()> parent)
    : parent_(std::move(parent)) {}

bool ScreenFriendlyDecisions::WantPreSeasonFriendlies(const World&) {
  return Ask(parent_(), FromUtf8(kPreSeasonQuestion), FromUtf8(kPreSeasonTitle));
}

void ScreenFriendlyDecisions::BookPreSeasonFriendlies(World& w) {
  FriendliesScreen(w, w.gs.humanClub, true, screens::PreSeasonBooking(w), parent_()).exec();
}

}  // namespace tornelio::ui
