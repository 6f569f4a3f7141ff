#pragma once
// Job offers to human coaches: the clubs that invite an unemployed coach
// after a round, the invitation screen's rows and taking a new club.

#include <string>
#include <vector>

#include "career/career_decisions.h"
#include "world/world.h"

namespace tornelio {

inline constexpr std::string_view kInvitationTitle = "Convite para ser técnico";
inline constexpr std::string_view kInvitationQuestion =
    "Os clubes abaixo lhe convidaram para ser técnico, deseja aceitar algum convite?";

// One choice of the invitation screen: club name + " (" + country + ") - " +
// the division ("1ª divisão" .. or "Divisão regional").
std::string InvitationChoice(const World& w, int club);

// InvitationSlots take the first four clubs; the others become -1.
void FillInvitationSlots(World& w, const std::vector<int>& clubs);

// Whether any state championship is played.
bool StateChampionshipsPlayed(const World& w);

// Fills InvitationSlots with the clubs that invite an unemployed human
// coach this round (slots left empty: -1). Returns the number of offers.
int OffersForUnemployed(World& w, int coach);

// "Assumir time": the human coach takes `club`; an employed coach swaps
// clubs with the club's coach. The board welcomes him by e-mail.
void TakeNewClub(World& w, int coach, int club);

// Shows the filled InvitationSlots to the coach (when the first offer's club
// plays in a league country): clears `convidavel`, asks the decision and
// takes the chosen club. Returns the club taken, -1 when none.
int PresentInvitations(World& w, int coach, CareerDecisions& decisions);

// After each round, outside automatic-continue mode and with probability
// 2/3: offers to every human coach without a club.
void OfferJobsToUnemployed(World& w, CareerDecisions& decisions);

// From the second season on, on the even league rounds 4 to 16 of the
// second half: a human coach whose board is content and whose club is near
// the top may be invited by a bigger club.
void MidSeasonInvitations(World& w, CareerDecisions& decisions);

// At the end of a season of divisions of 20: a successful first-division
// coach may be invited abroad and, in a Brazilian league of four divisions,
// by clubs of his own country.
void SeasonEndOffers(World& w, CareerDecisions& decisions);

// Each JobOffers row fills slot 1 and opens the invitation screen; the list
// is emptied.
void PresentJobOffers(World& w, CareerDecisions& decisions);

}  // namespace tornelio
