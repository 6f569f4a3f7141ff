/*
 * Checks the penalty code from a single kick up to a full shootout. It covers the success
 * percentage from taker and keeper traits, the random kick that follows those odds, who faces a
 * kick, when a shootout is decided, and how a shootout alternates sides and cycles takers. The
 * match-level tests build an EngineWorld and install RecordingDecisions as the day's penalty
 * decisions. They then check which human clubs are asked or shown something, which also depends on
 * the day's background flag, and that shootout scores are stored on the match in slot 1.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace tornelio {
namespace {

using testing::EngineWorld;

constexpr int kFinishing = 9;
constexpr int kPenaltySaving = 1;

// Builds a player with only the two characteristics and the star flag set. Every other field is
// value-initialised, and the same helper builds keepers too.
Player Taker(int c1, int c2, bool star) {
  Player p{};
  p.caracteristica1 = c1;
  p.caracteristica2 = c2;
  p.estrela = star;
  return p;
}

TEST(PenaltySuccessPercent, TakerAndKeeperCharacteristics) {
  struct Case {
    Player taker;
    Player keeper;
    int percent;
  };
  // Two plain players give 70, the reference point. Traits on the taker raise it, up to 90 with
  // both finishing and a star, and traits on the keeper lower it, down to 40.
  const Case cases[] = {
      {Taker(kFinishing, kFinishing, true), Taker(0, 0, false), 90},
      {Taker(0, 0, false), Taker(kPenaltySaving, kPenaltySaving, true), 40},
      {Taker(0, 0, false), Taker(0, 0, false), 70},
      {Taker(0, kFinishing, false), Taker(kPenaltySaving, 0, false), 60},
      {Taker(kFinishing, 0, false), Taker(0, kPenaltySaving, true), 65},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PenaltySuccessPercent(c.taker, c.keeper), c.percent);
}

TEST(PenaltyScored, HitsItsOdds) {
  // Each expected rate is the PenaltySuccessPercent of the pair it is played against below: case 0
  // meets the plain keeper (90 %) and case 1 the strong keeper (40 %).
  const std::pair<Player, double> cases[] = {
      {Taker(kFinishing, kFinishing, true), 0.90},
      {Taker(0, 0, false), 0.40},
  };
  const Player strongKeeper = Taker(kPenaltySaving, kPenaltySaving, true);
  const Player plainKeeper = Taker(0, 0, false);
  Rng rng(31);
  for (int i = 0; i < 2; ++i) {
    const Player& keeper = i == 0 ? plainKeeper : strongKeeper;
    int scored = 0;
    for (int k = 0; k < 50000; ++k)
      scored += PenaltyScored(rng, cases[i].first, keeper);
    // With 50000 kicks the standard error is at most about 0.0022, so the 0.01 band is a loose
    // check on the odds.
    EXPECT_NEAR(scored / 50000.0, cases[i].second, 0.01);
  }
}

// The order the cases show: first the slot-11 player while he is on the pitch. Failing him, an
// on-pitch player of position class 0; failing that, the first on-pitch player. With nobody on the
// pitch the result is -1.
TEST(PenaltyKeeper, TheSentOffKeeperDoesNotFaceIt) {
  EngineWorld e;
  MatchLineup& l = e.Lineup(e.AddLineup(e.AddClub(), testing::kFourFourTwo));
  EXPECT_EQ(PenaltyKeeper(e.w, l), l.titular[10]);
  e.P(l.titular[10]).emcampo = 0;
  EXPECT_EQ(PenaltyKeeper(e.w, l), l.titular[0]);  // no other keeper: the first on the pitch
  e.P(l.titular[5]).posicao = 0;                   // a keeper playing in slot 6
  EXPECT_EQ(PenaltyKeeper(e.w, l), l.titular[5]);
  for (int p : l.titular)
    e.P(p).emcampo = 0;
  EXPECT_EQ(PenaltyKeeper(e.w, l), -1);
}

// round counts from 1, side is the side that has just kicked (1 or 2), and winner is 0 while the
// shootout is still open.
struct ShootoutCase {
  int round;
  int side;
  int goalsA;
  int goalsB;
  int winner;
};

TEST(ShootoutWinnerAfterKick, EndsWhenASideCanNoLongerBeCaught) {
  // For example, {5, 1, 4, 2, 1}: after A's fifth kick B has one kick left and can reach only 3
  // against A's 4, so A wins at once. From round 6 on, a lead after A's kick, as in {6, 1, 5, 4},
  // still waits for B.
  const ShootoutCase cases[] = {
      {3, 2, 3, 0, 1},  // 3-0 after three rounds: B can reach at most 2
      {3, 1, 3, 0, 0},  // before B's third kick, B can still reach 3
      {3, 2, 3, 1, 0}, {3, 2, 0, 3, 2}, {4, 1, 3, 1, 0},  // B has two kicks left
      {4, 2, 3, 1, 1}, {5, 1, 4, 2, 1},                   // B has one kick left
      {5, 1, 3, 2, 0}, {5, 2, 4, 4, 0},                   // level after five: sudden death
      {5, 2, 3, 4, 2}, {6, 1, 5, 4, 0},                   // sudden death: the round is completed
      {6, 2, 5, 4, 1}, {6, 2, 4, 5, 2}, {7, 2, 6, 6, 0},
  };
  for (const ShootoutCase& c : cases) {
    EXPECT_EQ(ShootoutWinnerAfterKick(c.round, c.side, c.goalsA, c.goalsB), c.winner)
        << "round " << c.round << " side " << c.side << " " << c.goalsA << "-" << c.goalsB;
  }
}

// Side 1 always kicks first and the sides alternate. A side's n-th kick, counted from 0, goes to
// takers[n % size], so side 1 with three takers uses 1, 2, 3, 1 and so on.
TEST(Shootout, KicksAlternateUseTheTakersInTurnAndEndWithAWinner) {
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    Rng rng(seed);
    Shootout s({1, 2, 3}, {7, 8});
    int kicks[2] = {};
    int expectedSide = 1;
    while (!s.finished()) {
      const ShootoutKick k = s.Kick(rng);
      ASSERT_EQ(k.side, expectedSide);
      const std::vector<int>& takers = s.takers(k.side);
      EXPECT_EQ(k.taker, takers[kicks[k.side - 1] % takers.size()]);
      ++kicks[k.side - 1];
      expectedSide = 3 - expectedSide;
    }
    const int w = s.winner();
    EXPECT_GT(s.goals(w), s.goals(3 - w));
    // A kicks first, so at the end A has taken as many kicks as B or one more.
    EXPECT_LE(kicks[0] - kicks[1], 1);
    EXPECT_GE(kicks[0], kicks[1]);
    if (kicks[1] > 5) {
      EXPECT_EQ(kicks[0], kicks[1]);  // sudden death ends after B
    }
  }
}

// The seed is the same but the taker lists differ. Equal scores mean the kick outcomes here follow
// the rng stream alone, not the taker ids.
TEST(Shootout, TheResultDoesNotDependOnWhoKicks) {
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    Rng first(seed), second(seed);
    Shootout a({1, 2, 3}, {7, 8}), b({}, {9});
    while (!a.finished())
      a.Kick(first);
    while (!b.finished())
      b.Kick(second);
    EXPECT_EQ(a.goals(1), b.goals(1));
    EXPECT_EQ(a.goals(2), b.goals(2));
  }
}

// QuickShootout settles a shootout without kicks and returns both scores. They must differ by one,
// and the winner's score must lie in a range set by the kind: 1..8 for a two-legged tie, 3..9 for
// the other two kinds.
TEST(QuickShootout, ScoresByKind) {
  struct Case {
    ShootoutKind kind;
    int lowWinner, highWinner;
  };
  const Case cases[] = {{ShootoutKind::kTwoLeggedTie, 1, 8},
                        {ShootoutKind::kClubWorldCup, 3, 9},
                        {ShootoutKind::kNationalTeamTournament, 3, 9}};
  for (const Case& c : cases) {
    Rng rng(41);
    int winsA = 0;
    for (int i = 0; i < 5000; ++i) {
      const auto [a, b] = QuickShootout(rng, c.kind);
      const int winner = std::max(a, b);
      EXPECT_EQ(std::abs(a - b), 1);
      EXPECT_GE(winner, c.lowWinner);
      EXPECT_LE(winner, c.highWinner);
      winsA += a > b;
    }
    EXPECT_GT(winsA, 2500);  // equal draws favour A
  }
}

// Records what the core asks and shows.
class RecordingDecisions final : public PenaltyDecisions {
 public:
  // Always answers with the last candidate and counts the question.
  int ChoosePenaltyTaker(const World&, int, int, std::span<const int> candidates) override {
    ++takerQuestions;
    return candidates.back();
  }
  void ShowPenalty(const World&, const PenaltyKick& kick) override { shown.push_back(kick); }
  // Keeps the candidates in the order given and records which club was asked.
  std::vector<int> ChooseTakers(const World&, int club, std::span<const int> c) override {
    orderedBy.push_back(club);
    return {c.begin(), c.end()};
  }
  // Keeps only the count and the shootout's match, which the shootout test compares with slot 1.
  void ShowShootoutKick(const World&, const Shootout& shootout, const ShootoutKick&) override {
    ++kicksShown;
    shownMatch = shootout.match();
  }
  void ShowShootoutEnd(const World&, const Shootout&, const std::string& text) override {
    endText = text;
  }

  // takerQuestions counts ChoosePenaltyTaker calls; shown holds every kick passed to ShowPenalty,
  // in order.
  int takerQuestions = 0;
  std::vector<PenaltyKick> shown;
  std::vector<int> orderedBy;
  int kicksShown = 0;
  int shownMatch = -1;
  std::string endText;
};

// A human club is asked for a taker only when it takes the kick in a watched match. The kick is
// shown whenever a human club is on either end of it. With background set, nothing is asked or
// shown.
TEST(TakeMatchPenalty, HumanClubsChooseAndSeeOnlyWhenWatched) {
  struct Case {
    bool homeHuman;
    bool background;
    int side;
    int questions;
    int shown;
    bool humanTakes;
  };
  const Case cases[] = {
      {true, false, kHomeSide, 1, 1, true},    // the human takes it
      {true, false, kAwaySide, 0, 1, false},   // the human's keeper faces it
      {true, true, kHomeSide, 0, 0, false},    // background: settled at once
      {false, false, kHomeSide, 0, 0, false},  // no human club
  };
  for (const Case& c : cases) {
    EngineWorld e;
    Match& m = e.TypicalMatch(c.homeHuman);
    RecordingDecisions decisions;
    e.day.penalties = &decisions;
    e.day.background = c.background;
    StartMatchDay(e.day);
    const PenaltyResult r = TakeMatchPenalty(e.day, 1, c.side);
    // Player 0 is the fixture's clubless placeholder, so a real taker has an index above 0.
    EXPECT_GT(r.taker, 0);
    EXPECT_EQ(e.P(r.taker).clube, ClubOf(m, c.side));
    EXPECT_EQ(decisions.takerQuestions, c.questions);
    ASSERT_EQ(static_cast<int>(decisions.shown.size()), c.shown);
    if (c.shown == 0) continue;
    const PenaltyKick& kick = decisions.shown[0];
    EXPECT_EQ(kick.humanTakes, c.humanTakes);
    EXPECT_EQ(kick.scored, r.scored);
    // The keeper shown is the other side's slot-11 player; 3 - side turns 1 into 2 and back.
    EXPECT_EQ(kick.keeper, LineupOf(e.w, m, 3 - c.side).titular[10]);
    EXPECT_NE(kick.narration.setup.find(e.P(r.taker).nome.utf8()), std::string::npos);
    EXPECT_FALSE(kick.narration.outcome.empty());
  }
}

// Only the away club is human, so only it orders its takers. At least six kicks are shown, because
// the earliest end is 3-0 after B's third kick.
TEST(WatchShootout, HumanClubsOrderTheirTakersAndTheScoreIsStored) {
  EngineWorld e;
  Match& m = e.TypicalMatch(false, true);
  RecordingDecisions decisions;
  e.day.penalties = &decisions;
  e.day.background = false;
  const int winner = WatchShootout(e.day, 1);
  EXPECT_EQ(decisions.orderedBy, std::vector<int>{m.visitante});
  EXPECT_EQ(m.disputa, 1);
  // penaltisdisputa is indexed from 0 while winner is 1 or 2, hence winner - 1 and 2 - winner.
  EXPECT_GT(m.penaltisdisputa[winner - 1], m.penaltisdisputa[2 - winner]);
  EXPECT_GE(decisions.kicksShown, 6);
  EXPECT_EQ(decisions.shownMatch, 1);
  EXPECT_EQ(decisions.endText,
            e.w.clubs[ClubOf(m, winner)].nome.utf8() + std::string(kShootoutWinnerSuffix));
}

// All eleven on-pitch players become takers. The slot-2 player (code 24) comes before the slot-1
// player (code 22), and the goalkeeper comes last.
TEST(ComputerShootoutTakers, ForwardsFirst) {
  EngineWorld e;
  MatchLineup& l = e.Lineup(e.AddLineup(e.AddClub(), testing::kFourFourTwo));
  const std::vector<int> takers = ComputerShootoutTakers(e.w, l);
  ASSERT_EQ(takers.size(), 11u);
  EXPECT_EQ(takers.front(), l.titular[1]);  // code 24
  EXPECT_EQ(takers[1], l.titular[0]);       // code 22
  EXPECT_EQ(takers.back(), l.titular[10]);  // the keeper last
}

// The text goes in unchanged, wrapped in shadow, bold, white font and centred paragraph tags, in
// that nesting.
TEST(PenaltyScreenHtml, CentredWhiteBold) {
  EXPECT_EQ(PenaltyScreenHtml("Gol!!!!"),
            "<SHAD><B><FONT color=\"#FFFFFF\"><P align=\"center\">Gol!!!!</P></FONT></B></SHAD>");
}

}  // namespace
}  // namespace tornelio
