/*
 * Tests how match settlement, the season reset, the season-start payments and the finance
 * statement move money between a club's cash and its account ledger. SettlementTest builds a
 * three-club world in which only the first two clubs have account rows, gives them equal cash and
 * different wage bills, and wraps SettleMatchFinances in Settle. A parameterized suite varies the
 * competition and the day to check who takes the receipts and whether wages are paid. Further
 * tests cover loan interest, negative wage bills, the int32 ceiling on ledgers and national teams.
 * The season tests check ResetSeasonAccounts, StartSeasonFinances and BuildFinanceStatement
 * against fixed numbers.
 */
#include "club/finances.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "club/finances_screen.h"
#include "club_world.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

using test::CashOf;

// Club indexes into the world of three; kNationalTeam is index 2, which lies past both
// numclubesliga and the two account rows made in SetUp.
constexpr int kHome = 0;
constexpr int kAway = 1;
constexpr int kNationalTeam = 2;
constexpr std::int64_t kStartCash = 1'000'000;
constexpr int kHomeWages = 10'000;
constexpr int kAwayWages = 20'000;

class SettlementTest : public testing::Test {
 protected:
  void SetUp() override {
    w.gs.numclubesliga = 2;  // the third club is a national team
    // Only two account rows, so the club at index 2 has none;
    // LeavesNationalTeamsWithoutAccountsAlone depends on this.
    w.clubAccounts.resize(2);
    for (int club : {kHome, kAway})
      test::SetCash(w, club, kStartCash);
    // The two wage bills differ, so each assertion shows whose wages were charged.
    w.clubAccounts[kHome].wagebill = kHomeWages;
    w.clubAccounts[kAway].wagebill = kAwayWages;
  }

  // The home and away defaults let most tests give only the competition and the receipts; the
  // brace list is passed in home, away, competition, receipts order.
  void Settle(int competition, std::int64_t receipts, int home = kHome, int away = kAway) {
    SettleMatchFinances(w, {home, away, competition, receipts});
  }

  // The member initializer runs before SetUp, so SetUp always finds three clubs to configure.
  World w = test::MakeClubWorld(3);
};

// One settlement scenario: the competition, the date and day passed to SetToday, the ticket money
// each side should book, and whether wages are due that day.
struct SettlementCase {
  const char* name;
  int competition;
  Date date;
  int day;
  std::int64_t homeTickets;
  std::int64_t awayTickets;
  bool paysWages;
};

// GoogleTest calls this overload to name the parameter in test output, so a failure reads
// "CupSunday" and not a byte dump.
void PrintTo(const SettlementCase& c, std::ostream* out) {
  *out << c.name;
}

class SettlementCaseTest : public SettlementTest,
                           public testing::WithParamInterface<SettlementCase> {};

TEST_P(SettlementCaseTest, PaysWagesAndReceiptsOfTheDay) {
  const SettlementCase& c = GetParam();
  test::SetToday(w, c.date, c.day);
  // The receipts are odd on purpose: in the cup cases each side gets 10'001 / 2 = 5'000, and the
  // leftover unit goes to neither club.
  Settle(c.competition, 10'001);
  const std::int64_t homeWages = c.paysWages ? kHomeWages : 0;
  const std::int64_t awayWages = c.paysWages ? kAwayWages : 0;
  EXPECT_EQ(w.clubAccounts[kHome].tickets, c.homeTickets);
  EXPECT_EQ(w.clubAccounts[kAway].tickets, c.awayTickets);
  EXPECT_EQ(w.clubAccounts[kHome].salaries, homeWages);
  EXPECT_EQ(w.clubAccounts[kAway].salaries, awayWages);
  // Cash must move by the same amounts as the ledger fields, so a ledger-only update would fail
  // here.
  EXPECT_EQ(CashOf(w, kHome), kStartCash + c.homeTickets - homeWages);
  EXPECT_EQ(CashOf(w, kAway), kStartCash + c.awayTickets - awayWages);
}

// League and state games on a Sunday pay wages, and a league game on a Wednesday does not. Cup
// receipts are split evenly and no wages are paid. Friendlies pay wages on day 9 but not on day
// 10, whatever the weekday. Continental and super cup games give all receipts to the home side. A
// World Cup game books nothing.
INSTANTIATE_TEST_SUITE_P(
    Days, SettlementCaseTest,
    testing::Values(
        SettlementCase{"LeagueSunday", kEvLeague, test::ASunday(), 50, 10'001, 0, true},
        SettlementCase{"LeagueWednesday", kEvLeague, test::AWednesday(), 50, 10'001, 0, false},
        SettlementCase{"StateSunday", kEvState, test::ASunday(), 50, 10'001, 0, true},
        SettlementCase{"CupWednesdayOnly", kEvCup, test::AWednesday(), 50, 5'000, 5'000, false},
        SettlementCase{"CupSunday", kEvCup, test::ASunday(), 50, 5'000, 5'000, false},
        SettlementCase{"PreSeasonFriendly", kEvFriendly, test::AWednesday(), 9, 10'001, 0, true},
        SettlementCase{"LateFriendly", kEvFriendly, test::ASunday(), 10, 10'001, 0, false},
        SettlementCase{"Continental", kEvCont1, test::ASunday(), 50, 10'001, 0, false},
        SettlementCase{"SuperCup", kEvSuperCup, test::ASunday(), 50, 10'001, 0, false},
        SettlementCase{"WorldCup", kEvWorldCup, test::ASunday(), 50, 0, 0, false}));

// The first Settle runs on the world's default date. The stadium tests show that date is
// test::ASunday(), so this counts as a league Sunday.
TEST_F(SettlementTest, ChargesTheLastWeeksInterestOnLeagueSundaysOnly) {
  w.clubAccounts[kHome].bankloan = 1'000'000;
  Settle(kEvLeague, 0);
  // 3% of the 1'000'000 loan: 1'000'000 * 3 / 100 = 30'000 for the week.
  EXPECT_EQ(w.clubAccounts[kHome].interest, 30'000);
  EXPECT_EQ(CashOf(w, kHome), kStartCash - kHomeWages - 30'000);
  // The away club has no loan, so it is charged no interest.
  EXPECT_EQ(w.clubAccounts[kAway].interest, 0);

  // On a Wednesday neither interest nor wages are taken, so the cash stays where the first Sunday
  // left it.
  test::SetToday(w, test::AWednesday());
  Settle(kEvLeague, 0);
  EXPECT_EQ(CashOf(w, kHome), kStartCash - kHomeWages - 30'000);

  // A second Sunday charges again: cash falls by two rounds of wages and interest, but the
  // interest field holds only the latest charge.
  test::SetToday(w, test::ASunday() + 7);
  Settle(kEvLeague, 0);
  EXPECT_EQ(w.clubAccounts[kHome].interest, 30'000) << "the last charge, not a season sum";
  EXPECT_EQ(CashOf(w, kHome), kStartCash - 2 * (kHomeWages + 30'000));
}

// A negative wage bill still lowers cash by its magnitude, while the salaries ledger keeps the
// signed value.
TEST_F(SettlementTest, PaysANegativeWageBillByItsSize) {
  w.clubAccounts[kHome].wagebill = -kHomeWages;
  Settle(kEvLeague, 0);
  EXPECT_EQ(CashOf(w, kHome), kStartCash - kHomeWages);
  EXPECT_EQ(w.clubAccounts[kHome].salaries, -kHomeWages);
}

// The tickets ledger stops at the int32 maximum instead of wrapping, while cash still receives the
// full 1'000.
TEST_F(SettlementTest, StopsTheAccountsAtTheInt32Limit) {
  w.clubAccounts[kHome].tickets = std::numeric_limits<int32>::max() - 10;
  Settle(kEvLeague, 1'000);
  EXPECT_EQ(w.clubAccounts[kHome].tickets, std::numeric_limits<int32>::max());
  EXPECT_EQ(CashOf(w, kHome), kStartCash - kHomeWages + 1'000);
}

// The national team at index 2 plays at home in a friendly: its cash stays 0 and the visiting club
// books no tickets.
TEST_F(SettlementTest, LeavesNationalTeamsWithoutAccountsAlone) {
  test::SetCash(w, kNationalTeam, 0);
  Settle(kEvFriendly, 8'000, kNationalTeam, kHome);
  EXPECT_EQ(CashOf(w, kNationalTeam), 0);
  EXPECT_EQ(w.clubAccounts[kHome].tickets, 0);
}

// Five clubs, with no settlement set-up; each test seeds what it needs.
class SeasonStartTest : public testing::Test {
 protected:
  World w = test::MakeClubWorld(5);
};

TEST_F(SeasonStartTest, ResetKeepsTheLoanRecountsWagesAndRaisesConfidence) {
  ClubAccount& a = w.clubAccounts[0];
  // Every field gets a distinct non-zero value, so the byte comparison below catches any field the
  // reset misses. Only the ninth field (the loan, 1'500'000) should survive.
  a = {1, 2, 3, 4, 5, 6, 7, 8, 1'500'000, 10, 11, 12, 13, 14};
  // The two players' wages add up to the recounted second field: 4'000 + 6'000 = 10'000.
  test::AddPlayer(w, 0, 4'000);
  test::AddPlayer(w, 0, 6'000);
  w.clubs[0].confiancadiretoria = 50;
  w.clubs[0].confiancatorcida = 95;
  ResetSeasonAccounts(w);
  const ClubAccount expected{0, 10'000, 0, 0, 0, 0, 0, 0, 1'500'000, 0, 0, 0, 0, 0};
  // A whole-object byte comparison, so a newly added field that is not reset also fails the test.
  EXPECT_EQ(std::memcmp(&a, &expected, sizeof a), 0);
  // Board confidence goes from 50 to 80 while fan confidence stays at 95.
  EXPECT_EQ(w.clubs[0].confiancadiretoria, 80);
  EXPECT_EQ(w.clubs[0].confiancatorcida, 95);
}

// Every club is human, one per division 0 to 4. Sponsorship is added on top of the -100 balance
// rather than replacing it, and division 0 receives nothing.
TEST_F(SeasonStartTest, PaysSponsorshipToHumanClubsByDivision) {
  const std::int64_t sponsorship[] = {0, 3'000'000, 1'500'000, 1'000'000, 800'000};
  for (int club = 0; club < 5; ++club) {
    w.clubs[club].humano = 1;
    w.clubs[club].divisao = club;
    test::SetCash(w, club, -100);
  }
  StartSeasonFinances(w);
  for (int club = 0; club < 5; ++club) {
    EXPECT_EQ(CashOf(w, club), sponsorship[club] - 100) << "division " << club;
    EXPECT_EQ(w.clubAccounts[club].sponsorship, sponsorship[club]);
  }
}

// The half-open range of cash a computer club may hold after season start, for one division with
// state championships on or off.
struct FreshCashCase {
  int division;
  bool states;
  std::int64_t low;
  std::int64_t high;  // exclusive
};

void PrintTo(const FreshCashCase& c, std::ostream* out) {
  *out << "division " << c.division << (c.states ? " with" : " without") << " states";
}

class FreshCashTest : public testing::TestWithParam<FreshCashCase> {};

// Every club starts at -5'000'000. Any result inside the range therefore shows the cash was
// replaced, not topped up.
TEST_P(FreshCashTest, ReplacesAComputerClubsCash) {
  const FreshCashCase& c = GetParam();
  World w = test::MakeClubWorld(40);
  w.gs.stateChampsEnabled = c.states;
  for (Club& club : w.clubs) {
    club.divisao = c.division;
    club.dinheiro = UnitsToMoney(-5'000'000);
  }
  StartSeasonFinances(w);
  // The trackers start at the opposite ends of the range, so the first club moves both of them.
  std::int64_t lowest = c.high;
  std::int64_t highest = c.low;
  for (int club = 0; club < 40; ++club) {
    lowest = std::min(lowest, CashOf(w, club));
    highest = std::max(highest, CashOf(w, club));
    EXPECT_EQ(w.clubAccounts[club].sponsorship, 0);
  }
  EXPECT_GE(lowest, c.low);
  EXPECT_LT(highest, c.high);
  // Forty clubs that all landed on the same value would mean no random part was drawn.
  EXPECT_LT(lowest, highest) << "a random part";
}

// Enabling state championships raises every division's range. Division 0 is checked only with
// states on, at 200'000 to 400'000.
INSTANTIATE_TEST_SUITE_P(Divisions, FreshCashTest,
                         testing::Values(FreshCashCase{1, false, 10'000'000, 11'000'000},
                                         FreshCashCase{1, true, 12'000'000, 13'000'000},
                                         FreshCashCase{2, false, 5'000'000, 6'000'000},
                                         FreshCashCase{2, true, 9'000'000, 10'000'000},
                                         FreshCashCase{3, false, 2'000'000, 3'000'000},
                                         FreshCashCase{3, true, 4'000'000, 5'000'000},
                                         FreshCashCase{4, false, 500'000, 1'000'000},
                                         FreshCashCase{4, true, 1'000'000, 1'500'000},
                                         FreshCashCase{0, true, 200'000, 400'000}));

TEST(FinanceStatement, SumsIncomeAndExpensesAndShowsInterestOnlyWithALoan) {
  World w = test::MakeClubWorld(1);
  test::SetCash(w, 0, -42);
  ClubAccount& a = w.clubAccounts[0];
  // Income subtotal from fields 5, 7, 10 and 12: 100 + 20 + 5 + 7 = 132. Expenses from fields 8,
  // 6, 3 and 14: 1'000 + 50 + 300 + 2 = 1'352. Balance: 132 - 1'352 = -1'220, shown as "$-1 220".
  a = {0, 9'000, 300, 0, 100, 50, 20, 1'000, 0, 5, 0, 7, 0, 2};
  FinanceStatement s = BuildFinanceStatement(w, 0);
  ASSERT_EQ(s.income.size(), 6u);
  EXPECT_EQ(s.income.back().label, "Sub-total:");
  EXPECT_EQ(s.income.back().amount, 100 + 20 + 5 + 7);
  ASSERT_EQ(s.expenses.size(), 7u);
  EXPECT_EQ(s.expenses.back().amount, 1'000 + 50 + 300 + 2);
  EXPECT_EQ(s.balance.text(), "$-1 220");
  // With no loan the statement leaves out the weekly interest entirely instead of showing zero.
  EXPECT_FALSE(s.weeklyInterest.has_value());
  EXPECT_EQ(s.weeklyWages.text(), "$9 000");
  // The statement's cash is the club's balance set above, not anything derived from the ledger.
  EXPECT_EQ(s.cash.amount, -42);

  // A loan adds "Empréstimo" as the fourth income row and counts in the subtotal (132 +
  // 1'000'000). Interest becomes 3% of it, shown as $30 000.
  a.bankloan = 1'000'000;
  s = BuildFinanceStatement(w, 0);
  ASSERT_TRUE(s.weeklyInterest.has_value());
  EXPECT_EQ(s.weeklyInterest->text(), "$30 000");
  EXPECT_EQ(s.income[3].label, "Empréstimo");
  EXPECT_EQ(s.income.back().amount, 132 + 1'000'000);
}

}  // namespace
}  // namespace tornelio
