// Booking friendlies: dates, fees, refusals, payment and cancellation.

#include "career/friendlies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/event_codes.h"

namespace tornelio {
namespace {

// Club 0 is the human club of country 29; clubs 1..4 are of the same
// country (divisions 0, 1, 2, 4), club 5 is foreign, club 6 human too. Day 1
// is today; days 2..9 are free, day 10 is the state championship's first,
// day 12 the league's first; the rest are free.
class FriendliesTest : public ::testing::Test {
 protected:
  // Builds a 7-club world on day 1 in which every calendar day is a free friendly day, then marks
  // the exceptions below.
  void SetUp() override {
    w.gs.numclubesliga = 7;
    w.gs.currentDay = 1;
    w.gs.humanClub = 0;
    for (int d = 1; d <= kCalendarDays; ++d) {
      w.calendar[d - 1].dayNumber = d;
      // Day d falls d-1 days after 1 Jan 2011, so day 10 is 10/01/2011, the date in the pre-season
      // note.
      w.calendar[d - 1].date = MakeDate(2011, 1, 1) + d - 1;
      w.calendar[d - 1].eventCode = kEvFriendly;
    }
    // Index d-1 holds day d, so these lines set days 1, 10 and 12.
    w.calendar[0].eventCode = kEvNone;
    w.calendar[9].eventCode = kEvState;
    w.calendar[11].eventCode = kEvLeague;
    const std::vector<const char*> names = {"Tupi", "Bangu", "América", "Ceará",
                                            "Avaí", "Boca",  "Paysandu"};
    w.clubs.resize(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
      w.clubs[i].nome.assignUtf8(names[i]);
      w.clubs[i].pais = 29;
    }
    w.clubs[0].humano = 1;
    // One million is enough for any fee in the table, so only the test that lowers it meets the
    // money refusal.
    w.clubs[0].dinheiro = UnitsToMoney(1000000);
    w.clubs[1].divisao = 0;
    w.clubs[2].divisao = 1;
    w.clubs[3].divisao = 2;
    w.clubs[4].divisao = 4;
    w.clubs[5].pais = 3;
    w.clubs[6].humano = 1;
    w.clubs[6].divisao = 1;
  }

  World w{5};
};

TEST_F(FriendliesTest, FeesByDivisionAtHomeAndAway) {
  struct Case {
    int opponent;
    int level;  // for the foreign club
    std::int64_t home;
    std::int64_t away;
  };
  // The foreign club's fee depends on its level. Level 0 and level 26 give nothing, levels 1 to 10
  // give 60000 home and 20000 away, level 11 gives 80000, level 16 gives 200000 and level 25 gives
  // 300000. Same-country clubs go by division, for example division 1 (club 2) costs 150000 at
  // home and 50000 away.
  const std::vector<Case> cases = {
      {1, 0, 20000, 10000},   {2, 0, 150000, 50000},   {3, 0, 100000, 40000}, {4, 0, 15000, 10000},
      {5, 0, 0, 0},           {5, 1, 60000, 20000},    {5, 10, 60000, 20000}, {5, 11, 80000, 20000},
      {5, 16, 200000, 80000}, {5, 25, 300000, 100000}, {5, 26, 0, 0},
  };
  for (const Case& c : cases) {
    w.clubs[5].nivel = c.level;
    EXPECT_EQ(FriendlyFee(w, 0, c.opponent, true), c.home) << c.opponent << "/" << c.level;
    EXPECT_EQ(FriendlyFee(w, 0, c.opponent, false), c.away) << c.opponent << "/" << c.level;
  }
}

TEST_F(FriendliesTest, FamousClubsRefuseSmallOnes) {
  struct Case {
    int opponentReputation;
    int humanReputation;
    bool refused;
  };
  const std::vector<Case> cases = {
      {5, 2, true}, {5, 3, false}, {4, 1, true}, {4, 2, false}, {3, 0, false}};
  for (const Case& c : cases) {
    w.clubs[2].reputacao = c.opponentReputation;
    w.clubs[0].reputacao = c.humanReputation;
    const FriendlyProposal p = ProposeFriendly(w, 0, 2, 3, false);
    EXPECT_EQ(p.answer == FriendlyAnswer::kRefused, c.refused)
        << c.opponentReputation << "/" << c.humanReputation;
    if (c.refused) {
      EXPECT_EQ(p.lines.at(0), "América rejeitou o amistoso.");
    }
  }
}

TEST_F(FriendliesTest, TheFeeIsPaidAtOnceWhenBooked) {
  // The cash equals the home fee against club 2, so the booking leaves exactly 0.
  w.clubs[0].dinheiro = UnitsToMoney(150000);  // exactly the fee
  const FriendlyProposal p = ProposeFriendly(w, 0, 2, 3, true);
  ASSERT_EQ(p.answer, FriendlyAnswer::kConfirm);
  EXPECT_EQ(p.fee, 150000);
  EXPECT_EQ(p.lines, (std::vector<std::string>{
                         "O clube América quer uma cota de 150 mil",
                         "O dinheiro será descontado imediatamente. Confirmar o amistoso?"}));
  const int row = BookFriendly(w, 0, 2, 3, true);
  EXPECT_EQ(w.clubs[0].dinheiro, 0);
  const Friendly& f = w.friendlies[row];
  EXPECT_EQ(f.mandante, 0);
  EXPECT_EQ(f.visitante, 2);
  // Day 3 is calendar index 2.
  EXPECT_EQ(f.data, w.calendar[2].date);
  ASSERT_EQ(w.fixtures.size(), 1u);
  EXPECT_EQ(w.fixtures[0].competition, kEvFriendly);
  EXPECT_EQ(w.fixtures[0].homeClub, 0);
  // The friendly's fixture has round -1 instead of a league round.
  EXPECT_EQ(w.fixtures[0].round, -1);
  EXPECT_TRUE(ClubHasFriendlyOn(w, 2, 3));
  // Day numbers are used, and day 3 is booked while day 4 is not.
  EXPECT_TRUE(FriendlyBookedOn(w, 3));
  EXPECT_FALSE(FriendlyBookedOn(w, 4));
}

TEST_F(FriendliesTest, RefusalsBookNothing) {
  // One unit short of the 50000 away fee against the division-1 club.
  w.clubs[0].dinheiro = UnitsToMoney(49999);
  FriendlyProposal p = ProposeFriendly(w, 0, 2, 3, false);
  EXPECT_EQ(p.answer, FriendlyAnswer::kNoMoney);
  EXPECT_EQ(p.lines.at(0), "dinheiro insuficiente para a cota de 50 mil");

  // Club 3 books club 2 for day 3 at club 2's home.
  BookFriendly(w, 3, 2, 3, false);  // another booking takes América's date
  p = ProposeFriendly(w, 0, 2, 3, false);
  // Club 0 still has too little money, yet the date clash is what is reported.
  EXPECT_EQ(p.answer, FriendlyAnswer::kDateTaken);
  EXPECT_EQ(p.lines.at(0), "América já tem amistoso nesta data");
}

// The fee check would stop a club without cash, though nothing is charged.
TEST_F(FriendliesTest, TwoHumanClubsPlayForFree) {
  w.clubs[0].dinheiro = 0;
  // Club 6 is human, so the fee is 0 and the proposal is confirmed even with no cash.
  const FriendlyProposal p = ProposeFriendly(w, 0, 6, 3, true);
  ASSERT_EQ(p.answer, FriendlyAnswer::kConfirm);
  EXPECT_EQ(p.fee, 0);
  EXPECT_EQ(p.lines.at(0),
            "Este será um amistoso entre dois times humanos, clique em sim para que seja "
            "marcado.");
  BookFriendly(w, 0, 6, 3, true);
  EXPECT_EQ(w.clubs[0].dinheiro, 0);
}

TEST_F(FriendliesTest, DatesOfferedInTheSeasonAndInPreSeason) {
  // Club 0 plays away at club 1 on day 4.
  BookFriendly(w, 0, 1, 4, false);
  const std::vector<int> season = FriendlyDates(w, 0, false);
  EXPECT_EQ(season.front(), 2) << "today is not offered";
  EXPECT_EQ(std::count(season.begin(), season.end(), 4), 0) << "a booked day is not offered";
  EXPECT_EQ(std::count(season.begin(), season.end(), 10), 0) << "a championship day is not free";
  EXPECT_EQ(season.back(), kCalendarDays);

  const FriendlyLimit limit = FriendlyDateLimit(w, true);
  EXPECT_EQ(limit.day, 10);
  EXPECT_EQ(limit.note, "Camp. estadual se inicia em 10/01/2011");
  // In pre-season the list stops before day 10, the state championship's first day. It still
  // leaves out today and the booked day 4.
  EXPECT_EQ(FriendlyDates(w, 0, true), (std::vector<int>{2, 3, 5, 6, 7, 8, 9}));
}

TEST_F(FriendliesTest, OpponentsByNameWithoutTheClub) {
  // Club 0 (Tupi) is left out. The rest are sorted by name: América, Avaí, Bangu, Boca, Ceará,
  // Paysandu, foreign and human clubs included.
  EXPECT_EQ(FriendlyOpponents(w, 0), (std::vector<int>{2, 4, 1, 5, 3, 6}));
}

TEST_F(FriendliesTest, CancellingDetachesOnlyOpenRowsOfTheClub) {
  // With the home flag false the opponent is mandante, so club 0 is visitante in rows 0 and 1. Row
  // 2 pairs clubs 3 and 4 with 4 at home.
  BookFriendly(w, 0, 1, 3, false);
  BookFriendly(w, 0, 2, 4, false);
  BookFriendly(w, 3, 4, 3, false);
  w.friendlies[1].encerrado = 1;  // already played
  CancelClubFriendlies(w, 0);
  // An open row of the club is closed, and both sides are set to -1.
  EXPECT_EQ(w.friendlies[0].encerrado, 1);
  EXPECT_EQ(w.friendlies[0].mandante, -1);
  EXPECT_EQ(w.friendlies[0].visitante, -1);
  EXPECT_EQ(w.friendlies[1].visitante, 0) << "a played row is kept";
  EXPECT_EQ(w.friendlies[2].mandante, 4);
  // Row 2 between clubs 3 and 4 is still open on day 3, yet no booking is reported for day 3.
  EXPECT_FALSE(FriendlyBookedOn(w, 3));
}

class RecordingDecisions : public FriendlyDecisions {
 public:
  // Counts how often the question is asked.
  bool WantPreSeasonFriendlies(const World&) override {
    ++asked;
    return answer;
  }
  // Records which club is current each time the booking screen opens.
  void BookPreSeasonFriendlies(World& w) override { clubs.push_back(w.gs.humanClub); }
  bool answer = true;
  int asked = 0;
  std::vector<int> clubs;
};

TEST_F(FriendliesTest, PreSeasonOfferOpensEachHumanClubsScreen) {
  w.gs.humanClubCount = 2;
  w.gs.humanClubs[0] = 0;
  w.gs.humanClubs[1] = 6;
  RecordingDecisions yes;
  OfferPreSeasonFriendlies(w, yes);
  // The question is asked once for all human clubs. Each human club then gets the booking screen
  // in list order, and club 0 is current again afterwards.
  EXPECT_EQ(yes.asked, 1);
  EXPECT_EQ(yes.clubs, (std::vector<int>{0, 6}));
  EXPECT_EQ(w.gs.humanClub, 0);

  w.gs.autoContinue = 1;
  RecordingDecisions skipped;
  OfferPreSeasonFriendlies(w, skipped);
  // With automatic continue on, the question is never asked.
  EXPECT_EQ(skipped.asked, 0);
}

}  // namespace
}  // namespace tornelio
