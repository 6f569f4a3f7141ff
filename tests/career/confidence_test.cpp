/*
 * Tests the board and fan confidence changes after a match and after a knockout tie. Each case
 * builds one division of 20 or 10 clubs and sets the club's level, cash and starting confidence.
 * It then plays one result and checks both values, including their clamp to 0..100.
 */
#include "career/confidence.h"

#include <gtest/gtest.h>

#include <vector>

#include "coach_test_world.h"

namespace tornelio {
namespace {

struct MatchCase {
  const char* name;
  int format;  // 2: divisions of 20, 4: divisions of 10
  int code;
  int place;  // the club's league and state place
  bool atHome;
  int ownLevel, otherLevel;
  int goalsFor, goalsAgainst;
  bool negativeCash;
  bool human;
  int startBoard, startFans;
  int board, fans;
};

// For example, 18th of 20 losing at home drops the board from 50 to 43 and the fans from 60 to 48.
// On the same draw debt costs a human club's board 10 more than a computer club's, 38 against 48.
// Fans at 30 pull the board down by 8 at level 10 but by 5 at level 21.
TEST(UpdateConfidence, BoardAndFansByResultPlaceAndLevel) {
  const std::vector<MatchCase> cases = {
      {"18th of 20 loses at home", 2, kEvLeague, 18, true, 10, 10, 0, 1, false, true, 50, 60, 43,
       48},
      {"leader wins at home against a stronger club", 2, kEvLeague, 1, true, 8, 12, 2, 0, false,
       false, 50, 60, 57, 68},
      {"leader draws at home against a weaker club", 2, kEvLeague, 1, true, 12, 8, 1, 1, false,
       false, 50, 60, 51, 63},
      {"human in debt draws at home, 12th", 2, kEvLeague, 12, true, 10, 10, 0, 0, true, true, 50,
       60, 38, 57},
      {"computer club in debt draws: no cash penalty", 2, kEvLeague, 12, true, 10, 10, 0, 0, true,
       false, 50, 60, 48, 57},
      {"strong club of level 22 loses away, 5th", 2, kEvLeague, 5, false, 22, 10, 0, 3, false,
       false, 50, 60, 44, 55},
      {"heavy defeat of a weaker club: no level penalty", 2, kEvLeague, 5, false, 8, 15, 0, 6,
       false, false, 50, 60, 48, 55},
      {"10 clubs: 3rd wins away", 4, kEvLeague, 3, false, 10, 10, 1, 0, false, false, 50, 60, 55,
       68},
      {"10 clubs: 9th in debt loses at home", 4, kEvLeague, 9, true, 10, 10, 0, 2, true, false, 50,
       60, 31, 45},
      {"10 clubs: 6th draws away", 4, kEvLeague, 6, false, 10, 10, 2, 2, false, false, 50, 60, 50,
       55},
      {"angry fans pull a small club's board down by 8", 2, kEvLeague, 11, true, 10, 10, 1, 0,
       false, false, 50, 30, 42, 35},
      {"angry fans pull a big club's board down by 5", 2, kEvLeague, 11, true, 21, 21, 1, 0, false,
       false, 50, 30, 45, 35},
      {"board never below 0", 2, kEvLeague, 20, true, 10, 10, 0, 1, false, false, 3, 60, 0, 48},
      {"fans never above 100", 2, kEvLeague, 1, true, 10, 10, 1, 0, false, false, 50, 97, 55, 100},
      {"state: human in debt draws, 5th", 2, kEvState, 5, true, 10, 10, 1, 1, true, true, 50, 60,
       38, 58},
      {"state: 3rd wins", 2, kEvState, 3, true, 10, 10, 1, 0, false, false, 50, 60, 52, 65},
      {"state: 2nd draws", 2, kEvState, 2, false, 10, 10, 1, 1, false, false, 50, 60, 53, 62},
      {"state: 4th loses", 2, kEvState, 4, false, 10, 10, 0, 1, false, false, 50, 60, 45, 55},
  };
  for (const MatchCase& c : cases) {
    // Format 4 needs a division of 10 and format 2 one of 20. The club is the one at the case's
    // place, and its opponent is club 0, or club 1 when the club leads.
    World w = test::MakeCareerWorld(c.format, 1, c.format == 4 ? 10 : 20);
    const int club = c.place - 1;
    const int other = club == 0 ? 1 : 0;
    Club& k = w.clubs[club];
    k.nivel = c.ownLevel;
    k.humano = c.human;
    k.dinheiro = c.negativeCash ? UnitsToMoney(-1) : 0;
    k.confiancadiretoria = c.startBoard;
    k.confiancatorcida = c.startFans;
    w.clubs[other].nivel = c.otherLevel;
    // An away case swaps both the clubs and the goals, because UpdateConfidence takes the home
    // side first.
    if (c.atHome)
      UpdateConfidence(w, c.code, club, other, c.goalsFor, c.goalsAgainst);
    else
      UpdateConfidence(w, c.code, other, club, c.goalsAgainst, c.goalsFor);
    EXPECT_EQ(k.confiancadiretoria, c.board) << c.name;
    EXPECT_EQ(k.confiancatorcida, c.fans) << c.name;
  }
}

// A club whose country has no league entry keeps both values, while its opponent's fans still
// change.
TEST(UpdateConfidence, ClubsOfCountriesWithoutLeagueStayAsTheyAre) {
  World w = test::MakeCareerWorld(2, 1, 20);
  w.clubs[5].pais = test::kOtherCountry;
  UpdateConfidence(w, kEvLeague, 5, 0, 0, 4);
  EXPECT_EQ(w.clubs[5].confiancadiretoria, 50);
  EXPECT_EQ(w.clubs[5].confiancatorcida, 50);
  EXPECT_NE(w.clubs[0].confiancatorcida, 50);
}

struct TieCase {
  int code, round;
  int startWinner, startLoser;  // both confidences
  int winnerFans, winnerBoard, loserFans, loserBoard;
};

// Club 0 wins and club 1 loses. A cup round-1 win adds 3 to the fans and nothing to the board,
// while the loser drops 10 fans and 7 board. In cup round 5 from 95 and 2, the winner is capped at
// 100, the loser's fans stop at 0 and its board drops by 1. Cont2 round 5 moves nothing.
TEST(KnockoutConfidence, AmountsByCompetitionAndRound) {
  const std::vector<TieCase> cases = {
      {kEvCup, 1, 50, 50, 53, 50, 40, 43},   {kEvCup, 4, 50, 50, 60, 57, 46, 49},
      {kEvCont1, 7, 50, 50, 62, 59, 46, 49}, {kEvCont1, 4, 50, 50, 55, 52, 40, 43},
      {kEvCup, 5, 95, 2, 100, 100, 0, 1},    {kEvCup, 1, 95, 2, 98, 95, 0, 0},
      {kEvCont2, 5, 50, 50, 50, 50, 50, 50},  // no amounts: nothing moves
  };
  for (const TieCase& c : cases) {
    World w = test::MakeCareerWorld(2, 1, 20);
    for (int club : {0, 1}) {
      const int start = club == 0 ? c.startWinner : c.startLoser;
      w.clubs[club].confiancadiretoria = start;
      w.clubs[club].confiancatorcida = start;
    }
    KnockoutConfidence(w, c.code, c.round, 0, 1);
    EXPECT_EQ(w.clubs[0].confiancatorcida, c.winnerFans) << c.code << "/" << c.round;
    EXPECT_EQ(w.clubs[0].confiancadiretoria, c.winnerBoard) << c.code << "/" << c.round;
    EXPECT_EQ(w.clubs[1].confiancatorcida, c.loserFans) << c.code << "/" << c.round;
    EXPECT_EQ(w.clubs[1].confiancadiretoria, c.loserBoard) << c.code << "/" << c.round;
  }
}

}  // namespace
}  // namespace tornelio
