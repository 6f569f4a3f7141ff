/*
 * Implements CareerDecisions with dialogs: an invitation screen for job offers and a yes/no
 * question for resigning, each opened over the widget the parent_ callback returns at the moment
 * of asking.
 */
#include "ui/career/screen_career_decisions.h"

#include "career/coach_market.h"
#include "ui/career/invitation_screen.h"
#include "ui/common/message_box.h"
#include "ui/common/utf8_text.h"

namespace tornelio::ui {

ScreenCareerDecisions::ScreenCareerDecisions(const World& w, std::filesystem::path dataDir,
                                             std::function<QWidget*()> parent)
    : w_(w), dataDir_(std::move(dataDir)), parent_(std::move(parent)) {}

int ScreenCareerDecisions::ChooseInvitation(int coach,
                                            const std::array<int, kInvitationSlots>& clubs) {
  // The screen lives only for this call, and its Choose result, a slot or -1, is returned as it
  // is.
  return InvitationScreen(w_, coach, clubs, dataDir_, parent_()).Choose();
}

bool ScreenCareerDecisions::ConfirmResignation(int) {
  return Ask(parent_(), FromUtf8(kResignQuestion));
}

}  // namespace tornelio::ui
