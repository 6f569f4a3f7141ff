#pragma once
// The answers a human coach gives on the career screens. The game asks the
// screens; headless play uses the automatic coach.

#include <array>

#include "world/records/career.h"

namespace tornelio {

class CareerDecisions {
 public:
  virtual ~CareerDecisions() = default;

  // "Convite para ser técnico": the index 0..3 of the slot taken with
  // "Assumir time", or -1 for "Rejeitar todos". Empty slots hold -1.
  virtual int ChooseInvitation(int coach, const std::array<int, kInvitationSlots>& clubs) = 0;

  // "Deseja mesmo se demitir do time atual?": true for "Sim".
  virtual bool ConfirmResignation(int coach) = 0;
};

// The automatic coach: takes no invitation and never resigns, so headless
// play keeps every human coach at the club he chose.
class AutoCareerDecisions : public CareerDecisions {
 public:
  int ChooseInvitation(int coach, const std::array<int, kInvitationSlots>& clubs) override;
  bool ConfirmResignation(int coach) override;
};

}  // namespace tornelio
