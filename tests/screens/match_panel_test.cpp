// The match panel and the match report built from a filed report: shares in
// per cent, the lineups' marks, the event lines and finding a fixture's
// report.
#include "screens/round_results/match_panel.h"

#include <gtest/gtest.h>

#include "engine/match_engine.h"
#include "screens/match_report/match_report_model.h"
#include "screens_world.h"
#include "world/event_codes.h"
#include "world/squad.h"

namespace tornelio::screens {
namespace {

// The two values are turned into percentages that add up to 100. With 1 and 2 the shares are 33
// and 67; with 1 and 7 they are 12 and 88. Two zeros split evenly, 50 and 50.
TEST(PercentSplit, SharesOfAHundredWithEvenHalvesAndEmptyTotals) {
  const struct {
    int home, away, homeShare, awayShare;
  } cases[] = {{0, 0, 50, 50}, {3, 1, 75, 25}, {1, 2, 33, 67}, {1, 0, 100, 0}, {1, 7, 12, 88}};
  for (const auto& c : cases) {
    const PercentPair split = PercentSplit(c.home, c.away);
    EXPECT_EQ(split.home, c.homeShare) << c.home << " " << c.away;
    EXPECT_EQ(split.away, c.awayShare) << c.home << " " << c.away;
  }
}

// Files one report by hand: the human club at home beats the other of clubs 0 and 1 by 2–1. Each
// side's first kLineupSlots squad members start, in the 4-4-2 codes. The home squad needs at least
// 16 players, because its sixteenth is the substitute. The tests read report 0, so this one must
// be the first report the world holds.
class FiledMatch : public ::testing::Test {
 protected:
  FiledMatch() {
    home_ = game_.human();
    away_ = home_ == 0 ? 1 : 0;
    r_.mandante = home_;
    r_.visitante = away_;
    r_.gols[0] = 2;
    r_.gols[1] = 1;
    r_.publico = 12345;
    const std::vector<int> homeSquad = SquadOf(w(), home_);
    const std::vector<int> awaySquad = SquadOf(w(), away_);
    for (int i = 0; i < kLineupSlots; ++i) {
      r_.titulares1[i] = homeSquad[i];
      r_.titulares2[i] = awaySquad[i];
      r_.posicoes1[i] = r_.posicoes2[i] = kFormationCodes[i];
    }
    scorer_ = homeSquad[0];
    bench_ = homeSquad[15];
    visitor_ = awaySquad[2];
    w().relatorios.push_back(r_);
  }

  World& w() { return game_.w(); }
  // Appends a report event as kind, club, player, value and tick, with a trailing 0.
  void Event(int kind, int club, int player, int value, int tick) {
    w().eventosRelatorio.push_back({kind, club, player, value, tick, 0});
  }

  // "4-4-2" in slot order, the goalkeeper's code in slot 11.
  static constexpr int kFormationCodes[kLineupSlots] = {22, 24, 11, 13, 14, 16, 2, 9, 6, 8, 1};
  testing::ScreensWorld game_;
  MatchReport r_{};
  int home_, away_, scorer_, bench_, visitor_;
};

TEST_F(FiledMatch, PanelMarksGoalsCardsAndSubstitutionsAndSplitsZeroStatsEvenly) {
  // Two shots on target by the scorer give him "(2 gols)". The substitution at tick 130 shows as
  // 64' beside both players.
  Event(kShotOnTarget, home_, scorer_, -1, 20);
  Event(kShotOnTarget, home_, scorer_, -1, 150);
  Event(kCardShown, away_, visitor_, kYellowCard, 60);
  Event(kSubstitution, home_, scorer_, bench_, 130);
  const MatchPanel panel = BuildMatchPanel(w(), 0);
  EXPECT_EQ(panel.score, "2 x 1");
  // The attendance 12345 is written with a space between the thousands.
  EXPECT_EQ(panel.attendance, "Público: 12 345");
  const std::string scorerName = w().players[scorer_].nome.utf8();
  const std::string benchName = w().players[bench_].nome.utf8();
  // Slot 1 is listed after the goalkeeper (slot 11), his substitute after him.
  EXPECT_EQ(panel.lineups[0][1].text, scorerName + " ↓ 64' (2 gols)");
  EXPECT_EQ(panel.lineups[0][2].text, "↑ " + benchName + " 64'");
  const auto visitor = std::find_if(panel.lineups[1].begin(), panel.lineups[1].end(),
                                    [&](const PanelPlayer& p) { return p.player == visitor_; });
  ASSERT_NE(visitor, panel.lineups[1].end());
  // The visitor's yellow card gives his row this colour.
  EXPECT_EQ(visitor->colour, (Rgb{250, 220, 60}));
  ASSERT_EQ(panel.stats.size(), 5u);
  EXPECT_EQ(panel.stats[0].name, "Posse de bola");
  // No statistics were recorded, yet each of the five still splits to a total of 100.
  for (const PanelStat& s : panel.stats)
    EXPECT_EQ(s.home + s.away, 100);
}

TEST_F(FiledMatch, ReportLinesCarryTheRunningScoreAndStopAtTwelve) {
  Event(kShotOnTarget, home_, scorer_, -1, 20);
  // The own goal is put down to a home player and scores for the away side, so the running score
  // goes from 1x0 to 1x1.
  Event(kOwnGoal, home_, scorer_, -1, 100);
  for (int i = 0; i < 14; ++i)
    Event(kCardShown, away_, visitor_, kYellowCard, 110 + i);
  MatchReportView view = BuildMatchReport(w(), 0);
  const std::string name = w().players[scorer_].nome.utf8();
  ASSERT_EQ(view.lines.size(), static_cast<std::size_t>(kReportLines));
  // Tick 20 reads as 10' of the 1º half; the own goal at tick 100 reads as 4' of the 2º half.
  EXPECT_EQ(view.lines[0].text, "1x0 - " + name + " - 10' - 1º");
  EXPECT_EQ(view.lines[1].text, "1x1 - " + name + " (contra) - 4' - 2º");
  // The third line is one of the away side's cards.
  EXPECT_EQ(view.lines[2].side, 1);
  EXPECT_TRUE(view.ellipsis);  // sixteen events
  EXPECT_EQ(view.formation[0], "<shad><P align=\"center\">Formação inicial: 4-4-2</p></shad>");
  ASSERT_EQ(view.starters[0].size(), 11u);
  // The goalkeeper's code 1 is stored in slot 11 but listed first.
  EXPECT_EQ(view.starters[0][0].code, 1);
  // With one card fewer the report no longer ends with the ellipsis.
  w().eventosRelatorio.pop_back();
  EXPECT_FALSE(BuildMatchReport(w(), 0).ellipsis);
}

TEST(FindFixtureReport, FindsTheReportOfAPlayedFixtureOnly) {
  testing::ScreensWorld game;
  game.PlayToResults(kEvLeague);
  const World& w = game.w();
  int played = 0;
  for (int f = 0; f < static_cast<int>(w.fixtures.size()); ++f) {
    const Fixture& fixture = w.fixtures[f];
    const int report = FindFixtureReport(w, f);
    // A fixture that has not been played has no report.
    if (!fixture.played) {
      EXPECT_EQ(report, -1);
      continue;
    }
    ++played;
    ASSERT_GE(report, 0);
    EXPECT_EQ(w.relatorios[report].mandante, fixture.homeClub);
    EXPECT_EQ(w.relatorios[report].gols[1], fixture.awayGoals);
  }
  // Playing up to the league results must leave at least ten played fixtures to compare.
  EXPECT_GE(played, 10);
}

}  // namespace
}  // namespace tornelio::screens
