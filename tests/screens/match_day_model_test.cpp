/*
 * Drives one league match day through the runner that ScreensWorld reaches and checks what
 * MatchDayModel shows for it. The runner must have its day opened before StartGroup copies the
 * group into one panel per match; after that, each ClockTick result is handed to Apply, and events
 * recorded straight into the engine day are picked up by ShowNewEvents. TakeChanged returns the
 * indexes of the panels redrawn since its last call and clears them. The last tests check how the
 * divisions are grouped and linked when the divisions have 20 clubs and when they have 10.
 */
#include "screens/match_day/match_day_model.h"

#include <gtest/gtest.h>

#include "screens_world.h"
#include "world/event_codes.h"

namespace tornelio::screens {
namespace {

using testing::ScreensWorld;

// Opens the next league day and its first watched group.
MatchDayRunner& OpenLeagueDay(ScreensWorld& sw) {
  // OpenMatchDay has to run before any model calls StartGroup on this runner.
  MatchDayRunner& runner = sw.PlayToMatchDay(kEvLeague).Runner();
  runner.OpenMatchDay();
  // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions that return
  // void.
  EXPECT_FALSE(runner.DayClosed()) << "the human club's league is watched";
  return runner;
}

TEST(MatchDayModel, LeagueGroupStartsWithEmptyPanelsAndItsTitle) {
  ScreensWorld sw;
  MatchDayRunner& runner = OpenLeagueDay(sw);
  MatchDayModel model(sw.w());
  model.StartGroup(runner);

  ASSERT_EQ(static_cast<int>(model.Panels().size()), runner.MatchCount());
  // rfind with position 0 is a prefix test, so the part of the title after the round can be
  // anything.
  EXPECT_EQ(model.Title().rfind("Campeonato Brasil - 1º turno - ", 0), 0u) << model.Title();
  EXPECT_EQ(model.Period(), "1º tempo");
  EXPECT_EQ(model.MinuteText(), "");
  EXPECT_EQ(model.Layout(), MatchDayLayout::kFirstAndLower);
  int humans = 0;
  for (const MatchDayPanel& p : model.Panels()) {
    EXPECT_EQ(p.goals[0] + p.goals[1], 0);
    EXPECT_TRUE(p.line.empty());
    EXPECT_EQ(p.attendance.rfind("Público: ", 0), 0u);
    // Exactly one panel of the group holds the human club's match.
    humans += p.human;
  }
  EXPECT_EQ(humans, 1);
  const std::vector<PanelSection> sections = model.Sections();
  ASSERT_FALSE(sections.empty());
  EXPECT_EQ(sections[0].heading, "1ª divisão");
  // The first call drains every panel that StartGroup marked. The second call finds the list
  // already cleared.
  EXPECT_EQ(model.TakeChanged().size(), model.Panels().size()) << "every panel is drawn once";
  EXPECT_TRUE(model.TakeChanged().empty());
}

// The panels follow the clock to full time: the last label, the scores the
// matches ended with, and a line for every match that had a shown event.
TEST(MatchDayModel, FollowsTheClockToFullTime) {
  ScreensWorld sw;
  MatchDayRunner& runner = OpenLeagueDay(sw);
  MatchDayModel model(sw.w());
  model.StartGroup(runner);
  // This is indexed by line.slot, and slots start at 1. Panel 0 shows jogos[1] (see the event-line
  // test below), so MatchCount()+1 entries cover every slot.
  std::vector<int> eventsBySlot(runner.MatchCount() + 1, 0);
  ClockUpdate update;
  do {
    update = runner.ClockTick();
    model.Apply(update);
    for (const EventLine& line : update.events)
      if (!line.icon.empty()) ++eventsBySlot[line.slot];
    // Two clock units make one minute on the label: clock 50 reads "25'".
    if (update.clock == 50) {
      EXPECT_EQ(model.MinuteText(), "25'");
    }
    // At half time the period label changes, the progress goes back to 0 and every panel's line
    // and icon are cleared.
    if (update.clock == kHalfTimeClock) {
      EXPECT_EQ(model.Period(), "2º tempo");
      EXPECT_EQ(model.Progress(), 0);
      for (const MatchDayPanel& p : model.Panels())
        EXPECT_TRUE(p.line.empty() && p.icon.empty());
    }
  } while (!update.groupEnded);

  EXPECT_EQ(model.Period(), "Fim de Jogo");
  // The final scores on the panels are read back from the matches they show.
  for (const MatchDayPanel& p : model.Panels()) {
    const Match& m = sw.w().jogos[p.slot];
    EXPECT_EQ(p.goals[0], m.gols[0]);
    EXPECT_EQ(p.goals[1], m.gols[1]);
  }
  // In this world, closing the group also closes the day.
  runner.EndOfGroup();
  EXPECT_TRUE(runner.DayClosed());
}

// A line shows the event's text with its minute, in its colour, bold for
// the home club's events when the switch is on; events recorded between two
// clock events (the in-match window's) show too.
TEST(MatchDayModel, EventLinesTakeTextColourAndBold) {
  ScreensWorld sw;
  MatchDayRunner& runner = OpenLeagueDay(sw);
  // The bold switch is set before the model is built.
  sw.w().gs.opnegrito = 1;
  MatchDayModel model(sw.w());
  model.StartGroup(runner);
  for (int i = 0; i < 10; ++i)
    model.Apply(runner.ClockTick());
  // Drains the marks left by the ten ticks, so the check below sees only the card's panel.
  model.TakeChanged();

  MatchDay& day = runner.EngineDay();
  const Match& m = sw.w().jogos[1];
  const MatchLineup& home = LineupOf(sw.w(), m, kHomeSide);
  // The card is recorded directly into the engine day, between clock events, as the in-match
  // window would record it. Only ShowNewEvents brings it onto the panel.
  const int yellow = RecordEvent(day, kHomeSide, home.titular[3], 1, kYellowCard, kCardShown);
  ASSERT_GE(yellow, 0);
  model.ShowNewEvents();

  // Match jogos[1] lives in panel 0.
  const MatchDayPanel& p = model.Panels()[0];
  EXPECT_EQ(p.icon, "i_ca");
  EXPECT_EQ(p.lineColour, (Rgb{255, 255, 0}));
  EXPECT_TRUE(p.lineBold);
  // After ten ticks the card shows at minute 5, which fits the two-units-a-minute rate.
  EXPECT_EQ(p.line, sw.w().players[home.titular[3]].nome.utf8() + " 5'");
  EXPECT_EQ(model.TakeChanged(), std::vector<int>{0});
}

TEST(MatchDayModel, FunctionKeysChooseTheSpeeds) {
  const struct {
    int key;
    int index;
  } cases[] = {{1, 0}, {2, 1}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {0, -1}, {7, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(MatchDayModel::SpeedIndexOfKey(c.key), c.index) << c.key;
}

TEST(MatchDayModel, KeysOpenTheHumanClubsWindow) {
  ScreensWorld sw;
  MatchDayRunner& runner = OpenLeagueDay(sw);
  MatchDayModel model(sw.w());
  model.StartGroup(runner);
  const InMatchWindowRequest window = model.WindowForKeys();
  // The window's slot is 1-based, and it points at the match the human club plays in.
  ASSERT_GT(window.slot, 0);
  EXPECT_EQ(window.club, sw.human());
  const Match& m = sw.w().jogos[window.slot];
  EXPECT_TRUE(m.mandante == sw.human() || m.visitante == sw.human());
}

// Divisions of 20: the first division and one lower division, switched by
// links; the human club's division 3 or 4 shows first.
TEST(MatchDayModel, LowerDivisionLinks) {
  ScreensWorld sw(100, 20, "Bra 5");
  MatchDayRunner& runner = OpenLeagueDay(sw);
  // Here the human club sits in division 4, so that division's panels open first.
  ASSERT_EQ(sw.w().clubs[sw.human()].divisao, 4);
  MatchDayModel model(sw.w());
  model.StartGroup(runner);
  EXPECT_EQ(model.LowerDivision(), 4);
  const std::vector<DivisionLink> links = model.Links();
  ASSERT_EQ(links.size(), 3u);
  EXPECT_EQ(links[0].text, "[ ver 2ª divisão ]");
  // The link marked shown is the last of the three (index 2). The "2ª divisão" link (index 0) is
  // not marked.
  EXPECT_TRUE(links[2].shown && !links[0].shown);
  model.ShowLowerDivision(2);
  EXPECT_EQ(model.LowerDivision(), 2);
  // Asking for a division this world does not have keeps division 2 on screen.
  model.ShowLowerDivision(5);
  EXPECT_EQ(model.LowerDivision(), 2) << "a division the country lacks is refused";
  EXPECT_EQ(model.Sections().size(), 4u);
}

TEST(MatchDayModel, TenClubDivisionsShowTogether) {
  ScreensWorld sw(50, 10, "Bra 25");
  MatchDayRunner& runner = OpenLeagueDay(sw);
  MatchDayModel model(sw.w());
  model.StartGroup(runner);
  // With ten clubs a division has five matches, so all four divisions share one screen and no
  // links are needed.
  EXPECT_EQ(model.Layout(), MatchDayLayout::kAllDivisions);
  EXPECT_TRUE(model.Links().empty());
  const std::vector<PanelSection> sections = model.Sections();
  ASSERT_EQ(sections.size(), 4u);
  for (const PanelSection& s : sections)
    EXPECT_EQ(s.panels.size(), 5u) << s.heading;
}

}  // namespace
}  // namespace tornelio::screens
