#pragma once
// Answers to the engine's questions for a day played without screens, and
// the bridge from the engine's events to the player statistics.

#include "engine/match_engine.h"

namespace tornelio {

// Replaces an injured player with the first listed candidate of the class
// his slot asks for, else the first candidate listed.
class AutomaticMatchDecisions final : public MatchDecisions {
 public:
  int ChooseInjuryReplacement(const World& world, const InjuryReplacementRequest& request) override;
};

// Credits the engine's statistics keys to the match's competition.
class StatisticsRecorder final : public MatchRecorder {
 public:
  void CreditStatistic(World& w, const Match& m, int player, std::string_view key) override;
};

}  // namespace tornelio
