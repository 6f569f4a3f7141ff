#pragma once
// The automatic coach: what a human coach does when nobody sits at the
// screen. It answers every question of the game sensibly and plays its turns
// (contracts, lineup). Headless play and tests use it; it is also the
// assistant a player may hand his club to.
#include "career/career_decisions.h"
#include "career/friendlies.h"
#include "club/club_decisions.h"
#include "competitions/nt_decisions.h"
#include "engine/penalty_decisions.h"
#include "flow/game_session.h"
#include "market/market_decisions.h"
#include "matchday/auto_decisions.h"

namespace tornelio {

// Players whose contract ends within this many days are offered a new one.
inline constexpr int kRenewalWindowDays = 21;

class AutomaticCoach {
 public:
  CoachDecisions Decisions();

  // The coach's turn for `club`, the one whose turn the session holds:
  // renews the contracts of the players he keeps, then picks the lineup the
  // computer would; both as the session's commands.
  void PlayTurn(GameSession& session, const World& w, int club);

 private:
  AutoCareerDecisions career_;
  AutomaticMarketDecisions market_;
  AutoClubDecisions club_;
  AutoFriendlyDecisions friendlies_;
  AutomaticNtDecisions nt_;
  AutomaticMatchDecisions match_;
  AutomaticPenaltyDecisions penalties_;
};

// Whether the automatic coach keeps a player when his contract runs out: a
// star, a young one, or one at least as strong as his squad's average.
bool WorthRenewing(const Player& player, double squadAverage);

}  // namespace tornelio
