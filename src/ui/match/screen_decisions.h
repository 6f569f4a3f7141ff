#pragma once
// The match engine's questions answered on screen: the injured player's
// replacement, the penalty taker, the shootout takers' order, and the
// showing of penalties and shootouts. Sounds play only when the game's sound
// switch is on. Each call returns once its screen is answered or done; the
// screens keep events flowing meanwhile, so the caller stops its match clock
// while the engine runs a tick or a shootout.
#include <QPointer>
#include <filesystem>
#include <functional>

#include "engine/match_decisions.h"
#include "engine/penalty_decisions.h"
#include "ui/match/penalty_pace.h"

class QWidget;

namespace tornelio::ui {

class PenaltyTakeScreen;
class PenaltyTakersScreen;
class PenaltyShootoutScreen;

// The widget the screens open over (may give null).
using ParentGetter = std::function<QWidget*()>;

class ScreenMatchDecisions final : public MatchDecisions {
 public:
  ScreenMatchDecisions(std::filesystem::path dataDir, ParentGetter parent);

  int ChooseInjuryReplacement(const World& world, const InjuryReplacementRequest& request) override;

 private:
  std::filesystem::path dataDir_;
  ParentGetter parent_;
};

class ScreenPenaltyDecisions final : public PenaltyDecisions {
 public:
  ScreenPenaltyDecisions(std::filesystem::path dataDir, ParentGetter parent, PenaltyPace pace = {});
  ~ScreenPenaltyDecisions() override;

  void SetPace(PenaltyPace pace) { pace_ = pace; }

  int ChoosePenaltyTaker(const World& world, int takingClub, int defendingClub,
                         std::span<const int> candidates) override;
  void ShowPenalty(const World& world, const PenaltyKick& kick) override;
  std::vector<int> ChooseTakers(const World& world, int club,
                                std::span<const int> candidates) override;
  void ShowShootoutKick(const World& world, const Shootout& shootout,
                        const ShootoutKick& kick) override;
  void ShowShootoutEnd(const World& world, const Shootout& shootout,
                       const std::string& text) override;

 private:
  std::filesystem::path dataDir_;
  ParentGetter parent_;
  PenaltyPace pace_;
  // Open between the engine's calls: the taker's screen until its kick is
  // shown, the takers' order behind the shootout until the shootout ends.
  QPointer<PenaltyTakeScreen> take_;
  QPointer<PenaltyTakersScreen> takers_;
  QPointer<PenaltyShootoutScreen> shootout_;
};

}  // namespace tornelio::ui
