// The league-table screen: row colours at the edges of the continental,
// promotion and relegation places in both formats, the ranking order of the
// rows, and the country and division choices.
#include "screens/tables/table_model.h"

#include <gtest/gtest.h>

#include "screens_world.h"
#include "world/competition_shape.h"
#include "world/event_codes.h"

namespace tornelio::screens {
namespace {

// A named position with its colour rule and the kind of row expected; the name becomes the test's
// name, so it must be unique and use only letters, digits and underscores.
struct KindCase {
  const char* name;
  ColourRule rule;
  int position;
  RowKind kind;
};

// Brasil 4/4, Rússia 1/2, Rep. Tcheca 1/0, both cups played unless said.
constexpr ColourRule kBrasil20{20, 1, 4, 4, true, true};
// Ten clubs with the same cup places: the cup colours stay as with twenty, and relegation starts
// at 9th.
constexpr ColourRule kBrasil10{10, 1, 4, 4, true, true};
// One first-cup place and two second-cup places: champion, then 2nd and 3rd.
constexpr ColourRule kRussia20{20, 1, 1, 2, true, true};
// No second-cup places, so only the champion is coloured.
constexpr ColourRule kTcheca10{10, 1, 1, 0, true, true};
// With the second cup not played its places show as normal rows.
constexpr ColourRule kNoSecondCup{20, 1, 4, 4, true, false};
// With neither cup played the champion is normal, but relegation still colours.
constexpr ColourRule kNoCups{20, 1, 4, 4, false, false};
// Second division of twenty: places 1 to 4 promote and relegation starts at 19th.
constexpr ColourRule kSecond20{20, 2, 4, 4, true, true};
// Third division of ten: places 1 and 2 promote and relegation starts at 9th.
constexpr ColourRule kThird10{10, 3, 4, 4, true, true};

class RowKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(RowKinds, FollowThePlacesOfTheDivision) {
  // Positions are counted from 1, as the champion cases at position 1 show.
  EXPECT_EQ(KindOf(GetParam().position, GetParam().rule), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, RowKinds,
    ::testing::Values(
        // One first-cup place of four goes to the national cup's winner.
        KindCase{"first20_lastFirstCup", kBrasil20, 3, RowKind::kFirstCup},
        KindCase{"first20_firstSecondCup", kBrasil20, 4, RowKind::kSecondCup},
        KindCase{"first20_lastSecondCup", kBrasil20, 7, RowKind::kSecondCup},
        KindCase{"first20_afterTheCups", kBrasil20, 8, RowKind::kNormal},
        KindCase{"first20_lastSafe", kBrasil20, 16, RowKind::kNormal},
        KindCase{"first20_firstRelegated", kBrasil20, 17, RowKind::kRelegation},
        KindCase{"first20_last", kBrasil20, 20, RowKind::kRelegation},
        KindCase{"first10_lastFirstCup", kBrasil10, 3, RowKind::kFirstCup},
        KindCase{"first10_lastSecondCup", kBrasil10, 7, RowKind::kSecondCup},
        KindCase{"first10_lastSafe", kBrasil10, 8, RowKind::kNormal},
        KindCase{"first10_firstRelegated", kBrasil10, 9, RowKind::kRelegation},
        KindCase{"first10_last", kBrasil10, 10, RowKind::kRelegation},
        // A single first-cup place is not shared with the cup winner.
        KindCase{"onePlace_champion", kRussia20, 1, RowKind::kFirstCup},
        KindCase{"onePlace_secondCupAfter", kRussia20, 2, RowKind::kSecondCup},
        KindCase{"onePlace_lastSecondCup", kRussia20, 3, RowKind::kSecondCup},
        KindCase{"onePlace_afterTheCups", kRussia20, 4, RowKind::kNormal},
        KindCase{"noSecondPlaces_runnerUp", kTcheca10, 2, RowKind::kNormal},
        KindCase{"secondCupOff_champion", kNoSecondCup, 1, RowKind::kFirstCup},
        KindCase{"secondCupOff_itsPlaces", kNoSecondCup, 4, RowKind::kNormal},
        KindCase{"cupsOff_champion", kNoCups, 1, RowKind::kNormal},
        KindCase{"cupsOff_relegated", kNoCups, 17, RowKind::kRelegation},
        KindCase{"lower20_lastPromoted", kSecond20, 4, RowKind::kPromotion},
        KindCase{"lower20_firstNormal", kSecond20, 5, RowKind::kNormal},
        KindCase{"lower20_lastNormal", kSecond20, 18, RowKind::kNormal},
        KindCase{"lower20_firstRelegated", kSecond20, 19, RowKind::kRelegation},
        KindCase{"lower10_lastPromoted", kThird10, 2, RowKind::kPromotion},
        KindCase{"lower10_firstNormal", kThird10, 3, RowKind::kNormal},
        KindCase{"lower10_lastNormal", kThird10, 8, RowKind::kNormal},
        KindCase{"lower10_firstRelegated", kThird10, 9, RowKind::kRelegation}),
    [](const auto& info) { return std::string(info.param.name); });

// Every ordered pair of the five kinds is compared, twenty comparisons in all.
TEST(RowColours, AreFiveDistinctColours) {
  const RowKind kinds[] = {RowKind::kNormal, RowKind::kFirstCup, RowKind::kSecondCup,
                           RowKind::kPromotion, RowKind::kRelegation};
  for (RowKind a : kinds)
    for (RowKind b : kinds)
      if (a != b) {
        // Written with == so only equality is needed on the colour type, as EXPECT_NE would use
        // !=.
        EXPECT_FALSE(ColourOf(a) == ColourOf(b));
      }
}

// Two countries by hand: Brasil with two divisions of ten, the human club in
// the second, and Argentina with one.
class TwoCountries : public ::testing::Test {
 protected:
  // The first continental cup is on so Brasil's champion gets its colour; the format of ten clubs
  // sets the places as in kBrasil10.
  TwoCountries() {
    w_.gs.formato = kTenClubFormat;
    w_.gs.continental1Enabled = 1;
    // No human club unless a test sets one.
    w_.gs.humanClubs[0] = -1;
    AddLeague(kBrasil, 2);
    AddLeague(kArgentina, 1);
  }

  // Clubs are appended in order, so Brasil's first division holds clubs 0 to 9, its second 10 to
  // 19 and Argentina's 20 to 29.
  void AddLeague(int country, int divisions) {
    CountryLeague league{};
    league.countryCode = country;
    league.divisionCount = divisions;
    // Every slot starts empty (-1), so divisions and slots not filled below read as empty.
    for (auto& row : league.divisionClubs)
      std::fill(std::begin(row), std::end(row), -1);
    for (int d = 0; d < divisions; ++d) {
      for (int s = 0; s < 10; ++s) {
        Club club{};
        club.pais = country;
        club.divisao = d + 1;
        // Names are the country's first three letters, the division and the slot, e.g. "Arg 1.0".
        club.nome.assign(std::string(CountryName(country).substr(0, 3)) + " " +
                         std::to_string(d + 1) + "." + std::to_string(s));
        // The index is taken before push_back, so it is the new club's index.
        league.divisionClubs[d][s] = static_cast<int32>(w_.clubs.size());
        w_.clubs.push_back(club);
      }
    }
    // The order of AddLeague calls is the order Countries() lists them.
    w_.countryLeagues.push_back(league);
  }

  // Every club gets 5 games and 1 loss; the model derives draws, so 4 wins give 5 - 4 - 1 = 0
  // draws.
  void Stats(int club, int points, int wins, int goalsFor, int goalsAgainst) {
    Club& c = w_.clubs[club];
    c.compPoints[kEvLeague] = points;
    c.compWins[kEvLeague] = wins;
    c.compPlayed[kEvLeague] = 5;
    c.compLosses[kEvLeague] = 1;
    c.compGoalsFor[kEvLeague] = goalsFor;
    c.compGoalsAgainst[kEvLeague] = goalsAgainst;
  }

  static constexpr int kArgentina = 11;
  World w_{1};
};

TEST_F(TwoCountries, OpensOnTheHumanClubsDivisionAndSwitchesCountry) {
  w_.gs.humanClubs[0] = 13;  // Brasil, division 2
  // The model opens on the human club's country and division.
  TableModel model(w_);
  ASSERT_EQ(model.Countries().size(), 2u);
  EXPECT_EQ(model.Countries()[0].name, "Brasil");
  EXPECT_EQ(model.Countries()[1].name, "Argentina");
  EXPECT_EQ(model.SelectedCountry(), 0);
  EXPECT_EQ(model.SelectedDivision(), 2);
  EXPECT_EQ(model.DivisionCount(), 2);
  EXPECT_EQ(model.Heading(), "2ª divisão");  // no competition entry by hand
  // The top of Brasil's second division is a promotion place.
  EXPECT_EQ(model.Rows()[0].kind, RowKind::kPromotion);

  model.SelectCountry(1);
  EXPECT_EQ(model.SelectedDivision(), 1) << "a new country opens on its first division";
  EXPECT_EQ(model.DivisionCount(), 1);
  // A division the country lacks is ignored and the selection stays.
  model.SelectDivision(2);
  EXPECT_EQ(model.SelectedDivision(), 1) << "Argentina has no second division";
  // Country index 5 is out of range, so the selection stays on Argentina.
  model.SelectCountry(5);
  EXPECT_EQ(model.SelectedCountry(), 1);
  EXPECT_EQ(model.Rows()[0].name, "Arg 1.0");
  EXPECT_EQ(TableModel::DivisionButtonText(3), "Ver 3ª divisão");
}

TEST_F(TwoCountries, RowsFollowTheRankingRuleAndSkipEmptySlots) {
  // The order checked below: club 0 leads on 13 points; then club 3 on more wins, club 5 on goal
  // difference 13, and clubs 7 and 1 both on difference 7, split by goals scored, 9 against 8.
  Stats(3, 12, 4, 6, 5);   // more wins beats a better goal difference
  Stats(5, 12, 3, 15, 2);  // equal points and wins: goal difference
  Stats(7, 12, 3, 9, 2);   // then goals scored
  Stats(1, 12, 3, 8, 1);
  Stats(0, 13, 4, 1, 4);
  // Emptying one slot leaves nine clubs, so nine rows.
  w_.countryLeagues[0].divisionClubs[0][9] = -1;
  const std::vector<TableRow> rows = TableModel(w_).Rows();
  ASSERT_EQ(rows.size(), 9u);
  const int expected[] = {0, 3, 5, 7, 1};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(rows[i].club, expected[i]) << "row " << i;
  EXPECT_EQ(rows[0].position, "1º");
  EXPECT_EQ(rows[8].position, "9º");
  // PG, J, V, E, D, GP, GC, SG.
  EXPECT_EQ(rows[1].values, (std::vector<int>{12, 5, 4, 0, 1, 6, 5, 1}));
  EXPECT_EQ(rows[0].kind, RowKind::kFirstCup);  // Brasil, first cup only
  EXPECT_EQ(rows[3].kind, RowKind::kNormal);
  // The ninth row falls in the ten-club format's relegation places.
  EXPECT_EQ(rows[8].kind, RowKind::kRelegation);
}

TEST(TableModelGame, AfterTheFirstLeagueDayShowsTheRankedDivision) {
  testing::ScreensWorld game;
  // Plays the game until the first league results.
  game.PlayToResults(kEvLeague);
  const TableModel model(game.w());
  EXPECT_EQ(model.Countries().size(), 1u);
  EXPECT_EQ(model.Heading(), "Camp. Brasileiro");
  const std::vector<TableRow> rows = model.Rows();
  ASSERT_EQ(rows.size(), 20u);
  int games = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // values[1] is games played and values[0] points; each game is counted by both its clubs, so
    // twenty clubs with one game each give 20.
    games += rows[i].values[1];
    if (i > 0) {
      EXPECT_GE(rows[i - 1].values[0], rows[i].values[0]);
    }
  }
  EXPECT_EQ(games, 20) << "ten games of the first round";
}

}  // namespace
}  // namespace tornelio::screens
