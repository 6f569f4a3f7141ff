/*
 * Tests stadium expansion end to end. It covers the per-season capacity ceilings, per-seat prices
 * and parsing of the typed seat count. StadiumBudget turns a request into a quote,
 * StartStadiumWorks charges that quote and appends a works row, and CompleteStadiumWorks later
 * adds the seats when the club's turn comes after the completion date. StadiumTest gives club 0 a
 * named stadium in division 3 with fixed capacities and reference ticket prices, which the quote,
 * price and screen-text tests all read.
 */
#include "club/stadium.h"

#include <gtest/gtest.h>

#include "club/stadium_works.h"
#include "club_world.h"

namespace tornelio {
namespace {

using test::CashOf;
using Status = StadiumQuote::Status;

// The season number and the four sector ceilings expected for it.
struct CeilingCase {
  int temporada;
  SectorSeats seats;
};

void PrintTo(const CeilingCase& c, std::ostream* out) {
  *out << "season " << c.temporada;
}

class CeilingTest : public testing::TestWithParam<CeilingCase> {};

TEST_P(CeilingTest, GrowsWithTheSeasons) {
  EXPECT_EQ(CapacityCeilings(GetParam().temporada), GetParam().seats);
}

// The ceilings step up at seasons 2, 6, 10 and 20, and each band is checked at both ends.
INSTANTIATE_TEST_SUITE_P(Seasons, CeilingTest,
                         testing::Values(CeilingCase{0, {18'000, 80'000, 9'000, 500}},
                                         CeilingCase{1, {18'000, 80'000, 9'000, 500}},
                                         CeilingCase{2, {20'000, 100'000, 10'000, 500}},
                                         CeilingCase{5, {20'000, 100'000, 10'000, 500}},
                                         CeilingCase{6, {22'000, 110'000, 10'000, 600}},
                                         CeilingCase{9, {22'000, 110'000, 10'000, 600}},
                                         CeilingCase{10, {25'000, 120'000, 10'000, 700}},
                                         CeilingCase{19, {25'000, 120'000, 10'000, 700}},
                                         CeilingCase{20, {30'000, 125'000, 10'000, 800}},
                                         CeilingCase{45, {30'000, 125'000, 10'000, 800}}));

// One priced request: sector, seats added, capacity, division and the expected total.
struct SeatCostCase {
  int sector;
  int seats;
  int capacity;
  int division;
  std::int64_t cost;
};

void PrintTo(const SeatCostCase& c, std::ostream* out) {
  *out << "sector " << c.sector << ", " << c.seats << " seats of " << c.capacity << ", division "
       << c.division;
}

class SeatCostTest : public testing::TestWithParam<SeatCostCase> {};

TEST_P(SeatCostTest, PricesEverySeatByTheCapacityAfterTheWorks) {
  const SeatCostCase& c = GetParam();
  EXPECT_EQ(SeatCost(c.sector, c.seats, c.capacity, c.division), c.cost);
}

// The per-seat price jumps at capacity thresholds. In sector G, 9'899 gives 5'000 / 100 = 50 a
// seat and 9'900 gives 75. In sector A, 79'998 gives 250 and 79'999 gives 300. In division 1, G at
// 29'000 costs nothing. The division also changes the price: the G cases at 10'000 and 13'000 give
// 112 and 75.
INSTANTIATE_TEST_SUITE_P(
    Sectors, SeatCostTest,
    testing::Values(
        SeatCostCase{kSectorG, 100, 9'899, 0, 5'000}, SeatCostCase{kSectorG, 100, 9'900, 0, 7'500},
        SeatCostCase{kSectorG, 1'000, 28'999, 0, 200'000},
        SeatCostCase{kSectorG, 1'000, 29'000, 1, 0}, SeatCostCase{kSectorA, 1, 79'998, 0, 250},
        SeatCostCase{kSectorA, 1, 79'999, 0, 300}, SeatCostCase{kSectorC, 10, 9'000, 2, 4'500},
        SeatCostCase{kSectorCm, 100, 250, 3, 225'000}, SeatCostCase{kSectorCm, 1, 398, 1, 6'000},
        SeatCostCase{kSectorCm, 1, 399, 0, 2'000},
        SeatCostCase{kSectorG, 1, 10'000, 3, 112},  // 112.5, halves to even
        SeatCostCase{kSectorG, 1, 13'000, 4, 75}));

// The raw text of the seat field and the count it should yield.
struct FieldCase {
  const char* field;
  int seats;
};

void PrintTo(const FieldCase& c, std::ostream* out) {
  *out << "'" << c.field << "'";
}

class SeatFieldTest : public testing::TestWithParam<FieldCase> {};

TEST_P(SeatFieldTest, CountsOnlyWholeNumbersAboveZero) {
  EXPECT_EQ(ParseSeatRequest(GetParam().field), GetParam().seats);
}

// Anything other than a positive whole number that fits, including an empty field, a sign, a
// decimal, trailing letters or an over-long number, yields 0.
INSTANTIATE_TEST_SUITE_P(Fields, SeatFieldTest,
                         testing::Values(FieldCase{"", 0}, FieldCase{"abc", 0}, FieldCase{"-5", 0},
                                         FieldCase{"0", 0}, FieldCase{"12a", 0},
                                         FieldCase{"1.5", 0}, FieldCase{"99999999999", 0},
                                         FieldCase{"1500", 1'500}));

class StadiumTest : public testing::Test {
 protected:
  // The capacities add up to 38'250 for the title test, and division 3 selects ticketPrices[3] as
  // the reference prices.
  void SetUp() override {
    Club& c = w.clubs[0];
    c.estadio.assignUtf8("Estádio Municipal");
    const int32 capacity[] = {17'000, 20'000, 1'000, 250};
    std::copy(std::begin(capacity), std::end(capacity), c.capacidade);
    c.divisao = 3;
    w.ticketPrices[3] = {{5, 12, 17, 40}};
  }

  World w = test::MakeClubWorld(2);
};

// Under the 18'000 G ceiling of the first seasons, 17'000 + 1'000 is offered, and one seat more is
// refused with the no-technology message.
TEST_F(StadiumTest, AFirstSeasonGSectorOf17000TakesAtMost1000More) {
  StadiumQuote quote = StadiumBudget(w, 0, {1'000, 0, 0, 0});
  EXPECT_EQ(quote.status, Status::kOffered);
  quote = StadiumBudget(w, 0, {1'001, 0, 0, 0});
  EXPECT_EQ(quote.status, Status::kRefused);
  EXPECT_EQ(quote.message, kNoTechnologyMessage);
}

// Sector A at 90'000 already exceeds its 80'000 ceiling. Only requests touching A are refused, and
// the headroom shows "+ 0" rather than a negative number.
TEST_F(StadiumTest, ASectorAboveItsCeilingBlocksOnlyRequestsForItself) {
  w.clubs[0].capacidade[kSectorA] = 90'000;
  EXPECT_EQ(StadiumBudget(w, 0, {0, 0, 0, 100}).status, Status::kOffered);
  EXPECT_EQ(StadiumBudget(w, 0, {0, 1, 0, 0}).status, Status::kRefused);
  EXPECT_EQ(SectorHeadroomText(w, 0, kSectorA), "(máximo + 0)");
}

// The quote covers the seats plus a project cost, grouped as in FormatMoneyDollar. The completion
// falls four days after the default date, as for any request of at most 1'500 seats.
TEST_F(StadiumTest, ADivisionThreeCmExpansionCostsSeatsPlusTheProject) {
  const StadiumQuote quote = StadiumBudget(w, 0, {0, 0, 0, 100});
  EXPECT_EQ(quote.cost, 325'000);
  EXPECT_EQ(quote.completion, test::ASunday() + 4);
  EXPECT_EQ(quote.message,
            "Custo total da obra, incluindo o custo do projeto inicial: $325 000\n"
            "Data prevista para o fim da obra:13/01/2011");
}

TEST_F(StadiumTest, AnEmptyRequestShowsNothing) {
  // A negative seat count counts as no request, so the quote is empty with no text, and starting
  // works from it is rejected.
  const StadiumQuote quote = StadiumBudget(w, 0, {0, -20, 0, 0});
  EXPECT_EQ(quote.status, Status::kEmpty);
  EXPECT_TRUE(quote.message.empty());
  EXPECT_EQ(StartStadiumWorks(w, 0, quote), WorksStart::kNotOffered);
}

// One seat request and the days from the default date to the expected completion.
struct DurationCase {
  SectorSeats seats;
  int days;
};

void PrintTo(const DurationCase& c, std::ostream* out) {
  *out << "seats " << c.seats[0] << " " << c.seats[1] << " " << c.seats[2] << " " << c.seats[3];
}

class DurationTest : public StadiumTest, public testing::WithParamInterface<DurationCase> {
 protected:
  // Season 20 gives the highest ceilings and zero capacity keeps every request below them, so only
  // the duration varies between cases.
  void SetUp() override {
    StadiumTest::SetUp();
    w.gs.temporada = 20;
    const int32 small[] = {0, 0, 0, 0};
    std::copy(std::begin(small), std::end(small), w.clubs[0].capacidade);
  }
};

TEST_P(DurationTest, TakesThreeDaysAndOnePerThousandSeats) {
  const StadiumQuote quote = StadiumBudget(w, 0, GetParam().seats);
  ASSERT_EQ(quote.status, Status::kOffered);
  EXPECT_EQ(quote.completion - test::ASunday(), GetParam().days);
}

// The totals give 3 days plus the total over 1'000, rounded half to even, with at least one: 1
// seat gives 4, 1'500 gives 5, 2'500 gives 5, 3'499 gives 6 and 3'500 gives 7.
INSTANTIATE_TEST_SUITE_P(Totals, DurationTest,
                         testing::Values(DurationCase{{1, 0, 0, 0}, 4},
                                         DurationCase{{500, 500, 0, 0}, 4},
                                         DurationCase{{0, 1'500, 0, 0}, 5},
                                         DurationCase{{0, 2'000, 0, 500}, 5},  // 2.5 -> 2
                                         DurationCase{{1'000, 2'499, 0, 0}, 6},
                                         DurationCase{{0, 3'500, 0, 0}, 7}));  // 3.5 -> 4

TEST_F(StadiumTest, StartsWithExactlyTheCostAndPaysIt) {
  const StadiumQuote quote = StadiumBudget(w, 0, {0, 0, 0, 100});
  // Cash equal to the cost is enough: it drops to exactly 0, and the same amount is booked in the
  // stadium ledger.
  test::SetCash(w, 0, 325'000);
  ASSERT_EQ(StartStadiumWorks(w, 0, quote), WorksStart::kStarted);
  EXPECT_EQ(CashOf(w, 0), 0);
  EXPECT_EQ(w.clubAccounts[0].stadium, 325'000);
  ASSERT_EQ(w.stadiumWorks.size(), 1u);
  const StadiumWork& works = w.stadiumWorks[0];
  EXPECT_EQ(works.clube, 0);
  EXPECT_EQ(works.fim, quote.completion);
  EXPECT_EQ(works.lugares[kSectorCm], 100);
  EXPECT_EQ(works.emobras, 1);
  EXPECT_EQ(RunningWorksLine(w, 0), "Expansão em andamento, previsão de término:13/01/2011");
  // While a work is running, a second start with the same quote is refused.
  EXPECT_EQ(StartStadiumWorks(w, 0, quote), WorksStart::kAlreadyRunning);
}

TEST_F(StadiumTest, RefusesWorksTheClubCannotPay) {
  const StadiumQuote quote = StadiumBudget(w, 0, {0, 0, 0, 100});
  // One unit short of the cost: the start fails and leaves cash, works rows and ledger untouched.
  test::SetCash(w, 0, 324'999);
  EXPECT_EQ(StartStadiumWorks(w, 0, quote), WorksStart::kNoMoney);
  EXPECT_EQ(CashOf(w, 0), 324'999);
  EXPECT_TRUE(w.stadiumWorks.empty());
  EXPECT_EQ(w.clubAccounts[0].stadium, 0);
}

TEST_F(StadiumTest, CompletesOneDueWorkOfTheClubAtItsTurn) {
  StadiumWork other{};
  other.clube = 1;
  other.fim = test::ASunday();
  other.lugares[kSectorG] = 500;
  other.emobras = 1;
  StadiumWork own = other;
  own.clube = 0;
  own.fim = test::ASunday() + 4;
  own.lugares[kSectorG] = 0;
  own.lugares[kSectorCm] = 100;
  // Another club's row is already due, and the club's own row appears twice, due four days after
  // the default date.
  w.stadiumWorks = {other, own, own};

  test::SetToday(w, test::ASunday() + 3);
  // Day +3 is before the club's due date, so nothing completes.
  EXPECT_FALSE(CompleteStadiumWorks(w, 0));
  test::SetToday(w, test::ASunday() + 6);  // the club's first turn after the date
  EXPECT_TRUE(CompleteStadiumWorks(w, 0));
  // Cm grows by the row's 100 seats, 250 + 100 = 350, and G is untouched because the own rows add
  // no G seats.
  EXPECT_EQ(w.clubs[0].capacidade[kSectorCm], 350);
  EXPECT_EQ(w.clubs[0].capacidade[kSectorG], 17'000);
  EXPECT_EQ(w.stadiumWorks[1].emobras, 0);
  EXPECT_EQ(w.stadiumWorks[2].emobras, 1) << "one row per call";
  EXPECT_EQ(w.stadiumWorks[0].emobras, 1) << "another club's works wait for its turn";
}

TEST_F(StadiumTest, TicketPricesStayWithinTheirRange) {
  // Copies the division-3 reference prices {5, 12, 17, 40} onto club 0.
  ApplyReferenceTicketPrices(w, 0);
  EXPECT_EQ(w.clubs[0].preco[kSectorCm], 40);
  // Steps are clamped to each sector's range. G goes 5 - 4 = 1 and stays at 1. A goes 12 - 12 = 0
  // and stays at 0. Cm goes 40 + 61 = 101, which is clamped to 100.
  EXPECT_EQ(StepTicketPrice(w, 0, kSectorG, -4), 1);
  EXPECT_EQ(StepTicketPrice(w, 0, kSectorG, -1), 1);
  EXPECT_EQ(StepTicketPrice(w, 0, kSectorA, -12), 0);
  EXPECT_EQ(StepTicketPrice(w, 0, kSectorA, -1), 0);
  EXPECT_EQ(StepTicketPrice(w, 0, kSectorCm, 61), 100);
  EXPECT_EQ(StepTicketPrice(w, 0, kSectorCm, 1), 100);
}

TEST_F(StadiumTest, ScreenTexts) {
  // The title uses the grouped seat total 17'000 + 20'000 + 1'000 + 250 = 38'250. The A headroom
  // is the early-season ceiling minus current seats, 80'000 - 20'000 = 60'000.
  EXPECT_EQ(StadiumTitle(w, 0), "Estádio Municipal - 38 250 lugares");
  EXPECT_EQ(CurrentCapacityLine(w, 0), "Capacidade atual:G:17000 A:20000 C:1000 Cm:250");
  EXPECT_EQ(SectorHeadroomText(w, 0, kSectorA), "(máximo + 60 000)");
  EXPECT_EQ(RunningWorksLine(w, 0), "");
  EXPECT_EQ(SectorLabel(kSectorC), "Cad.:");
}

}  // namespace
}  // namespace tornelio
