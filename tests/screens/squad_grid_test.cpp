// The squad grid of the main screen: order, cells, hints and colours.

#include "screens/main_screen/squad_grid.h"

#include <gtest/gtest.h>

#include "main_screen_world.h"
#include "world/squad.h"

namespace tornelio::screens {
namespace {

using testing::AddPlayer;
using testing::kHuman;
using testing::MainScreenWorld;

// Checks SquadGrid, which turns a club's players into display rows with text cells, hints,
// colours, backgrounds and a condition picture. It also checks NextOrder, which drives
// header-click sorting, and RepairCharacteristics. Each test builds a MainScreenWorld, adds
// players to the human club with AddPlayer and changes only the fields a case needs, so one field
// at a time decides the colour or order under test. These constants are the colours the
// expectations compare against; kBlack and kWhite come from the included headers.
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kMaroon{128, 0, 0};
constexpr Rgb kGreen{0, 128, 0};
constexpr Rgb kNavy{0, 0, 128};
constexpr Rgb kDarkYellow{0xD2, 0xD2, 0};
constexpr Rgb kLightYellow{0xFF, 0xFF, 0xEC};

// Reduces the rows to player indexes so a whole order can be compared in one expectation.
std::vector<int> PlayersOf(const std::vector<SquadRow>& rows) {
  std::vector<int> players;
  for (const SquadRow& r : rows)
    players.push_back(r.player);
  return players;
}

TEST(SquadGrid, OrdersBySlotKeyThenStrengthThenEnergy) {
  struct Spec {
    int posicao, role, forca, energia;
  };
  // Listed in the expected order; added shuffled.
  const Spec order[] = {
      {7, 0, 10, 10},  // a position outside the table: 0, weaker than the keeper
      {0, 0, 60, 90},  // goalkeeper: 0
      {1, 0, 70, 90},  // full-back role 0: 2
      {1, 1, 40, 90},  // full-back role 1: 3
      {2, 0, 80, 90},  // centre-back role 0: 4
      {2, 2, 80, 95},  // centre-back role 2: 4, more energy
      {2, 1, 30, 90},  // centre-back role 1: 5
      {3, 2, 20, 90},  // midfielder role 2: 6
      {1, 2, 50, 90},  // full-back role 2: 6, stronger
      {3, 0, 50, 90},  // midfielder role 0: 7
      {4, 2, 90, 90},  // forward role 2: 11
  };
  World w = MainScreenWorld();
  std::vector<int> expected(std::size(order));
  // Players are added in a shuffled order of spec indexes, and expected[i] records which player
  // got spec i. The grid must therefore sort them into spec order, not keep the order they were
  // added in.
  for (int i : {4, 10, 0, 7, 2, 9, 1, 5, 3, 8, 6}) {
    const int p = AddPlayer(w);
    w.players[p].posicao = order[i].posicao;
    w.players[p].funcaojog = order[i].role;
    w.players[p].forca = order[i].forca;
    w.players[p].energia = order[i].energia;
    expected[i] = p;
  }
  // The empty braces pass no season tallies, and with no order given the grid uses the lineup
  // order.
  EXPECT_EQ(PlayersOf(SquadGrid(w, kHuman, {})), expected);
}

TEST(SquadGrid, HeaderClicksSortAndTurn) {
  World w = MainScreenWorld();
  const int cheap = AddPlayer(w);
  const int dear = AddPlayer(w);
  const int listed = AddPlayer(w);
  // Wages of 100, 5 000 and 9 000 put the listed player in the middle.
  w.players[cheap].salario = UnitsToMoney(100);
  w.players[dear].salario = UnitsToMoney(9000);
  w.players[listed].salario = UnitsToMoney(5000);
  w.players[cheap].passe = UnitsToMoney(900000);
  w.players[dear].passe = UnitsToMoney(20000);
  // A listed player sorts and shows by his asking price.
  w.players[listed].passe = UnitsToMoney(1);
  // A preco of 500 000 falls between 20 000 and 900 000, so the listed player sits in the middle
  // of value sorts too; his passe of 1 would have put him first.
  w.players[listed].preco = UnitsToMoney(500000);
  w.players[listed].avenda = 1;

  SquadOrder order = SquadOrder::kLineup;
  // The first click on a column sorts it up, and a second click on the same column turns it down.
  order = NextOrder(order, SquadSortColumn::kWage);
  EXPECT_EQ(PlayersOf(SquadGrid(w, kHuman, {}, order)), (std::vector{cheap, listed, dear}));
  order = NextOrder(order, SquadSortColumn::kWage);
  EXPECT_EQ(PlayersOf(SquadGrid(w, kHuman, {}, order)), (std::vector{dear, listed, cheap}));
  // Switching to the value column starts it up again: 20 000, 500 000, 900 000.
  order = NextOrder(order, SquadSortColumn::kValue);
  EXPECT_EQ(PlayersOf(SquadGrid(w, kHuman, {}, order)), (std::vector{dear, listed, cheap}));
  order = NextOrder(order, SquadSortColumn::kValue);
  EXPECT_EQ(PlayersOf(SquadGrid(w, kHuman, {}, order)), (std::vector{cheap, listed, dear}));
  // A click on position after value-down returns to the lineup order.
  EXPECT_EQ(NextOrder(order, SquadSortColumn::kPosition), SquadOrder::kLineup);
}

TEST(SquadGrid, CellsTheirHintsAndColours) {
  struct Case {
    const char* name;
    void (*set)(Player&, Date today);
    Rgb nameColour, wageColour, valueColour, ageColour;
    const char* wageHint;
  };
  // Each case starts from a fresh world and changes one or two fields; every other cell keeps the
  // plain colours.
  const Case cases[] = {
      {"plain", [](Player&, Date) {}, kBlack, kBlack, kBlack, kBlue, ""},
      {"borrowed", [](Player& p, Date) { p.emprestimo = 2; }, kGreen, kBlack, kGreen, kBlue, ""},
      {"offered for loan", [](Player& p, Date) { p.emprestimo = 1; }, kNavy, kBlack, kBlack, kBlue,
       ""},
      {"listed", [](Player& p, Date) { p.avenda = 1; }, kBlack, kMaroon, kMaroon, kBlue, ""},
      {"32 years", [](Player& p, Date) { p.idade = 32; }, kBlack, kBlack, kBlack, kRed, ""},
      {"contract ended",
       [](Player& p, Date today) {
         // A contract that ended yesterday turns the wage red with "Contrato expirado". Setting
         // avenda as well shows that the value stays maroon from the listing.
         p.fimcontrato = today - 1;
         p.avenda = 1;
       },
       kBlack, kRed, kMaroon, kBlue, "Contrato expirado"},
      {"7 days left", [](Player& p, Date today) { p.fimcontrato = today + 7; }, kBlack, kRed,
       kBlack, kBlue, "Contrato expira em 1 semana"},
      {"8 days left", [](Player& p, Date today) { p.fimcontrato = today + 8; }, kBlack, kDarkYellow,
       kBlack, kBlue, "Contrato expira em menos de 3 semanas"},
      {"20 days left", [](Player& p, Date today) { p.fimcontrato = today + 20; }, kBlack,
       kDarkYellow, kBlack, kBlue, "Contrato expira em menos de 3 semanas"},
      {"21 days left", [](Player& p, Date today) { p.fimcontrato = today + 21; }, kBlack, kBlack,
       kBlack, kBlue, ""},
  };
  // The contract boundaries: with 7 days left the wage is still red with the one-week hint; from 8
  // to 20 days it is dark yellow; at 21 days it is plain. A player of 32 gets a red age.
  for (const Case& c : cases) {
    World w = MainScreenWorld();
    const int p = AddPlayer(w);
    // set receives Today(w), so contract and injury dates count from the world's date.
    c.set(w.players[p], Today(w));
    // With one player in the squad, front() is his row.
    const SquadRow row = SquadGrid(w, kHuman, {}).front();
    EXPECT_EQ(row.nameColour, c.nameColour) << c.name;
    EXPECT_EQ(row.wageColour, c.wageColour) << c.name;
    EXPECT_EQ(row.valueColour, c.valueColour) << c.name;
    EXPECT_EQ(row.ageColour, c.ageColour) << c.name;
    EXPECT_EQ(row.wageHint, c.wageHint) << c.name;
  }
}

TEST(SquadGrid, TextCells) {
  World w = MainScreenWorld();
  const int p = AddPlayer(w);
  Player& player = w.players[p];
  player.nome.assignUtf8("João");
  // lado 1 shows "E".
  player.lado = 1;
  player.salario = UnitsToMoney(12345);
  // 2 500 000 shows in thousands as "2 500 k", with the words form as its hint.
  player.passe = UnitsToMoney(2500000);
  SeasonTallies tallies;
  // Goals come from the tallies passed in, keyed by player index, not from the player record.
  tallies.goals[p] = 4;
  const SquadRow row = SquadGrid(w, kHuman, tallies).front();
  // posicao is left as AddPlayer set it, which shows "M".
  EXPECT_EQ(row.position, "M");
  EXPECT_EQ(row.name, "João");
  EXPECT_EQ(row.side, "E");
  EXPECT_EQ(row.wage, "12 345");
  EXPECT_EQ(row.value, "2 500 k");
  EXPECT_EQ(row.valueHint, "2 milhões 500 mil");
  EXPECT_EQ(row.goals, 4);
  EXPECT_EQ(row.characteristics, "Arm/Pas");
  EXPECT_EQ(row.characteristicsHint, "Armação/Passe");
  // The count keeps the plural even for one player.
  EXPECT_EQ(SquadCountText(1), "1 jogadores");
}

TEST(SquadGrid, RowBackgroundsAlternateOrFollowThePosition) {
  World w = MainScreenWorld();
  for (int position : {0, 1, 4}) {
    const int p = AddPlayer(w);
    w.players[p].posicao = position;
  }
  for (int i = 0; i < 5; ++i)
    w.gs.cor[i] = 0x010000 * i + 0x20;  // red 0x20, blue i
  // By default the backgrounds alternate white and light yellow by row index.
  std::vector<SquadRow> rows = SquadGrid(w, kHuman, {});
  EXPECT_EQ(rows[0].background, kWhite);
  EXPECT_EQ(rows[1].background, kLightYellow);
  EXPECT_EQ(rows[2].background, kWhite);

  // With opcornalista set, each background is gs.cor indexed by the player's posicao. Positions 0,
  // 1 and 4 give blues 0, 1 and 4, because the low byte becomes red and bits 16 to 23 become blue.
  w.gs.opcornalista = 1;
  rows = SquadGrid(w, kHuman, {});
  EXPECT_EQ(rows[0].background, (Rgb{0x20, 0, 0}));
  EXPECT_EQ(rows[1].background, (Rgb{0x20, 0, 1}));
  EXPECT_EQ(rows[2].background, (Rgb{0x20, 0, 4}));
}

TEST(SquadGrid, ConditionPictures) {
  struct Case {
    const char* name;
    void (*set)(Player&, Date today);
    Condition condition;
    bool star;
  };
  const Case cases[] = {
      {"fit", [](Player&, Date) {}, Condition::kNone, false},
      {"fit star", [](Player& p, Date) { p.estrela = 1; }, Condition::kNone, true},
      {"three yellows before a suspension",
       [](Player& p, Date) {
         // With amarelos[1] at 3 and suspensao[1] at 2, the picture is kThreeYellows, so the
         // yellows take precedence.
         p.amarelos[1] = 3;
         p.suspensao[1] = 2;
       },
       Condition::kThreeYellows, false},
      {"yellows of another competition", [](Player& p, Date) { p.amarelos[2] = 3; },
       Condition::kNone, false},
      {"suspended star before an injury",
       [](Player& p, Date today) {
         // The suspension wins over an injury three days away, and the star flag is kept alongside
         // it. Yellows at index 2 show nothing, so only index 1 is read in this world.
         p.suspensao[1] = 1;
         p.voltacontusao = today + 3;
         p.estrela = 1;
       },
       Condition::kSuspended, true},
      {"injured", [](Player& p, Date today) { p.voltacontusao = today + 1; }, Condition::kInjured,
       false},
      {"back today", [](Player& p, Date today) { p.voltacontusao = today; }, Condition::kNone,
       false},
  };
  // An injury ends on its return date: voltacontusao at today + 1 shows injured, at today itself
  // the player is fit.
  for (const Case& c : cases) {
    World w = MainScreenWorld();
    c.set(w.players[AddPlayer(w)], Today(w));
    const ConditionPicture picture = SquadGrid(w, kHuman, {}).front().condition;
    EXPECT_EQ(picture.condition, c.condition) << c.name;
    EXPECT_EQ(picture.star, c.star) << c.name;
  }
}

TEST(SquadGrid, RepairsCharacteristicsOutsideTheTable) {
  struct Case {
    int posicao, first, second;
    int repairedFirst, repairedSecond;
    const char* shown;
  };
  const Case cases[] = {
      {0, -1, 14, 0, 1, "Col/Def"},
      {3, 99, -5, 13, 11, "Vel/Pas"},
      {3, 9, 40, 9, 11, "Fin/Pas"},
      {4, 9, 9, 9, 9, "Finalização"},
  };
  // RepairCharacteristics replaces values outside the position's table. For posicao 0, -1 and 14
  // become 0 and 1. For posicao 3, 99 and -5 become 13 and 11, while in the 9 and 40 case only the
  // 40 becomes 11. Two equal valid values stay as they are and show as one word.
  for (const Case& c : cases) {
    World w = MainScreenWorld();
    const int p = AddPlayer(w);
    w.players[p].posicao = c.posicao;
    w.players[p].caracteristica1 = c.first;
    w.players[p].caracteristica2 = c.second;
    RepairCharacteristics(w, kHuman);
    EXPECT_EQ(w.players[p].caracteristica1, c.repairedFirst) << c.shown;
    EXPECT_EQ(w.players[p].caracteristica2, c.repairedSecond) << c.shown;
    EXPECT_EQ(SquadGrid(w, kHuman, {}).front().characteristics, c.shown);
  }
}

}  // namespace
}  // namespace tornelio::screens
