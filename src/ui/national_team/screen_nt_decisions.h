#pragma once
// The national-team questions asked on screen: which team the coach takes
// for the tournament, and whom he calls up.
#include <QWidget>
#include <filesystem>
#include <functional>

#include "competitions/nt_decisions.h"

namespace tornelio::ui {

class ScreenNtDecisions final : public NtDecisions {
 public:
  ScreenNtDecisions(std::filesystem::path dataDir, std::function<QWidget*()> parent);

  int ChooseNationalTeam(const World& w, int coach, const std::vector<int>& candidates) override;
  std::vector<int> ChooseCallUps(const World& w, int nationalTeam) override;

 private:
  std::filesystem::path dataDir_;
  std::function<QWidget*()> parent_;
};

}  // namespace tornelio::ui
