// Transfers: the fee, the termination fine, the new contract and the
// history; the computer clubs' window and league-day moves.

#include "market/transfers.h"

#include <gtest/gtest.h>

#include <limits>

#include "market/transfer_history.h"
#include "market/transfer_window.h"
#include "market_world.h"

namespace tornelio {
namespace {

using market_test::AddClub;
using market_test::AddPlayer;
using market_test::AddSquad;
using market_test::MakeMarketWorld;

// The percentage rises in steps after 30, 60, 90, 180 and 360 days left. Each boundary is tested
// on both sides, and 0 days gives no fine.
TEST(TerminationFine, PercentByDaysLeft) {
  const struct {
    int days;
    int percent;
  } cases[] = {{0, 0},   {1, 12},   {30, 12},  {31, 15},  {60, 15},  {61, 20},  {90, 20},
               {91, 22}, {180, 22}, {181, 25}, {200, 25}, {360, 25}, {361, 30}, {5000, 30}};
  for (const auto& c : cases)
    EXPECT_EQ(TerminationFinePercent(c.days), c.percent) << c.days;
}

// A fine applies only when the seller is human, the rule is kApply and days remain on the
// contract. It is taken from the fee at the percent above. For example, 45 days gives 15% of
// 1,000,000, a fine of 150,000, so the seller keeps 850,000. playersales still records the full
// fee. The buyer pays 1,000,000 out of 3,000,000 in every case.
TEST(TransferPlayer, AccountsAndFine) {
  const struct {
    const char* name;
    bool humanSeller;
    int daysLeft;  // negative: the contract has run out
    FineRule rule;
    std::int64_t sellerGets;
    std::int64_t fine;
  } cases[] = {
      {"45 days left", true, 45, FineRule::kApply, 850'000, 150'000},
      {"200 days left", true, 200, FineRule::kApply, 750'000, 250'000},
      {"fine waived", true, 45, FineRule::kWaive, 1'000'000, 0},
      {"computer seller", false, 45, FineRule::kApply, 1'000'000, 0},
      {"contract run out", true, -5, FineRule::kApply, 1'000'000, 0},
  };
  for (const auto& c : cases) {
    World w = MakeMarketWorld();
    // The seller starts with no cash, so its final dinheiro equals exactly what it received.
    const int seller = AddClub(w, {.human = c.humanSeller, .cash = 0});
    const int buyer = AddClub(w, {.cash = 3'000'000});
    const int player = AddPlayer(w, seller, 3, 50);
    w.players[player].fimcontrato = market_test::TodayOf(w) + c.daysLeft;

    TransferPlayer(w, player, buyer, 1'000'000, c.rule);

    // Club cash is held as Money and the account fields in units, so the expected cash is
    // converted with UnitsToMoney.
    EXPECT_EQ(w.clubs[seller].dinheiro, UnitsToMoney(c.sellerGets)) << c.name;
    EXPECT_EQ(w.clubAccounts[seller].playersales, 1'000'000) << c.name;
    EXPECT_EQ(w.clubAccounts[seller].fines, c.fine) << c.name;
    EXPECT_EQ(w.clubs[buyer].dinheiro, UnitsToMoney(2'000'000)) << c.name;
    EXPECT_EQ(w.clubAccounts[buyer].playerbuys, 1'000'000) << c.name;
  }
}

// The new contract lasts 24 weeks in formato 2 and 10 weeks in formato 4. A second code-4 player
// stays behind, so the seller's count for that position falls from 2 to 1.
TEST(TransferPlayer, MovesThePlayerWithANewContractAndHistoryRow) {
  for (const int formato : {2, 4}) {
    World w = MakeMarketWorld(formato);
    const int seller = AddClub(w);
    const int buyer = AddClub(w);
    const int player = AddPlayer(w, seller, 4, 40);
    AddPlayer(w, seller, 4, 40);
    Player& p = w.players[player];
    p.numero = 9;
    p.avenda = 1;
    p.preco = UnitsToMoney(1);
    p.moral = 1;
    p.semjogar = 8;
    p.reclamou = 1;
    p.avisocontrato = 2;
    // The wage is read in units before the move to check that it leaves the seller's wage bill and
    // arrives on the buyer's.
    const std::int64_t wage = MoneyToUnits(p.salario);
    const int sellerBill = w.clubAccounts[seller].wagebill;

    TransferPlayer(w, player, buyer, 500'000);

    const int weeks = formato == 2 ? 24 : 10;
    EXPECT_EQ(p.clube, buyer);
    EXPECT_EQ(p.fimcontrato, market_test::TodayOf(w) + weeks * 7);
    EXPECT_EQ(p.avisocontrato, 0);
    EXPECT_EQ(p.numero, 0);
    EXPECT_EQ(p.avenda, 0);
    EXPECT_EQ(p.preco, p.passe);
    EXPECT_EQ(p.moral, 3);
    EXPECT_EQ(p.semjogar, 0);
    EXPECT_EQ(p.reclamou, 0);
    EXPECT_EQ(w.clubAccounts[buyer].wagebill, wage);
    EXPECT_EQ(w.clubAccounts[seller].wagebill, sellerBill - wage);
    EXPECT_EQ(w.clubs[seller].porposicao[4], 1);
    EXPECT_EQ(w.clubs[buyer].numjogadores, 1);
    ASSERT_EQ(w.transfers.size(), 1u);
    EXPECT_EQ(w.transfers[0].player, player);
    EXPECT_EQ(w.transfers[0].from, seller);
    EXPECT_EQ(w.transfers[0].to, buyer);
    EXPECT_EQ(w.transfers[0].price, 500'000);
    EXPECT_EQ(w.transfers[0].date, market_test::TodayOf(w));
    // Neither club is human here, so the player can play for the buyer at once.
    EXPECT_EQ(p.recemchegado, 0);
  }
}

// Only when both clubs are human does the player get recemchegado, which keeps him out until the
// next match day.
TEST(TransferPlayer, BetweenTwoHumanClubsThePlayerWaitsForTheNextMatchDay) {
  World w = MakeMarketWorld();
  const int seller = AddClub(w, {.human = true});
  const int buyer = AddClub(w, {.human = true});
  const int player = AddPlayer(w, seller, 2, 30);
  TransferPlayer(w, player, buyer, 10'000);
  EXPECT_EQ(w.players[player].recemchegado, 1);
}

// When the set-piece taker is sold, the remaining starter with caracteristica1 11 becomes the
// seller's new batedor.
TEST(TransferPlayer, TheSellersSetPieceTakerIsReplaced) {
  World w = MakeMarketWorld();
  const int seller = AddClub(w);
  const int buyer = AddClub(w);
  const int taker = AddPlayer(w, seller, 4, 40);
  const int passer = AddPlayer(w, seller, 3, 40);
  w.players[taker].escalacao = 1;
  w.players[passer].escalacao = 1;
  w.players[passer].caracteristica1 = 11;
  w.clubs[seller].batedor = taker;
  TransferPlayer(w, taker, buyer, 1);
  EXPECT_EQ(w.clubs[seller].batedor, passer);
}

// Adding 3,000,000,000 to playersales of 2,000,000,000 would pass the int32 limit, so the account
// fields and the history price are clamped at its maximum. The seller's cash is not clamped: it
// rises by the full fee from the 10,000,000 it started with.
TEST(TransferPlayer, HugeFeesStopAtTheAccountLimitAndIndicesOutsideDoNothing) {
  World w = MakeMarketWorld();
  const int seller = AddClub(w);
  const int buyer = AddClub(w);
  const int player = AddPlayer(w, seller, 1, 20);
  w.clubAccounts[seller].playersales = 2'000'000'000;
  TransferPlayer(w, player, buyer, 3'000'000'000LL);
  EXPECT_EQ(w.clubAccounts[seller].playersales, std::numeric_limits<int32>::max());
  EXPECT_EQ(w.clubAccounts[buyer].playerbuys, std::numeric_limits<int32>::max());
  EXPECT_EQ(w.transfers.back().price, std::numeric_limits<int32>::max());
  EXPECT_EQ(w.clubs[seller].dinheiro, UnitsToMoney(10'000'000 + 3'000'000'000LL));

  // A player index one past the end, and index 0, both leave the history unchanged.
  const std::size_t rows = w.transfers.size();
  TransferPlayer(w, static_cast<int>(w.players.size()), buyer, 1);
  TransferPlayer(w, 0, buyer, 1);
  EXPECT_EQ(w.transfers.size(), rows);
}

// A news email is sent only for a star bought by a computer club of nivel 23 or more; nivel 22
// sends nothing. The email is addressed to the human club, which is gs.humanClub.
TEST(TransferPlayer, AStarGoingToABigClubMakesTheNews) {
  const struct {
    int level;
    bool toHuman;
    std::size_t news;
  } cases[] = {{23, false, 1}, {22, false, 0}, {23, true, 0}};
  for (const auto& c : cases) {
    World w = MakeMarketWorld();
    const int human = AddClub(w, {.human = true});
    const int seller = AddClub(w);
    const int buyer = c.toHuman ? human : AddClub(w, {.nivel = c.level});
    // The nivel is also set when the buyer is the human club, so in that case being human is the
    // only reason no news is sent.
    w.clubs[buyer].nivel = c.level;
    const int star = AddPlayer(w, seller, 4, 70);
    w.players[star].estrela = 1;
    TransferPlayer(w, star, buyer, 1);
    ASSERT_EQ(w.emails.size(), c.news) << c.level;
    if (c.news > 0) {
      EXPECT_EQ(w.emails[0].clube, human);
      EXPECT_EQ(w.emails[0].clube, w.gs.humanClub);
    }
  }
}

// Signing a fourth star into a human squad that already has three drops moraltime from 5 to 4 in a
// random share of runs. Each split sends one email. Over 100 seeds, between 61 and 94 splits are
// expected.
TEST(TransferPlayer, AFourthStarUsuallySplitsAHumanSquad) {
  int splits = 0;
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    World w = MakeMarketWorld(2, seed);
    const int human = AddClub(w, {.human = true});
    const int seller = AddClub(w);
    for (int i = 0; i < 3; ++i)
      w.players[AddPlayer(w, human, 4, 70)].estrela = 1;
    const int star = AddPlayer(w, seller, 4, 70);
    w.players[star].estrela = 1;
    w.clubs[human].moraltime = 5;
    TransferPlayer(w, star, human, 1);
    if (w.clubs[human].moraltime == 4) {
      ++splits;
      EXPECT_EQ(w.emails.size(), 1u);
    }
  }
  EXPECT_GT(splits, 60);
  EXPECT_LT(splits, 95);
}

// History lists the newest transfer first. Clubs are named "Clube <index>", the value is formatted
// as "$1 250 000" and the date as day/month/year.
TEST(TransferHistory, NewestFirstForAllClubsOrOne) {
  World w = MakeMarketWorld();
  const int a = AddClub(w);
  const int b = AddClub(w);
  const int c = AddClub(w);
  const int first = AddPlayer(w, a, 3, 40, 25, "Primeiro");
  const int second = AddPlayer(w, b, 3, 40, 25, "Segundo");
  TransferPlayer(w, first, b, 1'250'000);
  TransferPlayer(w, second, c, 0);

  const std::vector<TransferHistoryRow> all = TransferHistory(w);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].player, "Segundo");
  EXPECT_EQ(all[1].player, "Primeiro");
  EXPECT_EQ(all[1].from, "Clube 0");
  EXPECT_EQ(all[1].to, "Clube 1");
  EXPECT_EQ(all[1].value, "$1 250 000");
  EXPECT_EQ(all[1].date, "10/04/2011");
  const std::vector<TransferHistoryRow> ofA = TransferHistory(w, a);
  ASSERT_EQ(ofA.size(), 1u);
  EXPECT_EQ(ofA[0].player, "Primeiro");
  EXPECT_EQ(ClubHistorySubtitle(w, a), "Jogadores - Clube 0");

  // Every one of these 250 moves has club a as one of its two clubs, because the player alternates
  // between b and a. Club a's history is therefore not capped and reaches 250 plus the earlier
  // row, 251, while the full list stops at kHistoryRows.
  for (int i = 0; i < 250; ++i)
    TransferPlayer(w, first, i % 2 == 0 ? a : b, i);
  EXPECT_EQ(TransferHistory(w).size(), static_cast<std::size_t>(kHistoryRows));
  EXPECT_EQ(TransferHistory(w, a).size(), 251u);
}

// The contract end keeps the day of the month unless that month is shorter. Day 31 is 31 January,
// and one month later gives 28 February. Day 365 plus two months gives 29 February 2012, a leap
// year. The contract warning is also cleared.
TEST(Contract, MonthsKeepTheDayOfMonthOrTheMonthsLastDay) {
  const struct {
    int day;  // calendar day of 2011
    int months;
    Date end;
  } cases[] = {
      {31, 1, MakeDate(2011, 2, 28)},
      {15, 6, MakeDate(2011, 7, 15)},
      {100, 12, MakeDate(2012, 4, 10)},
      {365, 2, MakeDate(2012, 2, 29)},
  };
  for (const auto& c : cases) {
    World w = MakeMarketWorld();
    w.gs.currentDay = c.day;
    Player p{};
    p.avisocontrato = 1;
    SetContractMonths(w, c.months, p);
    EXPECT_EQ(p.fimcontrato, c.end) << c.day;
    EXPECT_EQ(p.avisocontrato, 0);
  }
}

// The count is drawn at random, so 200 draws per case record the lowest and highest results seen.
// The cases pin the edges of each date window for both formats. Season 6 raises the count: formato
// 4 on day 10 gives 3 in season 5 but 6 in season 6.
TEST(LeagueDayMoves, CountByFormatDayAndSeason) {
  const struct {
    int formato;
    int day;
    int temporada;
    int low;
    int high;
  } cases[] = {
      {4, 59, 1, 3, 3},  {4, 60, 1, 1, 1},  {4, 92, 1, 1, 1},  {4, 93, 1, 1, 3},  {4, 101, 1, 1, 3},
      {4, 102, 1, 3, 5}, {2, 62, 1, 3, 3},  {2, 63, 1, 1, 1},  {2, 119, 1, 1, 1}, {2, 120, 1, 0, 1},
      {2, 135, 1, 0, 1}, {2, 136, 1, 2, 3}, {2, 136, 6, 5, 6}, {4, 10, 5, 3, 3},  {4, 10, 6, 6, 6},
  };
  for (const auto& c : cases) {
    World w = MakeMarketWorld(c.formato);
    w.gs.currentDay = c.day;
    w.gs.temporada = c.temporada;
    // The starting values lie outside any possible count, so the first draw replaces both.
    int low = 99, high = -1;
    for (int i = 0; i < 200; ++i) {
      const int n = LeagueDayTransferCount(w);
      low = std::min(low, n);
      high = std::max(high, n);
    }
    EXPECT_EQ(low, c.low) << c.formato << " day " << c.day;
    EXPECT_EQ(high, c.high) << c.formato << " day " << c.day;
  }
}

// Ten computer clubs of mixed reputation and one human club, each with a
// full squad plus a few stronger and weaker players to trade.
World WindowWorld(std::uint64_t seed) {
  // Club c has nivel 10+c and reputation c/2 (0 to 4), and club 9 is the human club. The squad has
  // 2 or 3 goalkeepers at strength 30+3c. Two spare players are 15 above and 15 below that
  // strength, at positions c%5 and (c+2)%5.
  World w = MakeMarketWorld(2, seed);
  for (int c = 0; c < 10; ++c) {
    const int club = AddClub(w, {.nivel = 10 + c, .reputacao = c / 2, .human = c == 9});
    AddSquad(w, club, {2 + c % 2, 3, 3, 5 + c % 3, 3}, 30 + 3 * c);
    AddPlayer(w, club, c % 5, 30 + 3 * c + 15);
    AddPlayer(w, club, (c + 2) % 5, 30 + 3 * c - 15);
  }
  return w;
}

// Over 20 seeds, after the window every club must still hold kKeepPerPosition players in each
// position and at least 11 in all. The human club's squad must not change, and every move must
// flag the player as transferido and recemcomprado. More than 20 moves in total show that trading
// took place.
TEST(TransferWindow, TradesWithoutLeavingAClubBelowWhatItKeeps) {
  std::size_t moves = 0;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    World w = WindowWorld(seed);
    const int human = w.gs.humanClub;
    const int humanPlayers = w.clubs[human].numjogadores;

    RunTransferWindow(w);

    for (int c = 0; c < static_cast<int>(w.clubs.size()); ++c) {
      for (int pos = 0; pos < kPositionCount; ++pos)
        EXPECT_GE(w.clubs[c].porposicao[pos], kKeepPerPosition[pos])
            << "seed " << seed << " club " << c << " position " << pos;
      EXPECT_GE(w.clubs[c].numjogadores, 11);
    }
    EXPECT_EQ(w.clubs[human].numjogadores, humanPlayers);
    for (const Transfer& t : w.transfers) {
      EXPECT_NE(t.from, human);
      EXPECT_NE(t.to, human);
      EXPECT_EQ(w.players[t.player].transferido, 1);
      EXPECT_EQ(w.players[t.player].recemcomprado, 1);
    }
    moves += w.transfers.size();
  }
  EXPECT_GT(moves, 20u);
}

// A club whose two goalkeepers both stand out lists them both, and two
// buyers lack a goalkeeper; five stronger strikers fill the rows the window
// may skip at its start.
TEST(TransferWindow, AClubNeverSellsBelowWhatItKeepsInAPosition) {
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    World w = MakeMarketWorld(2, seed);
    const int keepers = AddClub(w, {.reputacao = 3});
    AddSquad(w, keepers, {2, 0, 0, 0, 0}, 60);
    AddSquad(w, keepers, {0, 3, 3, 5, 3}, 40);
    const int strikers = AddClub(w, {.reputacao = 0});
    AddSquad(w, strikers, {0, 0, 0, 0, 5}, 95);
    AddSquad(w, strikers, {2, 3, 3, 5, 0}, 20);
    for (int b = 0; b < 2; ++b)
      AddSquad(w, AddClub(w, {.reputacao = 4}), {1, 3, 3, 5, 3}, 45);

    RunTransferWindow(w);

    // This must hold across all 30 seeds, even though buyers want a goalkeeper.
    EXPECT_GE(w.clubs[keepers].porposicao[0], kKeepPerPosition[0]) << "seed " << seed;
  }
}

// The seller's 26-man squad (3+5+5+8+5) is the only large one. The reputation-3 buyer is close to
// the seller's 2, the reputation-5 club is not, and the human club is excluded, so every move must
// go from the seller to the buyer.
TEST(LeagueDayMoves, MoveFromBigSquadsToComputerClubsOfSimilarReputation) {
  World w = MakeMarketWorld(2, 3);
  const int seller = AddClub(w, {.reputacao = 2});
  const int buyer = AddClub(w, {.reputacao = 3});
  const int human = AddClub(w, {.reputacao = 2, .human = true});
  const int far = AddClub(w, {.reputacao = 5});
  AddSquad(w, seller, {3, 5, 5, 8, 5}, 40);
  AddSquad(w, buyer, {2, 3, 3, 5, 3}, 40);
  AddSquad(w, human, {2, 3, 3, 5, 3}, 40);
  AddSquad(w, far, {2, 3, 3, 5, 3}, 40);

  const int moved = TransfersAfterLeagueDay(w);

  EXPECT_GT(moved, 0);
  for (const Transfer& t : w.transfers) {
    EXPECT_EQ(t.from, seller);
    EXPECT_EQ(t.to, buyer);
  }
}

}  // namespace
}  // namespace tornelio
