/*
 * Tests how the national-team tournaments run after the draw. It covers the group-day pairings and
 * the ranking of each group with the Copa América's best thirds. It also covers how the knockout
 * ties are seeded and played to the final and third-place game, and penalty shootouts. Coach
 * invitations and screen texts are checked as well. The fixture creates groups of four national
 * teams for countries 100 and up and stores them with SetUpNtTournament. Tests then set the stage
 * in the stored `NtState` and write points or scores straight into the clubs and ties.
 */
#include "competitions/nt_stages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "competitions/nt_texts.h"
#include "competitions/nt_tournament.h"
#include "season_world.h"
#include "world/event_codes.h"

namespace tornelio::competitions {
namespace {

struct NtStagesTest : testing::Test {
  NtStagesTest() : w(test::MakeSeasonWorld(2)) { test::AddCountry(w, 29, 20); }

  // `groups` groups of four national teams (countries 100, 101, ...).
  std::vector<std::array<int32, 4>> SetUp(int groups) {
    // Every group gets four new national teams in turn, all at level 10.
    std::vector<std::array<int32, 4>> table(groups);
    int country = 100;
    for (auto& group : table)
      for (int32& club : group)
        club = test::AddNationalTeam(w, country++, 10);
    SetUpNtTournament(w, table);
    return table;
  }

  // The stage lives in the stored `NtState`, so it is loaded, changed and stored back.
  void SetStage(int stage) {
    NtState nt = LoadNtState(w.gs);
    nt.ntStage = stage;
    StoreNtState(w.gs, nt);
  }

  // Sets a club's points and wins for the given competition, which is what the group ranking
  // reads.
  void Record(int code, int club, int points, int wins) {
    w.clubs[club].compPoints[code] = points;
    w.clubs[club].compWins[code] = wins;
  }

  // Plays every row of the current stage with the given score, team A first.
  void Score(int code, int goalsA, int goalsB) {
    // `NtKnockoutRows` numbers rows from 1, so the tie index is one less.
    for (int row : NtKnockoutRows(code, LoadNtState(w.gs).ntStage)) {
      w.ntKnockoutTies[row - 1].goalsA = goalsA;
      w.ntKnockoutTies[row - 1].goalsB = goalsB;
    }
  }

  World w;
};

TEST_F(NtStagesTest, GroupRoundsPairEveryTeamOncePerDay) {
  SetUp(2);
  std::set<std::pair<int, int>> pairs;
  for (int round = 1; round <= 3; ++round) {
    std::multiset<int> teams;
    for (const NtGame& g : NtGroupGames(w, round)) {
      teams.insert(g.home);
      teams.insert(g.away);
      pairs.insert({std::min(g.home, g.away), std::max(g.home, g.away)});
    }
    EXPECT_EQ(teams.size(), 8u);
    EXPECT_EQ(std::set<int>(teams.begin(), teams.end()).size(), 8u);
  }
  // Two groups have 6 pairings each, and over the three rounds each one is played exactly once.
  EXPECT_EQ(pairs.size(), 12u);  // every pairing of both groups once
}

TEST_F(NtStagesTest, CopaAmericaBestThirdsJoinTheQuarterFinals) {
  // Group A ranks slot 3 first and slot 1 third. The thirds A and B both have 4 points, and A's
  // one win ranks it above B. C's third, with 3 points, is left out.
  const auto g = SetUp(3);
  // Group A's table is its slots reversed, B and C follow the slots. The
  // thirds: A 4 points and 1 win, B 4 points and no win, C 3 points.
  const std::array<std::array<int, 4>, 3> points = {{{0, 4, 6, 9}, {9, 6, 4, 1}, {9, 6, 3, 0}}};
  const std::array<std::array<int, 4>, 3> wins = {{{0, 1, 2, 3}, {3, 2, 0, 0}, {3, 2, 1, 0}}};
  for (int grp = 0; grp < 3; ++grp)
    for (int s = 0; s < 4; ++s)
      Record(kEvCopaAmerica, g[grp][s], points[grp][s], wins[grp][s]);
  SetStage(3);
  CloseNtGroupDay(w, kEvCopaAmerica);

  const std::vector<std::pair<int, int>> expected = {
      {g[0][3], g[1][1]}, {g[2][0], g[1][2]}, {g[1][0], g[0][2]}, {g[0][1], g[2][1]}};
  for (std::size_t r = 0; r < expected.size(); ++r) {
    EXPECT_EQ(w.ntKnockoutTies[r].teamA, expected[r].first) << r;
    EXPECT_EQ(w.ntKnockoutTies[r].teamB, expected[r].second) << r;
  }
  // Both best thirds stay in, C's third and the last-placed teams are out, and A's winner stays
  // in.
  const std::vector<std::pair<int, int>> flags = {{g[0][1], 1}, {g[1][2], 1}, {g[2][2], 0},
                                                  {g[0][0], 0}, {g[1][3], 0}, {g[0][3], 1}};
  for (const auto& [club, in] : flags)
    EXPECT_EQ(w.clubs[club].inNtTournament, in) << club;
}

TEST_F(NtStagesTest, AGroupWithEveryTeamMissingLeavesItsSeatsEmpty) {
  auto g = SetUp(3);
  // The second setup replaces the first with group A emptied.
  g[0] = {-1, -1, -1, -1};  // group A: none of its countries has a national team
  SetUpNtTournament(w, g);
  SetStage(3);
  CloseNtGroupDay(w, kEvCopaAmerica);
  // Quarter-final 3 is WB-RA: group B keeps its letter and A's seat is empty.
  EXPECT_EQ(w.ntKnockoutTies[2].teamA, g[1][0]);
  EXPECT_EQ(w.ntKnockoutTies[2].teamB, -1);
  EXPECT_EQ(w.ntKnockoutTies[3].teamB, g[2][1]);  // RC
}

TEST_F(NtStagesTest, GroupDaysBeforeTheThirdOnlyRank) {
  const auto g = SetUp(3);
  // A marker value in the first tie shows that nothing was seeded on a day before the third.
  w.ntKnockoutTies[0].teamA = -7;
  SetStage(2);
  CloseNtGroupDay(w, kEvCopaAmerica);
  for (const auto& group : g)
    for (int club : group)
      EXPECT_EQ(w.clubs[club].inNtTournament, 1);
  EXPECT_EQ(w.ntKnockoutTies[0].teamA, -7);
}

TEST_F(NtStagesTest, WorldCupRunsToTheFinalAndThirdPlaceOnTheSameDay) {
  const auto g = SetUp(8);
  for (const auto& group : g)
    for (int s = 0; s < 4; ++s)
      Record(kEvWorldCup, group[s], 9 - 3 * s, 3 - s);
  SetStage(3);
  CloseNtGroupDay(w, kEvWorldCup);
  // Round of 16, row 1: WA-RB; row 2: WC-RD; row 6: WG-RH.
  EXPECT_EQ(w.ntKnockoutTies[0].teamA, g[0][0]);
  EXPECT_EQ(w.ntKnockoutTies[0].teamB, g[1][1]);
  EXPECT_EQ(w.ntKnockoutTies[1].teamB, g[3][1]);
  EXPECT_EQ(w.ntKnockoutTies[5].teamA, g[6][0]);

  for (int stage = 4; stage <= 6; ++stage) {
    SetStage(stage);
    Score(kEvWorldCup, 1, 0);  // team A always wins
    // Each knockout stage returns false until the last stage has been played.
    EXPECT_FALSE(PlayNtKnockoutStage(w, kEvWorldCup)) << stage;
  }
  // Quarter-final 2 is W5-W6; the semi-finals W9-W10 and W11-W12.
  EXPECT_EQ(w.ntKnockoutTies[9].teamA, g[4][0]);
  EXPECT_EQ(w.ntKnockoutTies[9].teamB, g[6][0]);
  const NtKnockoutTie& semi1 = w.ntKnockoutTies[12];
  const NtKnockoutTie& semi2 = w.ntKnockoutTies[13];
  EXPECT_EQ(w.ntKnockoutTies[14].teamA, semi1.teamA);
  EXPECT_EQ(w.ntKnockoutTies[14].teamB, semi2.teamA);
  EXPECT_EQ(w.ntKnockoutTies[15].teamA, semi1.teamB);
  EXPECT_EQ(w.ntKnockoutTies[15].teamB, semi2.teamB);
  // A semi-final loser stays in for the third-place game, while a round-of-16 loser is out.
  EXPECT_EQ(w.clubs[semi1.teamB].inNtTournament, 1);  // stays for the third place
  EXPECT_EQ(w.clubs[w.ntKnockoutTies[0].teamB].inNtTournament, 0);

  SetStage(7);
  // Team B wins both the final (row 15) and the third-place game (row 16).
  Score(kEvWorldCup, 0, 2);
  const std::size_t before = w.champions.size();
  EXPECT_TRUE(PlayNtKnockoutStage(w, kEvWorldCup));
  EXPECT_EQ(w.ntKnockoutTies[14].winner, w.ntKnockoutTies[14].teamB);
  EXPECT_EQ(w.ntKnockoutTies[15].winner, w.ntKnockoutTies[15].teamB);
  EXPECT_EQ(w.ntKnockoutTies[15].scoreText.utf8(), "0x2");
  ASSERT_EQ(w.champions.size(), before + 4);
  // Final places: the winner of the second semi-final first and the winner of the first second,
  // then the third-place game's winner and loser.
  const std::vector<int> places = {semi2.teamA, semi1.teamA, semi2.teamB, semi1.teamB};
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(w.champions[before + p].clube, places[p]);
    EXPECT_EQ(w.champions[before + p].colocacao, p + 1);
  }
  const NtState nt = LoadNtState(w.gs);
  EXPECT_EQ(nt.ntFinished, 1);
  EXPECT_EQ(nt.ntHostIndex, 1);
}

TEST_F(NtStagesTest, KnockoutRowsOfEachStage) {
  // Stage 4 of the Euro is its quarter-final, rows 1-4. Stage 6 of the Copa América plays its
  // final and third-place game, rows 7-8. The World Cup plays rows 15-16 at stage 7. The Euro has
  // no stage 7, and stage 3 of the World Cup is a group day.
  EXPECT_EQ(NtKnockoutRows(kEvEuro, 4), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(NtKnockoutRows(kEvEuro, 5), (std::vector<int>{5, 6}));
  EXPECT_EQ(NtKnockoutRows(kEvCopaAmerica, 6), (std::vector<int>{7, 8}));
  EXPECT_EQ(NtKnockoutRows(kEvWorldCup, 7), (std::vector<int>{15, 16}));
  EXPECT_TRUE(NtKnockoutRows(kEvEuro, 7).empty());
  EXPECT_TRUE(NtKnockoutRows(kEvWorldCup, 3).empty());
}

TEST(NtKnockoutPlaceholders, NameTheSeatsAndTheGamesThatFeedEachRow) {
  struct Case {
    int code;
    int row;
    std::array<std::string, 2> sides;
  };
  const Case cases[] = {
      {kEvWorldCup, 1, {"1º Grupo A", "2º Grupo B"}},
      {kEvWorldCup, 8, {"1º Grupo H", "2º Grupo G"}},
      {kEvWorldCup, 10, {"vencedor jogo 5", "vencedor jogo 6"}},
      {kEvWorldCup, 15, {"vencedor jogo 13", "vencedor jogo 14"}},
      {kEvWorldCup, 16, {"perdedor jogo 13", "perdedor jogo 14"}},
      {kEvCopaAmerica, 2, {"1º Grupo C", "2º melhor 3º col."}},
      {kEvCopaAmerica, 4, {"melhor 3º col.", "2º Grupo C"}},
      {kEvEuro, 6, {"vencedor jogo 3", "vencedor jogo 4"}},
      {kEvEuro, 8, {"perdedor jogo 5", "perdedor jogo 6"}},
      {kEvEuro, 9, {"", ""}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NtKnockoutPlaceholders(c.code, c.row), c.sides) << c.code << " row " << c.row;
}

TEST_F(NtStagesTest, DrawnGameGoesToPenaltiesWonByOne) {
  const auto g = SetUp(1);
  std::set<int> winners;
  // Every seed starts from a fresh 1x1 tie in row 1. The penalty counts are read as the single
  // digits after "1x1;P:", which the upper bound of 9 keeps valid.
  for (int seed = 0; seed < 60; ++seed) {
    w.rng.reseed(seed);
    NtKnockoutTie& tie = w.ntKnockoutTies[0];
    tie = NtKnockoutTie{};
    tie.teamA = g[0][0];
    tie.teamB = g[0][1];
    tie.goalsA = tie.goalsB = 1;
    const int winner = DecideNtKnockoutTie(w, 1);
    winners.insert(winner);
    const std::string text = tie.scoreText.utf8();
    ASSERT_EQ(text.substr(0, 6), "1x1;P:");
    const int a = text[6] - '0';
    const int b = text[8] - '0';
    EXPECT_EQ(std::abs(a - b), 1) << text;
    EXPECT_EQ(winner, a > b ? tie.teamA : tie.teamB) << text;
    EXPECT_GE(std::max(a, b), 3);
    EXPECT_LE(std::max(a, b), 9);
  }
  // Over 60 seeds both sides win at least once.
  EXPECT_EQ(winners.size(), 2u);
}

TEST(NtScoreText, ScoresAndShootouts) {
  struct Case {
    int a, b, pa, pb;
    std::string text;
  };
  const std::vector<Case> cases = {{2, 1, -1, -1, "2x1"},
                                   {0, 3, -1, -1, "0x3"},
                                   {2, 2, 4, 3, "2x2;P:4x3"},
                                   {0, 0, 8, 9, "0x0;P:8x9"}};
  for (const Case& c : cases)
    EXPECT_EQ(NtScoreText(c.a, c.b, c.pa, c.pb), c.text);
}

TEST_F(NtStagesTest, InvitationsOfferTheCoachsCandidatesNotYetTaken) {
  SetUp(4);  // 16 teams, all of level 10
  // With argument 0 and with 1 there are eight candidates each, and with 2 there are none.
  const std::vector<int> first = NtInvitationCandidates(w, 0);
  ASSERT_EQ(first.size(), 8u);
  EXPECT_EQ(NtInvitationCandidates(w, 1).size(), 8u);
  EXPECT_TRUE(NtInvitationCandidates(w, 2).empty());
  AcceptNtInvitation(w, 7, first[3]);
  // Once coach 7 has accepted a team, that team leaves the list given for argument 0. The team is
  // also recorded as human-run in the stored state.
  EXPECT_EQ(NtInvitationCandidates(w, 0).size(), 7u);
  EXPECT_EQ(w.clubs[first[3]].tecnico, 7);
  const NtState nt = LoadNtState(w.gs);
  EXPECT_EQ(nt.humanTeamCount, 1);
  EXPECT_EQ(nt.humanTeams[0], first[3]);
}

TEST(NtTexts, ScreenTexts) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {NtTournamentTitle(kEvWorldCup), "Copa do Mundo"},
      {NtTournamentTitle(kEvCopaAmerica), "Copa América"},
      {NtTournamentTitle(kEvEuro), "Eurocopa"},
      {NtInvitationTitle(kEvWorldCup), "Escolha da seleção para treinar na Copa do Mundo"},
      {NtInvitationTitle(kEvCopaAmerica), "Escolha da seleção para treinar na Copa América"},
      {NtInvitationTitle(kEvEuro), "Escolha da seleção para treinar na Eurocopa"},
      {NtGroupName(1), "Grupo A"},
      {NtGroupName(8), "Grupo H"},
      {NtStageName(kEvWorldCup, 2, 3), "Grupo C - 2ª rodada"},
      {NtStageName(kEvWorldCup, 4), "Oitavas de Final"},
      {NtStageName(kEvWorldCup, 5), "Quartas de Final"},
      {NtStageName(kEvWorldCup, 6), "Semi-Final"},
      {NtStageName(kEvWorldCup, 7), "Final"},
      {NtStageName(kEvWorldCup, 7, 1, true), "Decisão 3º lugar"},
      {NtStageName(kEvEuro, 4), "Quartas de Final"},
      {NtStageName(kEvCopaAmerica, 6), "Final"},
      {NtStageName(kEvEuro, 7), ""},
      {NtGroupPlaceText(1, 1), "1º Grupo A"},
      {NtGroupPlaceText(2, 2), "2º Grupo B"},
      {NtBestThirdText(1), "melhor 3º col."},
      {NtBestThirdText(2), "2º melhor 3º col."},
      {NtWinnerText(1), "vencedor jogo 1"},
      {NtLoserText(13), "perdedor jogo 13"},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(text, expected);
}

}  // namespace
}  // namespace tornelio::competitions
