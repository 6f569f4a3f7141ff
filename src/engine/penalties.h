#pragma once
// Penalties: the odds of a penalty taken against a goalkeeper, the texts the
// penalty screens show, the shootout as a step function, and the quick
// shootout settled without a screen.

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "world/world.h"

namespace tornelio {

// Percent chance that `taker` scores against `keeper`: 70, 80 with
// "Finalização" first, + 5 with it second, + 5 for a star; - 15, - 10 and - 5
// for a keeper with "Def. penalti" first, second, and the star flag.
int PenaltySuccessPercent(const Player& taker, const Player& keeper);

// True when the penalty goes in (percent >= Random(100) + 1).
bool PenaltyScored(Rng& rng, const Player& taker, const Player& keeper);

// The player who faces a penalty against `lineup`: the slot-11 player when on
// the pitch, else the first on-pitch goalkeeper, else the first on-pitch
// player (slots 1..11); -1 when nobody is on the pitch.
int PenaltyKeeper(const World& world, const MatchLineup& lineup);

// The taker of a penalty against a human club: the club's `batedor` when on
// the pitch, else the on-pitch player of the highest of slots 10..1.
int FacingPenaltyTaker(const World& world, const MatchLineup& lineup, int club);

// The on-pitch players of a lineup ordered by position code, lowest first
// (slot order within a code).
std::vector<int> OnPitchByPositionCode(const World& world, const MatchLineup& lineup);

// The texts of one penalty as the screens show them, in UTF-8.
struct PenaltyNarration {
  std::string setup;    // the taker places the ball
  std::string runUp;    // the kick
  std::string outcome;  // goal or miss
  std::string sound;    // "gol" or "goladv" when a human takes; empty otherwise
};

// A penalty taken or faced by a human club, decided by the core.
struct PenaltyKick {
  int match = 0;
  int takingClub = -1;
  int defendingClub = -1;
  int taker = -1;
  int keeper = -1;
  bool scored = false;
  bool humanTakes = false;  // the taking club's screen; else the defending club's
  PenaltyNarration narration;
};

// Draws the texts of a penalty (one random pick per stage).
PenaltyNarration NarratePenalty(Rng& rng, const World& world, const PenaltyKick& kick);

// Wraps a text the way the penalty screens show it: centred, white, bold.
std::string PenaltyScreenHtml(std::string_view text);

inline constexpr std::string_view kShootoutGoalText = "Gol";
inline constexpr std::string_view kShootoutMissText = "Perdeu";
inline constexpr std::string_view kShootoutWinnerSuffix = " venceu.";
inline constexpr std::string_view kShootoutLabel = "Desempate por Penaltis";

// One kick of a shootout. Side 1 is club A (at home in the first leg).
struct ShootoutKick {
  int round = 0;
  int side = 0;
  int taker = -1;
  bool scored = false;
};

// The winner (1 or 2) decided by a kick of `side` in `round`, or 0 while
// either side can still win. Within five rounds a side wins as soon as the
// other cannot catch it with the kicks it has left; from round 6 the round is
// completed and the side ahead wins.
int ShootoutWinnerAfterKick(int round, int side, int goalsA, int goalsB);

// A shootout kick by kick, for the screen's timer or for a loop. Every kick
// scores with probability 2/3 whoever takes it.
class Shootout {
 public:
  // Takers' lists, up to 11 each, used in order and again from the first;
  // `match` is the slot of the day's match it settles, for the screens.
  Shootout(std::vector<int> takersA, std::vector<int> takersB, int match = 0);

  ShootoutKick Kick(Rng& rng);  // the next kick; call only while !finished()

  bool finished() const { return winner_ != 0; }
  int winner() const { return winner_; }  // 1 or 2; 0 while running
  int goals(int side) const { return goals_[side - 1]; }
  int round() const { return round_; }
  const std::vector<int>& takers(int side) const { return takers_[side - 1]; }
  int match() const { return match_; }

 private:
  std::array<std::vector<int>, 2> takers_;
  int match_ = 0;
  std::array<int, 2> goals_{};
  std::array<int, 2> kicks_{};
  int round_ = 1;
  int next_ = 1;
  int winner_ = 0;
};

// A computer club's shootout takers: its on-pitch players by position code
// from 25 down to 1.
std::vector<int> ComputerShootoutTakers(const World& world, const MatchLineup& lineup);

enum class ShootoutKind { kTwoLeggedTie, kClubWorldCup, kNationalTeamTournament };

// The score of a shootout settled at once, in the order A, B (home, away for
// single games).
std::pair<int, int> QuickShootout(Rng& rng, ShootoutKind kind);

}  // namespace tornelio
