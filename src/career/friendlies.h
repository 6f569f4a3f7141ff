#pragma once
// Friendlies a human coach books on free dates against any other club,
// paying the opponent's fee at once, and the pre-season offer.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "world/world.h"

namespace tornelio {

inline constexpr std::string_view kPreSeasonQuestion = "Deseja marcar amistosos de pré-temporada?";
inline constexpr std::string_view kPreSeasonTitle = "Amistosos de Pré-temporada";

// Whether the club (or the current human club) has a booked, unplayed
// friendly on the date of calendar day `day` (1..366).
bool ClubHasFriendlyOn(const World& w, int club, int day);
bool FriendlyBookedOn(const World& w, int day);

// Closes and detaches every open friendly of the club.
void CancelClubFriendlies(World& w, int club);

// The last calendar day a friendly may be booked on: day 366, or in
// pre-season the first league or state-championship day.
struct FriendlyLimit {
  int day;
  std::string note;  // "Camp. nacional se inicia em " + date, in pre-season only
};
FriendlyLimit FriendlyDateLimit(const World& w, bool preSeason);

// Calendar days (1..366) the club may book: free dates after today up to
// the limit on which it has no friendly yet.
std::vector<int> FriendlyDates(const World& w, int club, bool preSeason);

// Every league and extra club but the club, by name.
std::vector<int> FriendlyOpponents(const World& w, int club);

// The fee in money units the opponent asks.
std::int64_t FriendlyFee(const World& w, int club, int opponent, bool atHome);

enum class FriendlyAnswer { kDateTaken, kRefused, kNoMoney, kConfirm };

// The opponent's answer before the coach confirms: the status line for a
// refusal, or the confirmation question.
struct FriendlyProposal {
  FriendlyAnswer answer;
  std::int64_t fee;  // 0 against a human-coached club
  std::vector<std::string> lines;
};
FriendlyProposal ProposeFriendly(const World& w, int club, int opponent, int day, bool atHome);

inline constexpr std::string_view kFriendlyBooked = "amistoso marcado";
inline constexpr std::string_view kFriendlyDeclined = "amistoso rejeitado";

// The confirmed booking: the fee is paid at once (to nobody), the row and
// the friendly's fixture are appended. Returns the Friendlies row.
int BookFriendly(World& w, int club, int opponent, int day, bool atHome);

// The pre-season offer asks the coaches and opens the friendlies screen of
// each human club in turn.
class FriendlyDecisions {
 public:
  virtual ~FriendlyDecisions() = default;
  virtual bool WantPreSeasonFriendlies(const World& w) = 0;
  // The friendlies screen in pre-season mode for the current human club.
  virtual void BookPreSeasonFriendlies(World& w) = 0;
};

// The automatic coach books no friendlies.
class AutoFriendlyDecisions : public FriendlyDecisions {
 public:
  bool WantPreSeasonFriendlies(const World&) override { return false; }
  void BookPreSeasonFriendlies(World&) override {}
};

// Run when a season starts: asked once when a human club exists and
// autoContinue is off.
void OfferPreSeasonFriendlies(World& w, FriendlyDecisions& decisions);

}  // namespace tornelio
