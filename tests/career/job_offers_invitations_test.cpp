/*
 * Tests the invitations that other clubs send a human coach in mid-season and at season end. Each
 * case builds a fresh career world, makes one club human, sets the board, season and round, and
 * runs the offer routine with CountInvitations. That stub records the first club on each
 * invitation screen and always declines, so every test can also check that the coach stays where
 * he was. The season-end tests add a second league country and rerun over many seeds, because the
 * inviting club is picked at random.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "career/job_offers.h"
#include "coach_test_world.h"

namespace tornelio {
namespace {

class CountInvitations : public CareerDecisions {
 public:
  // Only slot 0 is recorded, which is enough to count screens and check the inviting club.
  // Returning -1 declines, so the coach keeps his club.
  int ChooseInvitation(int, const std::array<int, kInvitationSlots>& clubs) override {
    shown.push_back(clubs[0]);
    return -1;
  }
  bool ConfirmResignation(int) override { return false; }
  std::vector<int> shown;
};

// One row of the mid-season table: where the human club stands, the board's confidence and the
// calendar position, plus whether the coach may still be invited and whether a screen is expected.
struct InvitationCase {
  const char* name;
  int division;  // of the human club, placed `place`
  int place;
  int board;
  int season, turn, round;
  bool invitable;
  bool invited;
};

// Two divisions of 20 in one country; the human club leads its division.
TEST(MidSeasonInvitations, ContentBoardNearTheTopOnEvenRoundsOfTheSecondHalf) {
  // Read together, the rows require a place of 4 or better, a board above 80, an even round other
  // than 18, the second turn, a season after the first, an invitable coach and, for a
  // first-division club, another league country.
  const std::vector<InvitationCase> cases = {
      {"2nd division leader", 2, 1, 90, 2, 2, 4, true, true},
      {"4th of the 2nd division", 2, 4, 81, 2, 2, 16, true, true},
      {"5th is too low", 2, 5, 90, 2, 2, 4, true, false},
      {"board of 80 is not enough", 2, 1, 80, 2, 2, 4, true, false},
      {"odd round", 2, 1, 90, 2, 2, 5, true, false},
      {"round 18", 2, 1, 90, 2, 2, 18, true, false},
      {"first half", 2, 1, 90, 2, 1, 4, true, false},
      {"first season", 2, 1, 90, 1, 2, 4, true, false},
      {"already invited this season", 2, 1, 90, 2, 2, 4, false, false},
      {"1st division needs another league country", 1, 1, 90, 2, 2, 4, true, false},
  };
  for (const InvitationCase& c : cases) {
    World w = test::MakeCareerWorld(2, 2, 20);
    // Maps a division and place to the club index in a world of 20-club divisions. For example,
    // division 2 place 4 gives 1*20+3 = 23.
    const int club = (c.division - 1) * 20 + c.place - 1;
    test::MakeHuman(w, club);
    w.coaches[club].convidavel = c.invitable;
    w.clubs[club].confiancadiretoria = c.board;
    w.gs.temporada = c.season;
    w.gs.leagueTurn = c.turn;
    w.gs.leagueRound = c.round;
    CountInvitations answers;
    MidSeasonInvitations(w, answers);
    ASSERT_EQ(answers.shown.size(), c.invited ? 1u : 0u) << c.name;
    if (!c.invited) continue;
    const Club& inviting = w.clubs[answers.shown[0]];
    // A second-division leader is invited by a first-division club placed between 5th and 19th.
    EXPECT_EQ(inviting.divisao, 1) << c.name;
    EXPECT_GE(inviting.compPosition[kEvLeague], 5) << c.name;
    EXPECT_LE(inviting.compPosition[kEvLeague], 19) << c.name;
    // Showing the screen clears the flag, so the coach is invited at most once per season.
    EXPECT_FALSE(w.coaches[club].convidavel) << c.name;
    EXPECT_EQ(w.coaches[club].clube, club) << c.name;  // rejected
  }
}

}  // namespace
}  // namespace tornelio

namespace tornelio {
namespace {

// Brasil with four divisions of 20 and a second league country with ten
// first-division clubs; the human club is `place` of the first division.
World SeasonEndWorld(int place) {
  // Two countries with four divisions of 20 give clubs 0..159. The foreign clubs below are
  // appended after them.
  World w = test::MakeCareerWorld(2, 4, 20);
  CountryLeague abroad{};
  abroad.countryCode = test::kOtherCountry;
  abroad.divisionCount = 1;
  // Every standings slot starts at -1, so only the ten places filled below hold clubs.
  for (auto& row : abroad.standings)
    std::fill(std::begin(row), std::end(row), -1);
  for (int p = 1; p <= 10; ++p) {
    Club c{};
    c.pais = test::kOtherCountry;
    c.divisao = 1;
    c.compPosition[kEvLeague] = p;
    // Each foreign club's index is its position in w.clubs before the push, so standings row 0
    // lists clubs 160..169 in place order.
    abroad.standings[0][p - 1] = static_cast<int>(w.clubs.size());
    w.clubs.push_back(c);
  }
  w.countryLeagues.push_back(abroad);
  // Raised so the league club count includes the appended foreign clubs.
  w.gs.numclubesliga = static_cast<int>(w.clubs.size());
  // The human club is place-1 because the first division occupies indices 0..19 in place order.
  test::MakeHuman(w, place - 1);
  w.clubs[place - 1].confiancadiretoria = 90;
  return w;
}

TEST(SeasonEndOffers, SuccessfulCoachIsInvitedAbroadAndAtHome) {
  bool abroadSeen = false;
  // Twenty seeds are tried because the inviting club is random. The final check needs at least one
  // seed to draw a foreign club.
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    World w = SeasonEndWorld(3);
    w.rng.reseed(seed);
    CountInvitations answers;
    SeasonEndOffers(w, answers);
    ASSERT_EQ(answers.shown.size(), 1u) << seed;  // the fourth division always has a club
    const Club& first = w.clubs[answers.shown[0]];
    if (first.pais == test::kOtherCountry) {
      abroadSeen = true;
      EXPECT_LE(first.compPosition[kEvLeague], 10);
    } else {
      EXPECT_EQ(first.divisao, 4) << seed;
      EXPECT_GE(first.compPosition[kEvLeague], 4) << seed;
      EXPECT_LE(first.compPosition[kEvLeague], 14) << seed;
    }
  }
  EXPECT_TRUE(abroadSeen);
}

TEST(SeasonEndOffers, NothingBelowTenthOrInTheTenClubFormat) {
  World low = SeasonEndWorld(11);
  // The same recorder is used for both worlds, so an empty list shows that neither the 11th-placed
  // coach nor the formato 4 world got a screen.
  CountInvitations answers;
  SeasonEndOffers(low, answers);
  World ten = SeasonEndWorld(1);
  ten.gs.formato = 4;
  SeasonEndOffers(ten, answers);
  EXPECT_TRUE(answers.shown.empty());
}

}  // namespace
}  // namespace tornelio
