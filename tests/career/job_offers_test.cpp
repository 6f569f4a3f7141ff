/*
 * Tests the offers made to a sacked human coach, the invitation screen, the swap when a coach
 * takes a new club, queued job-offer rows and offers to the unemployed. SackedHumanWorld builds
 * four divisions of ten, drops the board's confidence at club 4 and runs SackCoaches, so coach 4
 * starts every test without a club. Offered slots are read back from w.invitationSlots, where -1
 * marks an empty slot. TakeSlot accepts a fixed slot and records every screen it was shown.
 */
#include "career/job_offers.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "career/coach_market.h"
#include "coach_test_world.h"

namespace tornelio {
namespace {

// Takes the invitation of a fixed slot and records what it was shown.
class TakeSlot : public CareerDecisions {
 public:
  explicit TakeSlot(int slot) : slot_(slot) {}
  // Copies the whole slot array for each screen, so tests can check both the club in slot 0 and
  // the empty slots after it.
  int ChooseInvitation(int, const std::array<int, kInvitationSlots>& clubs) override {
    shown.push_back(clubs);
    return slot_;
  }
  bool ConfirmResignation(int) override { return false; }

  std::vector<std::array<int, kInvitationSlots>> shown;

 private:
  int slot_;
};

// Four divisions of ten; the human coach of club 4 (5th) is sacked.
constexpr int kHuman = 4;

World SackedHumanWorld() {
  World w = test::MakeCareerWorld(4, 4, 10);
  test::MakeHuman(w, kHuman);
  // A confidence of 2 makes SackCoaches free the coach. Each test then asserts or relies on coach
  // 4 having club -1.
  w.clubs[kHuman].confiancadiretoria = 2;
  SackCoaches(w);
  return w;
}

std::vector<int> Offered(const World& w) {
  std::vector<int> clubs;
  for (int c : w.invitationSlots)
    if (c >= 0) clubs.push_back(c);
  return clubs;
}

TEST(OffersForUnemployed, SackedCoachIsOfferedBottomClubsButNotHisOldOne) {
  // Thirty seeds cover the random choice. Each run checks for 1 to 4 distinct clubs, none of them
  // his old club and each placed 4th or lower.
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    World w = SackedHumanWorld();
    w.rng.reseed(seed);
    ASSERT_EQ(w.coaches[kHuman].clube, -1);
    const int count = OffersForUnemployed(w, kHuman);
    const std::vector<int> clubs = Offered(w);
    ASSERT_EQ(static_cast<int>(clubs.size()), count);
    EXPECT_GE(count, 1) << seed;
    EXPECT_LE(count, 4) << seed;
    EXPECT_EQ(std::set<int>(clubs.begin(), clubs.end()).size(), clubs.size()) << seed;
    for (int club : clubs) {
      EXPECT_NE(club, kHuman) << seed;
      EXPECT_GE(w.clubs[club].compPosition[kEvLeague], 4) << seed;
      EXPECT_LE(w.clubs[club].divisao, 2) << seed;  // his own division or the one below
    }
  }
}

TEST(OffersForUnemployed, StateChampionshipDaysOfferOnlyClubsPlayingIt) {
  World w = SackedHumanWorld();
  w.gs.phase = kEvState;
  // Only state 25 is marked as played, with one group, and only club 7 is put in it. So during the
  // state phase club 7 is the single offer, and slot 1 stays -1.
  w.states[25].disputado = 1;
  w.states[25].numgrupos = 1;
  w.clubs[7].divisaoestadual = 1;
  EXPECT_EQ(OffersForUnemployed(w, kHuman), 1);
  EXPECT_EQ(w.invitationSlots[0], 7);
  EXPECT_EQ(w.invitationSlots[1], -1);
}

TEST(OffersForUnemployed, StopsWhenEveryPlaceIsExcluded) {
  World w = SackedHumanWorld();
  // No club has a state division, so every candidate is excluded and no offer is made.
  w.gs.phase = kEvState;  // no club plays a state championship
  EXPECT_EQ(OffersForUnemployed(w, kHuman), 0);
}

TEST(PresentInvitations, TakingAClubAfterTheSacking) {
  World w = SackedHumanWorld();
  w.invitationSlots = {5, 8, -1, -1};
  w.coaches[kHuman].convidavel = 1;
  TakeSlot take(1);
  // Slot 1 holds club 8. The screen still showed club 5 first.
  EXPECT_EQ(PresentInvitations(w, kHuman, take), 8);
  EXPECT_EQ(take.shown.at(0)[0], 5);
  EXPECT_EQ(w.clubs[8].tecnico, kHuman);
  EXPECT_TRUE(w.clubs[8].humano);
  // Coach 8 started at club 8. Taking the job leaves him with club -1.
  EXPECT_EQ(w.coaches[8].clube, -1);  // the club's coach is free now
  EXPECT_FALSE(w.coaches[kHuman].convidavel);
  // The slots are cleared after the screen is answered.
  EXPECT_EQ(w.invitationSlots[0], -1);
  ASSERT_FALSE(w.emails.empty());
  EXPECT_EQ(w.emails.back().clube, 8);
}

TEST(PresentInvitations, RejectingOrAForeignClubChangesNothing) {
  World w = SackedHumanWorld();
  w.invitationSlots = {5, -1, -1, -1};
  w.coaches[kHuman].convidavel = 1;
  AutoCareerDecisions automatic;
  // The automatic decisions decline, and the coach stays unemployed.
  EXPECT_EQ(PresentInvitations(w, kHuman, automatic), -1);
  EXPECT_EQ(w.coaches[kHuman].clube, -1);
  EXPECT_FALSE(w.coaches[kHuman].convidavel);  // shown, so no longer invitable

  w.coaches[kHuman].convidavel = 1;
  w.clubs[6].pais = test::kOtherCountry;
  w.invitationSlots = {6, -1, -1, -1};
  TakeSlot take(0);
  // A foreign club in the only slot skips the screen entirely. That is why the invitable flag,
  // cleared after a real screen, stays set here.
  EXPECT_EQ(PresentInvitations(w, kHuman, take), -1);
  EXPECT_TRUE(take.shown.empty());
  EXPECT_TRUE(w.coaches[kHuman].convidavel);
}

TEST(TakeNewClub, EmployedCoachSwapsWithTheNewClubsCoach) {
  World w = test::MakeCareerWorld(4, 2, 10);
  test::MakeHuman(w, 12);
  // In four divisions of ten, club 12 is in division 2 and club 3 in division 1. The two coaches
  // trade clubs, and the human flag and human-club list follow the coach.
  TakeNewClub(w, 12, 3);
  EXPECT_EQ(w.clubs[3].tecnico, 12);
  EXPECT_EQ(w.clubs[12].tecnico, 3);
  EXPECT_TRUE(w.clubs[3].humano);
  EXPECT_FALSE(w.clubs[12].humano);
  EXPECT_EQ(w.gs.humanClubs[0], 3);
  EXPECT_EQ(w.coaches[12].clubeanterior, 12);
  EXPECT_EQ(InvitationChoice(w, 3), "Clube 3 (Brasil) - 1ª divisão");
  w.clubs[4].divisao = 0;
  // Division 0 has its own label instead of a numbered division.
  EXPECT_EQ(InvitationChoice(w, 4), "Clube 4 (Brasil) - Divisão regional");
}

TEST(PresentJobOffers, EachRowOpensTheScreenWithOneClub) {
  World w = SackedHumanWorld();
  w.jobOffers = {{kHuman, 9}};
  TakeSlot take(0);
  PresentJobOffers(w, take);
  ASSERT_EQ(take.shown.size(), 1u);
  // A job-offer row fills only slot 0, so slot 1 stays -1.
  EXPECT_EQ(take.shown[0][0], 9);
  EXPECT_EQ(take.shown[0][1], -1);
  EXPECT_EQ(w.clubs[9].tecnico, kHuman);
  // Each row is removed once its screen is shown.
  EXPECT_TRUE(w.jobOffers.empty());
}

TEST(OfferJobsToUnemployed, NothingInAutomaticContinueMode) {
  World w = SackedHumanWorld();
  w.gs.autoContinue = 1;
  TakeSlot take(0);
  // With automatic continue on, ten calls show nothing.
  for (int round = 0; round < 10; ++round)
    OfferJobsToUnemployed(w, take);
  EXPECT_TRUE(take.shown.empty());
  w.gs.autoContinue = 0;
  // The loop stops at the first call that shows a screen. Because TakeSlot(0) accepts it, the
  // coach then has a club.
  for (int round = 0; round < 10 && take.shown.empty(); ++round)
    OfferJobsToUnemployed(w, take);
  ASSERT_FALSE(take.shown.empty());
  EXPECT_GE(w.coaches[kHuman].clube, 0);
}

}  // namespace
}  // namespace tornelio
