#pragma once
// The career questions asked on screen: the job invitation and the
// resignation's confirmation.
#include <QWidget>
#include <filesystem>
#include <functional>

#include "career/career_decisions.h"
#include "world/world.h"

namespace tornelio::ui {

class ScreenCareerDecisions final : public CareerDecisions {
 public:
  // The screens open over the widget `parent` gives when they are asked.
  ScreenCareerDecisions(const World& w, std::filesystem::path dataDir,
                        std::function<QWidget*()> parent);

  int ChooseInvitation(int coach, const std::array<int, kInvitationSlots>& clubs) override;
  bool ConfirmResignation(int coach) override;

 private:
  const World& w_;
  std::filesystem::path dataDir_;
  std::function<QWidget*()> parent_;
};

}  // namespace tornelio::ui
