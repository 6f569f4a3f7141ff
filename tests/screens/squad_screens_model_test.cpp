// The models of the screens on one of the squad's players: the contract's
// wage field and its limit, the sell screen's prices and fine line, the
// auction's sheet and bid checks, the retirement and the shirt numbers.

#include <gtest/gtest.h>

#include "club/contracts.h"
#include "main_screen_world.h"
#include "market/auction.h"
#include "market/youth.h"
#include "screens/common/command_runner.h"
#include "screens/contract/contract_model.h"
#include "screens/retirement/retirement_model.h"
#include "screens/selling/auction_model.h"
#include "screens/selling/sell_model.h"
#include "screens/shirt_number/shirt_number_model.h"
#include "world/money_format.h"
#include "world/player_tables.h"

namespace tornelio::screens {
namespace {

using testing::AddPlayer;
using testing::kHuman;
using testing::MainScreenWorld;

// The human club with a squad large enough to sell from.
World SellingWorld() {
  // Checks the models behind the screens opened on one squad player. These are ContractModel's
  // wage parsing and limit; SellModel's fine line, price check and listing; the auction sheet, bid
  // checks and end; RetirementModel's youth replacement; and ShirtNumberModel's choices. Each test
  // takes SellingWorld, adds players with AddPlayer and drives a model built with DetachedRunner,
  // then reads the player fields in w afterwards. Static helpers such as OfferedWage, CheckPrice
  // and CheckBid are checked without a world.
  World w = MainScreenWorld();
  // Both counts are set to 20; NoSaleFromASquadTooSmall lowers numjogadores to 11 to get a
  // refusal.
  w.clubs[kHuman].numjogadores = 20;
  w.clubs[kHuman].disponiveis = 20;
  return w;
}

TEST(ContractModel, TheWageFieldTakesPositiveNumbersOfSevenDigits) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> offered;
    std::int64_t up;  // after the up arrow
  };
  // Only text of one to seven digits giving a positive number is an offer; "0", "12a", empty text
  // and eight digits give none. The up arrow adds 500 to a valid wage (1500 gives 2000) and starts
  // from 0 on invalid text (giving 500). It stops at 9 999 999.
  const Case cases[] = {
      {"1500", 1500, 2000},
      {"", std::nullopt, 500},
      {"0", std::nullopt, 500},
      {"12a", std::nullopt, 500},
      {"9999999", 9'999'999, 9'999'999},
      {"12345678", std::nullopt, 500},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ContractModel::OfferedWage(c.text), c.offered) << c.text;
    EXPECT_EQ(ContractModel::Step(c.text, +1), c.up) << c.text;
  }
  EXPECT_EQ(ContractModel::Step("300", -1), 0) << "never below 0";
}

TEST(ContractModel, AWageOverTheLimitIsRefusedWithItsMessage) {
  World w = SellingWorld();
  const int p = AddPlayer(w);
  // AddPlayer's wage of 1 000 shows as "$1 000" and is the field's starting value.
  ContractModel model(w, p, DetachedRunner(w));
  EXPECT_EQ(model.CurrentWage(), "$1 000");
  EXPECT_EQ(model.InitialWage(), 1000);
  const std::int64_t demand = ContractDemand(w, p, ContractLength::kOneYear);
  // The limit is five times the one-year demand. One more than the larger of that and 100 000 goes
  // over the limit whatever the demand is.
  const std::int64_t offer = std::max<std::int64_t>(5 * demand, 100'000) + 1;
  const CommandResult result = model.Offer(offer, ContractLength::kOneYear);
  // The command itself succeeds; the refusal is carried in result.contract.kind and its message.
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.contract.kind, ContractOutcome::Kind::kOverLimit);
  EXPECT_EQ(result.contract.message, "Salário maior que o limite para este jogador que é $" +
                                         FormatMoneyGrouped(5 * demand));
  EXPECT_EQ(MoneyToUnits(w.players[p].salario), 1000) << "nothing changes";
}

TEST(SellModel, TheFineLineFollowsTheDaysOfContractLeft) {
  struct Case {
    int daysLeft;
    std::optional<std::string> fine;
  };
  // With 200 days left the fine is 25% of the total; on the last day or after it, there is no fine
  // line.
  const Case cases[] = {{200, "25% do valor total"}, {0, std::nullopt}, {-10, std::nullopt}};
  for (const Case& c : cases) {
    World w = SellingWorld();
    const int p = AddPlayer(w);
    w.players[p].fimcontrato = Today(w) + c.daysLeft;
    EXPECT_EQ(SellModel(w, p, DetachedRunner(w)).FineEstimate(), c.fine) << c.daysLeft;
  }
}

TEST(SellModel, APriceFieldResetsAWrongEntryTo1000AndDisablesItsButton) {
  struct Case {
    const char* typed;
    SellPrice shown;
  };
  // Prices are typed in thousands. A positive number keeps its text, shows its words and enables
  // the button. Empty text is left as it is but disabled. Non-numeric or zero text is reset to
  // 1000, shown as "1 milhão " with a trailing space, and disabled.
  const Case cases[] = {
      {"1500", {"1500", "1 milhão 500 mil", true}},
      {"", {"", "", false}},
      {"abc", {"1000", "1 milhão ", false}},
      {"0", {"1000", "1 milhão ", false}},
  };
  for (const Case& c : cases) {
    const SellPrice shown = SellModel::CheckPrice(c.typed);
    EXPECT_EQ(shown.text, c.shown.text) << c.typed;
    EXPECT_EQ(shown.words, c.shown.words) << c.typed;
    EXPECT_EQ(shown.enabled, c.shown.enabled) << c.typed;
  }
}

TEST(SellModel, ListingAtAFixedPriceAndThePrefills) {
  World w = SellingWorld();
  const int p = AddPlayer(w);  // value 50 000
  SellModel model(w, p, DetachedRunner(w));
  EXPECT_FALSE(model.Listed());
  // The prefills are in thousands: a value of 50 000 shows as "50".
  EXPECT_EQ(model.AuctionPrefill(), "50");
  EXPECT_EQ(model.FixedPrefill(), "50");
  // "75" lists the player at 75 000, since the field is in thousands.
  ASSERT_TRUE(model.List("75").ok);
  EXPECT_EQ(w.players[p].avenda, 1);
  EXPECT_EQ(MoneyToUnits(w.players[p].preco), 75'000);
  EXPECT_TRUE(model.Listed());
  EXPECT_EQ(model.FixedPrefill(), "75") << "a listed player's fixed price is his asking price";
  // The auction prefill still follows the value, not the asking price.
  EXPECT_EQ(model.AuctionPrefill(), "50");
  ASSERT_TRUE(model.List("").ok);
  EXPECT_EQ(MoneyToUnits(w.players[p].preco), 100'000) << "an empty price is 100 thousand";
}

TEST(SellModel, NoSaleFromASquadTooSmall) {
  World w = SellingWorld();
  // With numjogadores at 11, both listing and auction are refused, and the player stays unlisted
  // at his club.
  w.clubs[kHuman].numjogadores = 11;
  const int p = AddPlayer(w);
  const SellModel model(w, p, DetachedRunner(w));
  EXPECT_FALSE(model.List("75").ok);
  EXPECT_FALSE(model.Auction("75").ok);
  EXPECT_EQ(w.players[p].avenda, 0);
  EXPECT_EQ(w.players[p].clube, kHuman);
}

TEST(AuctionModel, BidsAboveTheCashAreRefusedAndNegativeCashBidsNothing) {
  struct Case {
    std::int64_t cash;  // money units
    const char* typed;  // thousands
    BidCheck check;
  };
  // The typed bid is in thousands, the cash in units. "600" is 600 000, above 500 000, and is
  // refused; "500" equals the cash and is taken; an empty bid is 0. With cash below zero, any bid
  // is taken as 0 with kNegativeCashBid.
  const Case cases[] = {
      {500'000, "600", {false, 0, kBidAboveCash}},
      {500'000, "500", {true, 500'000, ""}},
      {500'000, "", {true, 0, ""}},
      {-1, "300", {true, 0, kNegativeCashBid}},
  };
  for (const Case& c : cases) {
    const BidCheck check = CheckBid(UnitsToMoney(c.cash), c.typed);
    EXPECT_EQ(check.taken, c.check.taken) << c.cash << "/" << c.typed;
    EXPECT_EQ(check.bid, c.check.bid) << c.cash << "/" << c.typed;
    EXPECT_EQ(check.message, c.check.message) << c.cash << "/" << c.typed;
  }
  EXPECT_EQ(BidWords("1200"), "1 milhão 200 mil");
  EXPECT_EQ(BidWords(""), "");
}

TEST(AuctionModel, TheSheetShowsTheSellerThePlayerAndHisState) {
  World w = SellingWorld();
  // The player belongs to club 1, the seller named in the sheet's first line.
  const int p = AddPlayer(w, 1);
  w.players[p].nome.assignUtf8("Zé Leilão");
  w.players[p].lado = 1;
  w.players[p].energia = 87;
  AuctionSheet sheet = AuctionSheetOf(w, 1, p, 250'000);
  EXPECT_EQ(sheet.sellerLine, "Clube 1 está leiloando o jogador:");
  EXPECT_EQ(sheet.playerName, "Zé Leilão");
  // Position and side combine as "M (E)", the side coming from lado 1.
  EXPECT_EQ(sheet.position, "M (E)");
  // A start price of 250 000 reads "$250 mil".
  EXPECT_EQ(sheet.startPrice, "$250 mil");
  EXPECT_EQ(sheet.status, "");
  bool energy = false;
  for (const PanelLine& line : sheet.lines)
    energy = energy || (line.label == "Energia:" && line.value == "87%");
  EXPECT_TRUE(energy);

  struct Case {
    int injuredDays, suspended, yellows;
    const char* status;
  };
  const Case cases[] = {
      {5, 0, 0, "Jogador contundido"},
      {0, 2, 0, "Suspenso por 2 jogo(s)"},
      {0, 0, 2, "Suspenso por 1 jogo"},
      {0, 0, 1, ""},
  };
  for (const Case& c : cases) {
    // All cases reuse the same player, so each one sets all three fields. An injury 5 days ahead
    // reports the player injured, while 0 means back today, so the later cases are not injured.
    // Two yellows mean a one-game suspension and one yellow means nothing.
    w.players[p].voltacontusao = Today(w) + c.injuredDays;
    w.players[p].suspensao[w.gs.phase] = c.suspended;
    w.players[p].amarelos[w.gs.phase] = c.yellows;
    EXPECT_EQ(AuctionSheetOf(w, 1, p, 1000).status, c.status);
  }
}

TEST(AuctionModel, TheEndIsTheSaleOrNoBuyers) {
  AuctionResult sold;
  sold.buyer = 2;
  sold.message = "Vendido ao Clube 2 por $300 mil";
  // The buyer index passes through unchanged, together with the sale message.
  EXPECT_EQ(AuctionEndOf(sold).buyer, 2);
  EXPECT_EQ(AuctionEndOf(sold).text, sold.message);
  AuctionResult unsold;
  unsold.message = kNoBuyers;
  // With no buyer set, the end carries -1.
  EXPECT_EQ(AuctionEndOf(unsold).buyer, -1);
}

TEST(RetirementModel, TheOwnPositionKeepsTheCharacteristicsAnotherDrawsNewOnes) {
  struct Case {
    int position;
    int expected;
  };
  const Case cases[] = {{kMeioCampo, kMeioCampo}, {kGoleiro, kGoleiro}};
  for (const Case& c : cases) {
    World w = SellingWorld();
    const int p = AddPlayer(w);
    w.players[p].idade = 34;
    w.players[p].caracteristica1 = 5;
    w.players[p].caracteristica2 = 5;  // a pair no draw gives
    RetirementModel model(w, p, DetachedRunner(w));
    // Position reports the retiring player's own posicao, kMeioCampo from AddPlayer, whichever
    // position the case picks.
    EXPECT_EQ(model.Position(), kMeioCampo);
    EXPECT_EQ(model.Retire("", c.position), -1) << "a name is needed";
    // Retire returns the new player's index, which comes after p, and the retiring player's clube
    // becomes -1.
    const int youth = model.Retire("Juninho", c.position);
    ASSERT_GT(youth, p);
    const Player& y = w.players[youth];
    EXPECT_EQ(y.nome.utf8(), "Juninho");
    EXPECT_EQ(y.posicao, c.expected);
    EXPECT_EQ(y.clube, kHuman);
    EXPECT_EQ(w.players[p].clube, -1);
    // Keeping his own position keeps the 5/5 pair, while another position draws new
    // characteristics, which never come out as 5/5.
    EXPECT_EQ(y.caracteristica1 == 5 && y.caracteristica2 == 5, c.position == kMeioCampo)
        << c.position;
  }
}

TEST(RetirementModel, TheYouthPlayerIsNeitherListedNorOfferedForLoan) {
  World w = SellingWorld();
  const int p = AddPlayer(w);
  w.players[p].idade = 33;
  w.players[p].avenda = 1;
  w.players[p].preco = UnitsToMoney(90'000);
  w.players[p].emprestimo = 1;
  // The retiring player's listing and loan flags are not carried over: the youth starts with
  // avenda, preco and emprestimo at 0.
  const int youth = RetirementModel(w, p, DetachedRunner(w)).Retire("Juninho", kMeioCampo);
  ASSERT_GT(youth, p);
  EXPECT_EQ(w.players[youth].avenda, 0);
  EXPECT_EQ(w.players[youth].preco, 0);
  EXPECT_EQ(w.players[youth].emprestimo, 0);
}

TEST(ShirtNumberModel, ANumberTakenFromAnotherPlayerAndNoNumber) {
  World w = SellingWorld();
  const int p = AddPlayer(w);
  const int other = AddPlayer(w);
  w.players[p].nome.assignUtf8("Ana");
  w.players[other].nome.assignUtf8("Bia");
  w.players[other].numero = 10;
  w.players[p].numero = 7;
  ShirtNumberModel model(w, p, DetachedRunner(w));
  EXPECT_EQ(model.Title(), "Ana - M");
  EXPECT_EQ(model.Current(), 7);
  const std::vector<std::string> choices = model.Choices();
  // There are 29 choices: "Sem número" at index 0, then numbers 1 to 28 at their own index, each
  // followed by its holder's name or by nothing.
  ASSERT_EQ(choices.size(), 29u);
  EXPECT_EQ(choices[0], "Sem número");
  EXPECT_EQ(choices[10], "10 - Bia");
  EXPECT_EQ(choices[11], "11 - ");
  // Taking number 10 from Bia sets her number to 0, so a number keeps a single holder.
  ASSERT_TRUE(model.Choose(10));
  EXPECT_EQ(w.players[p].numero, 10);
  EXPECT_EQ(w.players[other].numero, 0);
  // Choosing 0 leaves the player with no number.
  ASSERT_TRUE(model.Choose(0));
  EXPECT_EQ(w.players[p].numero, 0);
}

}  // namespace
}  // namespace tornelio::screens
