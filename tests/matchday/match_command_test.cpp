/*
 * Tests two command-line helpers on small worlds built from MatchdayWorld. FindClubByName resolves
 * a club from an index or a full name. A digit string resolves only inside 0..clubs-1, unaccented
 * letters match in any case, accented letters must keep their case, and a name shared by two clubs
 * is an error. PlayTestMatches plays a batch of matches between two clubs and returns JSON totals;
 * the tests check that these add up and that the players come back unchanged.
 */
#include "cli/match_command.h"

#include <gtest/gtest.h>

#include <cmath>

#include "matchday_world.h"

namespace tornelio {
namespace {

using testing::MatchdayWorld;

TEST(FindClubByName, IndexOrShortNameInAnyCase) {
  MatchdayWorld mw;
  for (int i = 0; i < 3; ++i)
    mw.AddClub();
  mw.w.clubs[0].nome.assignUtf8("Águia Azul");
  mw.w.clubs[1].nome.assignUtf8("Real");
  mw.w.clubs[2].nome.assignUtf8("Real");
  struct Case {
    const char* text;
    int club;
    bool error;
  };
  // Index "1" resolves to club 1 even though "Real" is ambiguous by name, and a partial name such
  // as "AZUL" does not match.
  const Case cases[] = {
      {"2", 2, false},          {"Águia Azul", 0, false}, {"ÁGUIA AZUL", 0, false},
      {"águia azul", -1, true},                      // accented letters keep their case
      {"AZUL", -1, true},       {"Real", -1, true},  // two clubs
      {"3", -1, true},          {"-1", -1, true},         {"1", 1, false},
  };
  for (const Case& c : cases) {
    const cli::ClubLookup found = cli::FindClubByName(mw.w, c.text);
    EXPECT_EQ(found.club, c.club) << c.text;
    // A lookup fails exactly when error is non-empty, and club is then -1.
    EXPECT_EQ(!found.error.empty(), c.error) << c.text;
  }
  // With no accented letter in the name, any mix of case matches.
  mw.w.clubs[0].nome.assignUtf8("Azul");
  EXPECT_EQ(cli::FindClubByName(mw.w, "aZuL").club, 0);
}

// The member initializers run before the constructor body, so both clubs exist when their squads
// are added. Home strength 70 against away strength 55 makes the home side the stronger one, which
// OutcomesFollowTheResultOdds relies on.
struct TestMatchWorld : MatchdayWorld {
  int home = AddClub();
  int away = AddClub();
  TestMatchWorld() {
    AddSquad(home, 70);
    AddSquad(away, 55);
  }
};

TEST(PlayTestMatches, CountsEveryMatchAndLeavesTheWorldAsLoaded) {
  TestMatchWorld tw;
  const std::vector<Player> before = tw.w.players;
  const cli::Json json = cli::PlayTestMatches(tw.w, tw.home, tw.away, 50, true);
  EXPECT_EQ(json["partidas"], 50);
  EXPECT_EQ(json["vitoriasMandante"].get<int>() + json["empates"].get<int>() +
                json["vitoriasVisitante"].get<int>(),
            50);
  const double possession =
      json["media"]["posse"][0].get<double>() + json["media"]["posse"][1].get<double>();
  // The two sides' average possession shares add up to 100, within rounding.
  EXPECT_NEAR(possession, 100.0, 1e-6);
  ASSERT_TRUE(json.contains("eventos"));
  for (const auto& e : json["eventos"]) {
    EXPECT_GE(e["tick"].get<int>(), 1);
    // 190 is the full-time tick, as the watched-group clock test in matchday_test shows.
    EXPECT_LE(e["tick"].get<int>(), 190);
    EXPECT_FALSE(e["texto"].get<std::string>().empty());
  }
  ASSERT_EQ(tw.w.players.size(), before.size());
  // The loop starts at 1 because player 0 is MatchdayWorld's placeholder with no club.
  for (std::size_t i = 1; i < before.size(); ++i) {
    EXPECT_EQ(tw.w.players[i].energia, before[i].energia);
    EXPECT_EQ(tw.w.players[i].suspensao[1], before[i].suspensao[1]);
    EXPECT_EQ(tw.w.players[i].forca, before[i].forca);
  }
}

// The drawn result decides most matches; goals from set pieces move a few
// results, so the split stays close to the formula's odds.
TEST(PlayTestMatches, OutcomesFollowTheResultOdds) {
  TestMatchWorld tw;
  const int n = 3000;
  const cli::Json json = cli::PlayTestMatches(tw.w, tw.home, tw.away, n, false);
  // Shares are in percent. A tolerance of 6 points with 3000 matches allows for the set-piece
  // goals that move results away from the odds.
  const double homeShare = 100.0 * json["vitoriasMandante"].get<int>() / n;
  const double drawShare = 100.0 * json["empates"].get<int>() / n;
  EXPECT_NEAR(homeShare, json["esperado"]["mandante"].get<double>(), 6.0);
  EXPECT_NEAR(drawShare, json["esperado"]["empate"].get<double>(), 6.0);
  EXPECT_GT(json["esperado"]["mandante"].get<double>(),
            json["esperado"]["visitante"].get<double>());
}

}  // namespace
}  // namespace tornelio
