// The stadium and expansion screens: the sector lines with the arrows at
// the price bounds, the reference prices of the division, and the budget's
// refusals, its cost and date, and the start of the works with and without
// the money.
#include <gtest/gtest.h>

#include "screens/common/command_runner.h"
#include "screens/stadium/stadium_model.h"
#include "screens_world.h"
#include "world/date.h"
#include "world/money.h"

namespace tornelio::screens {
namespace {

// Fixture for both stadium tests: the human club is put in the third division with fixed seat
// counts and the season is set to 1, and the expected reference prices, ceilings, costs and dates
// below are read against these settings.
class StadiumModelsTest : public ::testing::Test {
 protected:
  // game_ is declared before club_, so it is built first and human() can be read here; swapping
  // the two fields would read an unbuilt world.
  StadiumModelsTest() : club_(game_.human()) {
    Club& c = w().clubs[club_];
    c.divisao = 3;
    // Seats in sector order G, A, C, Cm; their sum, 17 000 + 40 000 + 5 000 + 250 = 62 250, is the
    // total the title shows.
    const int seats[kSectorCount] = {17'000, 40'000, 5'000, 250};
    std::copy(std::begin(seats), std::end(seats), c.capacidade);
    // Season 1 is the first season, whose ceiling turns down the 1 001-seat G request further on.
    w().gs.temporada = 1;
  }

  World& w() { return game_.w(); }
  Club& club() { return w().clubs[club_]; }

  testing::ScreensWorld game_;
  int club_;
};

// One price for one sector, with whether the model must offer the up and down arrows at that
// price.
struct ArrowCase {
  int sector;
  int price;
  bool canRaise;
  bool canLower;
};

TEST_F(StadiumModelsTest, ArrowsStopAtEachSectorsPriceBounds) {
  // The cases set the bounds: G cannot go below 1, A and Cm cannot go below 0, C at 1 can still go
  // down, and G and Cm stop rising at 100.
  const ArrowCase cases[] = {
      {kSectorG, 1, true, false},  {kSectorG, 2, true, true}, {kSectorG, 100, false, true},
      {kSectorA, 0, true, false},  {kSectorC, 1, true, true}, {kSectorCm, 100, false, true},
      {kSectorCm, 0, true, false},
  };
  // One model serves every case, so Sectors() must read the club's prices each time it is called
  // rather than when the model is built.
  StadiumModel model(w(), club_, DetachedRunner(w()));
  for (const ArrowCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "sector " << c.sector << " price " << c.price);
    // The price is written straight into the club, not through StepPrice, so only the arrow rule
    // is under test.
    club().preco[c.sector] = c.price;
    // Rows are indexed by sector, so the row for sector s sits at position s.
    const StadiumSectorRow row = model.Sectors()[c.sector];
    EXPECT_EQ(row.price, "$" + std::to_string(c.price));
    EXPECT_EQ(row.canRaise, c.canRaise);
    EXPECT_EQ(row.canLower, c.canLower);
  }
}

TEST_F(StadiumModelsTest, SectorLinesShowCapacityPriceAndTheDivisionsReference) {
  const int prices[kSectorCount] = {9, 30, 17, 55};
  // G starts at 9 so the step down below lands on 8, and Cm at 55 so the reference price visibly
  // replaces it.
  std::copy(std::begin(prices), std::end(prices), club().preco);
  StadiumModel model(w(), club_, DetachedRunner(w()));
  const std::vector<StadiumSectorRow> rows = model.Sectors();
  ASSERT_EQ(rows.size(), 4u);
  const char* labels[] = {"Ger.:", "Arq.:", "Cad.:", "Cam.:"};
  const char* capacities[] = {"17 000", "40 000", "5 000", "250"};
  const char* references[] = {"$5", "$12", "$17", "$40"};  // the third division's row
  for (int s = 0; s < kSectorCount; ++s) {
    EXPECT_EQ(rows[s].label, labels[s]);
    EXPECT_EQ(rows[s].capacity, capacities[s]);
    EXPECT_EQ(rows[s].reference, references[s]);
  }
  // The seat total is written with a space between thousands: 62 250.
  EXPECT_EQ(model.Title(), club().estadio.utf8() + " - 62 250 lugares");

  // An empty string means the step was taken; here it moves G from 9 to 8.
  EXPECT_EQ(model.StepPrice(kSectorG, -1), "");
  EXPECT_EQ(club().preco[kSectorG], 8);
  // Every sector takes its division's reference price, so Cm goes from 55 to 40.
  EXPECT_EQ(model.UseReferencePrices(), "");
  EXPECT_EQ(club().preco[kSectorCm], 40);
  EXPECT_EQ(model.Sectors()[kSectorCm].price, "$40");
}

// One budget request with the reply it must produce; fields holds the text typed for G, A, C and
// Cm, in that order.
struct BudgetCase {
  const char* name;
  SeatFields fields;
  std::string message;  // "{date}" stands for the completion date
  int days;             // after today
  bool startShown;
};

// An entry that is not a whole number above 0 counts as not requested, so such a request gives no
// message and no start button; 1 000 G seats is the last accepted amount in season 1 and 1 001 is
// refused.
TEST_F(StadiumModelsTest, BudgetRefusesAboveTheCeilingAndPricesTheWorks) {
  const std::string kNoTechnology(kNoTechnologyMessage);
  const std::string kCost = "Custo total da obra, incluindo o custo do projeto inicial: ";
  const BudgetCase cases[] = {
      {"nothing requested", {"", "", "", ""}, "", 0, false},
      {"entries that are no whole number above 0", {"abc", "-5", "0", "1.5"}, "", 0, false},
      {"G up to its first-season ceiling", {"1001", "", "", ""}, kNoTechnology, 0, false},
      {"Cm of a third-division club",
       {"", "", "", "100"},
       kCost + "$325 000\nData prevista para o fim da obra:{date}",
       4,
       true},
      {"the last of 1 000 G seats",
       {"1000", "", "", ""},
       kCost + "$250 000\nData prevista para o fim da obra:{date}",
       4,
       true},
      {"2 500 seats, the days rounded half to even",
       {"", "2500", "", ""},
       kCost + "$662 500\nData prevista para o fim da obra:{date}",
       5,
       true},
  };
  for (const BudgetCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new model per case keeps an earlier accepted offer from showing its start button in a
    // later case.
    ExpansionModel model(w(), club_, DetachedRunner(w()));
    model.RequestBudget(c.fields);
    EXPECT_EQ(model.StartShown(), c.startShown);
    std::string expected = c.message;
    const std::size_t date = expected.find("{date}");
    // Six is the length of "{date}"; the date is computed from the world's current day, so the
    // expected text follows the world's calendar.
    if (date != std::string::npos) expected.replace(date, 6, FormatDate(Today(w()) + c.days));
    EXPECT_EQ(model.Message(), expected);
  }
}

TEST_F(StadiumModelsTest, WorksStartOnlyWithTheMoneyAndHideTheExpansion) {
  // Both models work on the same club, so the stadium screen sees what starting the works changes.
  ExpansionModel expansion(w(), club_, DetachedRunner(w()));
  StadiumModel stadium(w(), club_, DetachedRunner(w()));
  // 100 Cm seats, which cost $325 000 in the budget test above.
  expansion.RequestBudget({"", "", "", "100"});
  ASSERT_TRUE(expansion.StartShown());
  // A refused budget withdraws the last offer.
  expansion.RequestBudget({"1001", "", "", "100"});
  EXPECT_FALSE(expansion.StartShown());
  // The refusal withdrew the offer, so it is requested again before trying to start.
  expansion.RequestBudget({"", "", "", "100"});

  // One unit short of the cost: the start is refused, and the stadium still offers expansion with
  // no works running.
  club().dinheiro = UnitsToMoney(324'999);
  EXPECT_EQ(expansion.Start(), "Dinheiro insuficiente para esta obra.");
  EXPECT_TRUE(stadium.ExpandShown());
  EXPECT_EQ(stadium.RunningWorks(), "");

  // Exactly the cost is enough, and starting spends all of it, leaving 0.
  club().dinheiro = UnitsToMoney(325'000);
  EXPECT_EQ(expansion.Start(), "");
  EXPECT_EQ(club().dinheiro, 0);
  // While works are running the expansion entry is hidden and the completion date is shown
  // instead.
  EXPECT_FALSE(stadium.ExpandShown());
  EXPECT_EQ(stadium.RunningWorks(),
            "Expansão em andamento, previsão de término:" + FormatDate(Today(w()) + 4));
  EXPECT_EQ(club().capacidade[kSectorCm], 250);  // the seats come at completion
}

}  // namespace
}  // namespace tornelio::screens
