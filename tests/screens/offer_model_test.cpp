// The offer screen: the entry in thousands, its amount in words, red above
// the buyer's cash, and when "Propor compra" can be pressed.

#include "screens/club_view/offer_model.h"

#include <gtest/gtest.h>

#include "main_screen_world.h"
#include "world/money.h"

namespace tornelio::screens {
namespace {

using testing::AddPlayer;
using testing::kHuman;
using testing::MainScreenWorld;

// The colour PriceColour returns when the typed price is above the buyer's cash.
constexpr Rgb kOfferRed{255, 0, 0};

TEST(OfferModel, OpensOnTheValueInThousands) {
  World w = MainScreenWorld();
  const int p = AddPlayer(w, 1);
  w.players[p].nome.assignUtf8("Zico");
  // A value of 1,250,400 opens the entry at 1250 thousands, so Price is 1,250,000 and the last 400
  // are dropped.
  w.players[p].passe = UnitsToMoney(1'250'400);
  w.clubs[kHuman].dinheiro = UnitsToMoney(10'000'000);
  const OfferModel m(w, p);
  EXPECT_EQ(m.PlayerName(), "Zico");
  EXPECT_EQ(m.ValueText(), "1 milhão 250 mil");
  EXPECT_EQ(m.Entry(), "1250");
  EXPECT_EQ(m.Price(), 1'250'000);
  EXPECT_TRUE(m.CanPropose());
}

TEST(OfferModel, TheEntryDecidesTheAmountItsColourAndTheButton) {
  const struct {
    const char* entry;
    std::int64_t price;
    const char* text;
    bool red;
    bool proposes;
  } cases[] = {
      {"1500", 1'500'000, "1 milhão 500 mil", false, true},
      {"2000", 2'000'000, "2 milhões ", false, true},  // exactly the cash
      {"2001", 2'001'000, "2 milhões 001 mil", true, false},
      {"999999", 999'999'000, "999 milhões 999 mil", true, false},
      {"0", 0, "", false, false},
      {"", 0, "", false, false},
      {"12a", 0, "", false, false},
      {"-5", 0, "", false, false},
      {"1000000", 0, "", false, false},  // seven digits
  };
  World w = MainScreenWorld();
  const int p = AddPlayer(w, 1);
  // The buyer's cash is 2,000,000, so an entry of "2000" equals it and stays black and proposable,
  // while "2001" is over it by a thousand.
  w.clubs[kHuman].dinheiro = UnitsToMoney(2'000'000);
  OfferModel m(w, p);
  // One model is reused and each Type replaces the whole entry. Zero, empty, non-digit, negative
  // and seven-digit entries all give a price of 0, no text and no proposal.
  for (const auto& c : cases) {
    m.Type(c.entry);
    EXPECT_EQ(m.Price(), c.price) << c.entry;
    EXPECT_EQ(m.PriceText(), c.text) << c.entry;
    EXPECT_EQ(m.PriceColour() == kOfferRed, c.red) << c.entry;
    EXPECT_EQ(m.CanPropose(), c.proposes) << c.entry;
  }
}

}  // namespace
}  // namespace tornelio::screens
