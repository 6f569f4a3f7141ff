#pragma once
// The pre-season question asked on screen, and the friendlies screen in
// pre-season mode for each human club.
#include <QWidget>
#include <functional>

#include "career/friendlies.h"

namespace tornelio::ui {

class ScreenFriendlyDecisions final : public FriendlyDecisions {
 public:
  // The screens open over the widget `parent` gives when they are asked.
  explicit ScreenFriendlyDecisions(std::function<QWidget*()> parent);

  bool WantPreSeasonFriendlies(const World& w) override;
  void BookPreSeasonFriendlies(World& w) override;

 private:
  std::function<QWidget*()> parent_;
};

}  // namespace tornelio::ui
