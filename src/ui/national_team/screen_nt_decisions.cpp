/*
 * Answers the NtDecisions questions on screen. It opens the invitation dialog or the call-up
 * dialog, parents it to whatever widget parent_ returns at the moment of asking, and returns what
 * that dialog's Choose gives back.
 */
#include "ui/national_team/screen_nt_decisions.h"

#include "ui/national_team/call_up_screen.h"
#include "ui/national_team/nt_invitation_screen.h"

namespace tornelio::ui {

ScreenNtDecisions::ScreenNtDecisions(std::filesystem::path dataDir,
                                     std::function<QWidget*()> parent)
    : dataDir_(std::move(dataDir)), parent_(std::move(parent)) {}

int ScreenNtDecisions::ChooseNationalTeam(const World& w, int, const std::vector<int>& candidates) {
  return NtInvitationScreen(w, candidates, dataDir_, parent_()).Choose();
}

std::vector<int> ScreenNtDecisions::ChooseCallUps(const World& w, int nationalTeam) {
  return CallUpScreen(w, nationalTeam, parent_()).Choose();
}

}  // namespace tornelio::ui
