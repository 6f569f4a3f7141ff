// Youth promotion, the retirement rule and shirt numbers.

#include "market/youth.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "market/player_value.h"
#include "market_world.h"
#include "world/squad.h"

namespace tornelio {
namespace {

using market_test::AddClub;
using market_test::AddPlayer;
using market_test::MakeMarketWorld;
using market_test::TodayOf;

// Starts inverted, so the first Add sets both bounds.
struct Range {
  int low = 1000;
  int high = -1000;
  void Add(int v) {
    low = std::min(low, v);
    high = std::max(high, v);
  }
};

// At a retiring strength of 30 the base spread is 2 to 14, the same for a human club of level 25
// as for a weak computer club. Computer clubs of level 18 and 20 raise it. Replacing a stronger
// player raises it at a weak club, reaching 12 to 44 for a 95. Age is 17 to 20 in every case.
TEST(PromoteYouth, AgeAndStrengthByClubAndRetiringPlayer) {
  const struct {
    const char* name;
    int level;
    bool human;
    int retiringStrength;
    int low;
    int high;
  } cases[] = {
      {"human club of level 25", 25, true, 30, 2, 14},
      {"weak computer club", 10, false, 30, 2, 14},
      {"computer club of level 18", 18, false, 30, 8, 16},
      {"computer club of level 20", 20, false, 30, 10, 26},
      {"replacing a 95 at a weak club", 10, false, 95, 12, 44},
      {"replacing a 75", 10, false, 75, 12, 34},
      {"replacing a 55", 10, false, 55, 7, 24},
      {"replacing a 40", 10, false, 40, 4, 19},
  };
  // The highest strength takes the top draw of 100, the top of its spread
  // and the top bonus (about 1 in 1500 youths): enough seeds to meet it
  // whatever the generator's sequence.
  constexpr std::uint64_t kSeeds = 20000;
  for (const auto& c : cases) {
    Range age;
    Range strength;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
      World w = MakeMarketWorld(2, seed);
      const int club = AddClub(w, {.nivel = c.level, .human = c.human});
      const int old = AddPlayer(w, club, 3, c.retiringStrength, 36);
      // An empty name and kKeepPosition, so the youth takes the retiring player's position.
      const Player& youth = w.players[PromoteYouth(w, old, "", kKeepPosition)];
      age.Add(youth.idade);
      // A star's bonus of 10..19 is taken off to see the base.
      if (youth.estrela == 0) strength.Add(youth.forca);
    }
    EXPECT_EQ(age.low, 17) << c.name;
    EXPECT_EQ(age.high, 20) << c.name;
    EXPECT_EQ(strength.low, c.low) << c.name;
    EXPECT_EQ(strength.high, c.high) << c.name;
  }
}

// The youth is appended to players and the old player is released with clube -1. The name is cut
// to 20 characters. Match stats and suspensions start fresh, energy starts at 100 and morale at 3.
// The contract lasts 28 days, and value and wage come from PlayerValue and PlayerWage. Recomputing
// the wage bill changes nothing, so promotion already updated it.
TEST(PromoteYouth, TheNewPlayerTakesTheRetiredPlayersPlace) {
  World w = MakeMarketWorld();
  const int club = AddClub(w, {.human = true});
  const int old = AddPlayer(w, club, 4, 60, 34, "Veterano");
  Player& p = w.players[old];
  p.numero = 9;
  p.gols = 120;
  p.energia = 40;
  p.amarelos[1] = 2;
  p.suspensao[2] = 1;
  p.moral = 1;

  const int youth = PromoteYouth(w, old, "Garoto da Base Com Nome Longo", kKeepPosition);

  ASSERT_EQ(youth, static_cast<int>(w.players.size()) - 1);
  const Player& n = w.players[youth];
  EXPECT_EQ(w.players[old].clube, -1);
  EXPECT_EQ(n.clube, club);
  EXPECT_EQ(n.nome.utf8(), "Garoto da Base Com N");
  EXPECT_EQ(n.posicao, 4);
  EXPECT_EQ(n.numero, 0);
  EXPECT_EQ(n.gols, 0);
  EXPECT_EQ(n.energia, 100);
  EXPECT_EQ(n.moral, 3);
  EXPECT_EQ(n.amarelos[1], 0);
  EXPECT_EQ(n.suspensao[2], 0);
  EXPECT_EQ(n.voltacontusao, TodayOf(w));
  EXPECT_EQ(n.fimcontrato, TodayOf(w) + 28);
  EXPECT_EQ(n.passe, UnitsToMoney(PlayerValue(w, n)));
  EXPECT_EQ(n.salario, UnitsToMoney(PlayerWage(w, n)));
  EXPECT_EQ(w.clubs[club].numjogadores, 1);
  const int bill = w.clubAccounts[club].wagebill;
  RecomputeWageBill(w, club);
  EXPECT_EQ(bill, w.clubAccounts[club].wagebill);
}

// With kKeepPosition the youth copies the old player's position and both characteristics. With
// position 0 it becomes a goalkeeper with one of the three listed characteristic pairs.
TEST(PromoteYouth, APositionOfItsOwnDrawsThatPositionsCharacteristics) {
  const std::vector<std::pair<int, int>> goalkeeperPairs = {{0, 2}, {2, 3}, {3, 0}};
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    World w = MakeMarketWorld(2, seed);
    const int club = AddClub(w);
    const int kept = AddPlayer(w, club, 3, 40, 36);
    w.players[kept].caracteristica1 = 4;
    w.players[kept].caracteristica2 = 8;
    const Player& same = w.players[PromoteYouth(w, kept, "", kKeepPosition)];
    EXPECT_EQ(same.posicao, 3);
    EXPECT_EQ(same.caracteristica1, 4);
    EXPECT_EQ(same.caracteristica2, 8);

    const int moved = AddPlayer(w, club, 3, 40, 36);
    const Player& keeper = w.players[PromoteYouth(w, moved, "", 0)];
    EXPECT_EQ(keeper.posicao, 0);
    const std::pair<int, int> pair{keeper.caracteristica1, keeper.caracteristica2};
    EXPECT_NE(std::find(goalkeeperPairs.begin(), goalkeeperPairs.end(), pair),
              goalkeeperPairs.end());
  }
}

// After a star, about half the youths are stars (1000 plus or minus 200 of 2000). Otherwise about
// 1 in 70 are, so the total lies between 0 and twice 2000/70.
TEST(PromoteYouth, StarsComeHalfTheTimeAfterAStarAndRarelyOtherwise) {
  int afterStar = 0;
  int afterOther = 0;
  constexpr int kRuns = 2000;
  for (std::uint64_t seed = 1; seed <= kRuns; ++seed) {
    World w = MakeMarketWorld(2, seed);
    const int club = AddClub(w);
    const int star = AddPlayer(w, club, 3, 40, 36);
    w.players[star].estrela = 1;
    const int plain = AddPlayer(w, club, 3, 40, 36);
    afterStar += w.players[PromoteYouth(w, star, "", kKeepPosition)].estrela;
    afterOther += w.players[PromoteYouth(w, plain, "", kKeepPosition)].estrela;
  }
  EXPECT_NEAR(afterStar, kRuns / 2, kRuns / 10);
  EXPECT_NEAR(afterOther, kRuns / 70, kRuns / 70);
}

// Retirement is allowed from age 32, and a nonzero emprestimo such as 2 prevents it.
TEST(Retirement, FromThirtyTwoAndNeverOnLoan) {
  Player p{};
  p.idade = 31;
  EXPECT_FALSE(CanRetire(p));
  p.idade = 32;
  EXPECT_TRUE(CanRetire(p));
  p.emprestimo = 2;
  EXPECT_FALSE(CanRetire(p));
}

// Setting a number a clubmate already holds moves it and clears the previous holder. The other
// club is not affected, 29 is refused and 0 clears the number. ShirtNumberChoices has 29 entries,
// "Sem número" plus numbers 1 to 28. A free number such as 10, once cleared, shows no name.
TEST(ShirtNumbers, ANumberBelongsToOnePlayerOfTheClub) {
  World w = MakeMarketWorld();
  const int club = AddClub(w);
  const int other = AddClub(w);
  const int a = AddPlayer(w, club, 3, 40, 25, "Ana");
  const int b = AddPlayer(w, club, 3, 40, 25, "Bia");
  const int c = AddPlayer(w, other, 3, 40, 25, "Cau");
  SetShirtNumber(w, a, 10);
  SetShirtNumber(w, c, 10);
  SetShirtNumber(w, b, 10);
  EXPECT_EQ(w.players[a].numero, 0);
  EXPECT_EQ(w.players[b].numero, 10);
  EXPECT_EQ(w.players[c].numero, 10);
  SetShirtNumber(w, b, 29);
  EXPECT_EQ(w.players[b].numero, 10);
  SetShirtNumber(w, b, 0);
  EXPECT_EQ(w.players[b].numero, 0);

  SetShirtNumber(w, a, 7);
  const std::vector<std::string> choices = ShirtNumberChoices(w, club);
  ASSERT_EQ(choices.size(), 29u);
  EXPECT_EQ(choices[0], "Sem número");
  EXPECT_EQ(choices[7], "7 - Ana");
  EXPECT_EQ(choices[10], "10 - ");
}

}  // namespace
}  // namespace tornelio
