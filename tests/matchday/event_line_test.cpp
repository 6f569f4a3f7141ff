/*
 * Checks how match events become display lines. MinuteOf turns a tick into a minute of its half,
 * and EventText gives the player text. ShowEvent builds an EventLine holding an HTML fragment, an
 * icon, a sound and a human send-off flag. EventWorld sets up match slot 1 between a human home
 * club and a computer away club, with one named forward each. Its Add appends an event and returns
 * the index that ShowEvent takes.
 */
#include "matchday/event_line.h"

#include <gtest/gtest.h>

#include "engine/match_engine.h"
#include "matchday_world.h"

namespace tornelio {
namespace {

using testing::MatchdayWorld;

// Two ticks make a minute: ticks 1 and 2 are minute 1, and tick 90 is minute 45. The second half
// restarts at tick 93 as minute 1, and tick 190 reads 49, running past 45.
TEST(MinuteOf, EachHalfCountsItsOwnMinutes) {
  // The first tick of either half is its first minute, never minute 0.
  const std::pair<int, int> cases[] = {{1, 1},  {2, 1},  {3, 2},  {4, 2},    {90, 45},
                                       {93, 1}, {94, 1}, {96, 2}, {182, 45}, {190, 49}};
  for (const auto& [tick, minute] : cases)
    EXPECT_EQ(MinuteOf(tick), minute) << "tick " << tick;
}

struct EventWorld : MatchdayWorld {
  int home = AddClub(true);
  int away = AddClub(false);
  int scorer = AddPlayer(home, 4);
  int other = AddPlayer(away, 4);
  EventWorld() {
    w.players[scorer].nome.assignUtf8("Zé Gol");
    w.players[other].nome.assignUtf8("Rival");
    // Sized kMaxMatchesPerGroup + 1 so that match slot 1, which every event here uses, exists.
    w.jogos.assign(kMaxMatchesPerGroup + 1, Match{});
    w.jogos[1].mandante = home;
    w.jogos[1].visitante = away;
  }
  // Appends an event of match 1, by default at tick 20, and returns its index in matchEvents.
  int Add(int kind, int club, int player, int value, int tick = 20) {
    w.matchEvents.push_back({kind, club, player, value, tick, 1});
    return static_cast<int>(w.matchEvents.size()) - 1;
  }
};

TEST(ShowEvent, TextColourIconAndSoundByKind) {
  struct Case {
    int kind;
    bool homeClub;  // the event's club
    int value;
    const char* text;
    const char* colour;
    const char* icon;
    const char* sound;
    bool sendOff;
  };
  const Case cases[] = {
      {kShotOnTarget, true, -1, "Zé Gol", "clwhite", "i_gol", "gol", false},
      {kShotOnTarget, false, -1, "Rival", "clwhite", "i_gol", "goladv", false},
      {kOwnGoal, false, -1, "Zé Gol (contra)", "#DFDF00", "i_golv", "goladv", false},
      {kFreeKickGoal, true, -1, "Zé Gol (de falta)", "clwhite", "i_gol", "gol", false},
      {kPenaltyGoal, true, -1, "Zé Gol (de penalti)", "clwhite", "i_gol", "", false},
      {kPenaltyMissed, true, 2, "Zé Gol (perdeu penalti)", "#DFDF00", "i_golv", "", false},
      {kCardShown, true, kYellowCard, "Zé Gol", "clyellow", "i_ca", "", false},
      {kCardShown, true, kRedCard, "Zé Gol", "clred", "i_cv", "", true},
      {kCardShown, true, kSecondYellow, "Zé Gol", "clred", "i_cacv", "", true},
      {kCardShown, false, kRedCard, "Rival", "clred", "i_cv", "",
       false},  // no window for the computer
      {kInjury, true, -1, "Zé Gol", "clred", "i_ct", "", false},
      {kSubstitution, true, 0, "(Zé Gol) Rival", "clwhite", "i_sub", "", false},
      {kInjurySubstitution, true, 0, "(Zé Gol) Rival", "clred", "i_sub", "", false},
  };
  for (const Case& c : cases) {
    EventWorld ew;
    const int club = c.homeClub ? ew.home : ew.away;
    // The own goal is credited to the away club with the home club's player.
    const int player = c.kind == kOwnGoal || c.homeClub ? ew.scorer : ew.other;
    // A value of 0 in the table stands for the other player, the one coming on in substitutions;
    // every other value is passed through as it stands.
    const int value = c.value == 0 ? ew.other : c.value;
    // Bold off and sounds on; this test checks colour, icon, sound and send-off, not the full
    // markup.
    const EventLine line = ShowEvent(ew.w, ew.Add(c.kind, club, player, value), false, true);
    EXPECT_EQ(EventText(ew.w, ew.w.matchEvents.back()), c.text) << "kind " << c.kind;
    EXPECT_NE(line.html.find(std::string("color=\"") + c.colour + "\""), std::string::npos)
        << line.html;
    EXPECT_EQ(line.icon, c.icon) << "kind " << c.kind;
    EXPECT_EQ(line.sound, c.sound) << "kind " << c.kind;
    // Only a red card or second yellow for the human home club raises the send-off flag; the
    // computer's red does not.
    EXPECT_EQ(line.humanSendOff, c.sendOff) << "kind " << c.kind;
  }
}

// Tick 94 reads as minute 1. The fragment is bold only when the third argument is true and the
// event's club is the home club. A false fourth argument leaves the sound empty.
TEST(ShowEvent, HtmlFragmentBoldOnlyForTheHomeClubAndWithSoundsOn) {
  EventWorld ew;
  const int home = ew.Add(kShotOnTarget, ew.home, ew.scorer, -1, 94);
  const int away = ew.Add(kShotOnTarget, ew.away, ew.other, -1, 94);
  EXPECT_EQ(
      ShowEvent(ew.w, home, true, true).html,
      "<FONT color=\"clwhite\" size=\"11\" face=\"Arial\"><shad><b>Zé Gol 1'</b></shad></font>");
  EXPECT_EQ(ShowEvent(ew.w, away, true, true).html,
            "<FONT color=\"clwhite\" size=\"11\" face=\"Arial\"><shad>Rival 1'</shad></font>");
  EXPECT_EQ(ShowEvent(ew.w, home, false, true).html.find("<b>"), std::string::npos);
  EXPECT_TRUE(ShowEvent(ew.w, home, true, false).sound.empty());
}

}  // namespace
}  // namespace tornelio
