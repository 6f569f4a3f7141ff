/*
 * Headless answers: reject every invitation (-1) and never confirm resigning.
 */
#include "career/career_decisions.h"

namespace tornelio {

int AutoCareerDecisions::ChooseInvitation(int, const std::array<int, kInvitationSlots>&) {
  return -1;
}

bool AutoCareerDecisions::ConfirmResignation(int) {
  return false;
}

}  // namespace tornelio
