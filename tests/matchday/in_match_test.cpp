// A human coach's changes to a match in play: swaps, moves, substitutions
// and tactics, what each writes, when the lineup turns irregular, and that a
// refused change leaves the match as it was.

#include "matchday/in_match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "engine/engine_fixture.h"

namespace tornelio {
namespace {

// A human home side and a computer away side, both "4-4-2" (slots 1..11:
// codes 22 24 11 13 14 16 2 9 6 8 1; bench G L Z M M A A), half an hour into
// a watched match in slot 1 whose ratings are cached.
struct InMatchWorld : testing::EngineWorld {
  // Human home side, computer away side. Both sides' ratings are cached here, and FreshlyRated
  // later compares that cache with a rating from scratch after each change.
  InMatchWorld() {
    TypicalMatch(true, false);
    day.background = false;
    w.jogos[1].tick = 60;
    day.ratings.Rate(w, 1, kHomeSide);
    day.ratings.Rate(w, 1, kAwaySide);
  }
  Match& M() { return w.jogos[1]; }
  MatchLineup& Side(int side) { return LineupOf(w, M(), side); }
  MatchLineup& Home() { return Side(kHomeSide); }
};

template <class T>
std::string BytesOf(const std::vector<T>& values) {
  static_assert(std::is_trivially_copyable_v<T>);
  return std::string(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
}

// Everything an in-match change may touch.
std::string InMatchState(const World& w) {
  // Equal snapshots mean none of these five tables changed.
  return BytesOf(w.jogos) + BytesOf(w.matchLineups) + BytesOf(w.players) + BytesOf(w.clubs) +
         BytesOf(w.matchEvents);
}

// The lineup as RateLineup computes it from scratch.
bool FreshlyRated(const World& w, const MatchLineup& lineup) {
  MatchLineup fresh = lineup;
  RateLineup(w, fresh);
  // Bytewise equality: every cached rating field must match what RateLineup computes now.
  return std::memcmp(&fresh, &lineup, sizeof lineup) == 0;
}

TEST(InMatch, ASubstitutionRecordsItsEventLogEntryAndCount) {
  InMatchWorld e;
  const struct {
    int tick;
    int lineupSlot;
    int benchPlace;
    int minute;  // of the whole match
  } cases[] = {{40, 3, 4, 20}, {130, 1, 6, 64}};
  for (int i = 0; i < 2; ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.tick);
    const int leaving = e.Home().titular[c.lineupSlot - 1];
    const int coming = e.Home().reserva[c.benchPlace - 1];
    // Made the strongest player, so the side's attack rating must rise.
    e.P(coming).forca = 90;
    const int attackBefore = e.Home().totalataque;

    const InMatchResult r = Substitute(e.day, 1, kHomeSide, c.lineupSlot, c.benchPlace, c.tick);
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.event, static_cast<int>(e.w.matchEvents.size()) - 1);
    const MatchEvent& event = e.w.matchEvents[r.event];
    EXPECT_EQ(event.kind, kSubstitution);
    EXPECT_EQ(event.player, leaving);
    EXPECT_EQ(event.value, coming);
    EXPECT_EQ(event.club, e.M().mandante);
    EXPECT_EQ(event.match, 1);

    EXPECT_EQ(e.Home().titular[c.lineupSlot - 1], coming);
    EXPECT_EQ(e.Home().reserva[c.benchPlace - 1], -1);
    EXPECT_EQ(e.P(leaving).emcampo, 0);
    EXPECT_EQ(e.P(coming).emcampo, 1);
    EXPECT_EQ(e.P(coming).jogou, 1);
    // subsfeitas counts substitutions made and substituicoes those left. They read 1 and 2 after
    // the first substitution and 2 and 1 after the second, while the away side keeps 0 and 3.
    EXPECT_EQ(e.M().subsfeitas[0], i + 1);
    EXPECT_EQ(e.M().registrosubs[0][i].player, leaving);
    EXPECT_EQ(e.M().registrosubs[0][i].minute, c.minute);
    EXPECT_EQ(e.M().substituicoes[0], 2 - i);
    EXPECT_GT(e.Home().totalataque, attackBefore) << "the stronger player is rated";
    EXPECT_TRUE(FreshlyRated(e.w, e.Home()));
  }
  EXPECT_EQ(e.M().substituicoes[1], 3);
  EXPECT_EQ(e.M().subsfeitas[1], 0);
}

TEST(InMatch, AFourthSubstitutionShowsTheLimitAndChangesNothing) {
  InMatchWorld e;
  for (int place = 1; place <= 3; ++place)
    ASSERT_TRUE(Substitute(e.day, 1, kHomeSide, place, place, 100).ok);
  // Three substitutions are used up, so both the check and the attempt must fail with the limit
  // message and no event.
  const std::string before = InMatchState(e.w);
  const InMatchResult check = CheckSubstitute(e.w, 1, kHomeSide, 4, 4);
  const InMatchResult r = Substitute(e.day, 1, kHomeSide, 4, 4, 101);
  for (const InMatchResult& refused : {check, r}) {
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.message, "Já foram realizadas o número limite de substituições.");
    EXPECT_EQ(refused.event, -1);
  }
  EXPECT_TRUE(InMatchState(e.w) == before);
}

TEST(InMatch, ASentOffPlayerMayBeReplacedButWhoCameOffCannotReturn) {
  InMatchWorld e;
  const int sentOff = e.Home().titular[0];
  // Sent off from slot 1 and replaced from bench place 6; he never goes onto the bench.
  SendOff(e.w, e.Home(), sentOff);
  ASSERT_TRUE(Substitute(e.day, 1, kHomeSide, 1, 6, 70).ok);
  EXPECT_EQ(e.P(sentOff).emcampo, 0);
  EXPECT_EQ(std::count(std::begin(e.Home().reserva), std::end(e.Home().reserva), sentOff), 0);
  // Place 6 was emptied to -1 by the substitution, so using it again fails.
  EXPECT_FALSE(CheckSubstitute(e.w, 1, kHomeSide, 2, 6).ok) << "the bench place is empty now";
}

TEST(InMatch, BadInputIsRefusedWithoutAMessageAndChangesNothing) {
  const struct {
    const char* name;
    std::function<InMatchResult(MatchDay&)> change;
  } cases[] = {
      {"side 0", [](MatchDay& d) { return Substitute(d, 1, 0, 1, 1, 60); }},
      {"side 3", [](MatchDay& d) { return SwapSlots(d, 1, 3, 1, 2); }},
      {"slot 0", [](MatchDay& d) { return SwapSlots(d, 0, 1, 1, 2); }},
      {"slot 41", [](MatchDay& d) { return MoveToPosition(d, 41, 1, 1, 20); }},
      {"lineup slot 0", [](MatchDay& d) { return Substitute(d, 1, 1, 0, 1, 60); }},
      {"lineup slot 12", [](MatchDay& d) { return SwapSlots(d, 1, 1, 1, 12); }},
      {"bench place 0", [](MatchDay& d) { return Substitute(d, 1, 1, 1, 0, 60); }},
      {"bench place 8", [](MatchDay& d) { return Substitute(d, 1, 1, 1, 8, 60); }},
      {"an empty bench place", [](MatchDay& d) { return Substitute(d, 1, 1, 1, 7, 60); }},
      {"the keeper moved", [](MatchDay& d) { return MoveToPosition(d, 1, 1, 11, 20); }},
      {"code 0", [](MatchDay& d) { return MoveToPosition(d, 1, 1, 3, 0); }},
      {"code 26", [](MatchDay& d) { return MoveToPosition(d, 1, 1, 3, 26); }},
      {"style 3", [](MatchDay& d) { return SetMatchTactics(d, 1, 1, 3, 0, 0); }},
      {"marking -1", [](MatchDay& d) { return SetMatchTactics(d, 1, 1, 0, -1, 0); }},
      {"focus 2", [](MatchDay& d) { return SetMatchTactics(d, 1, 1, 0, 0, 2); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InMatchWorld e;
    e.Home().reserva[6] = -1;  // came on already
    const std::string before = InMatchState(e.w);
    const InMatchResult r = c.change(e.day);
    EXPECT_FALSE(r.ok);
    // Unlike the limit refusal, bad input brings no message.
    EXPECT_TRUE(r.message.empty());
    EXPECT_TRUE(InMatchState(e.w) == before);
  }
}

TEST(InMatch, SlotsSwapTheirPlayersAndKeepTheirCodes) {
  const struct {
    int a;
    int b;
    bool irregular;  // an outfield player in goal
  } cases[] = {{1, 2, false}, {11, 1, true}, {3, 11, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a << " <-> " << c.b);
    InMatchWorld e;
    const MatchLineup before = e.Home();
    ASSERT_TRUE(SwapSlots(e.day, 1, kHomeSide, c.a, c.b).ok);
    EXPECT_EQ(e.Home().titular[c.a - 1], before.titular[c.b - 1]);
    EXPECT_EQ(e.Home().titular[c.b - 1], before.titular[c.a - 1]);
    EXPECT_TRUE(std::equal(std::begin(before.posicao), std::end(before.posicao),
                           std::begin(e.Home().posicao)));
    EXPECT_EQ(e.Home().irregular != 0, c.irregular);
    // An outfield player's energy-weighted strength, a tenth of it in goal.
    EXPECT_EQ(e.Home().goleiro, c.irregular ? 6 : 60);
    EXPECT_TRUE(FreshlyRated(e.w, e.Home()));
  }
}

// Code 6 in slot 9 is one of the two centre-backs: a human lineup left with
// one is irregular, a computer's is not.
TEST(InMatch, ADefenderMovedForwardMidMatchIsRatedThere) {
  for (const int side : {kHomeSide, kAwaySide}) {
    SCOPED_TRACE(side == kHomeSide ? "human" : "computer");
    InMatchWorld e;
    const int attackBefore = e.Side(side).totalataque;
    // Slot 9 changes from code 6 to code 20; only the human side turns irregular, but both sides
    // are rated afresh.
    ASSERT_TRUE(MoveToPosition(e.day, 1, side, 9, 20).ok);
    EXPECT_EQ(e.Side(side).posicao[8], 20);
    EXPECT_EQ(e.Side(side).irregular != 0, side == kHomeSide);
    EXPECT_NE(e.Side(side).totalataque, attackBefore);
    EXPECT_TRUE(FreshlyRated(e.w, e.Side(side)));
  }
}

TEST(InMatch, TacticsAreWrittenAtOnceAndLeaveTheRatingAlone) {
  InMatchWorld e;
  Club& club = e.w.clubs[e.M().mandante];
  club.capitao = e.Home().titular[4];
  club.batedor = e.Home().titular[5];
  const std::string lineups = BytesOf(e.w.matchLineups);
  // Style 2, marking 1 and attack focus 1 go straight to the club; captain, taker and every lineup
  // byte stay as they were.
  ASSERT_TRUE(SetMatchTactics(e.day, 1, kHomeSide, 2, 1, 1).ok);
  EXPECT_EQ(club.estilo, 2);
  EXPECT_EQ(club.marcacao, 1);
  EXPECT_EQ(club.ataque, 1);
  EXPECT_EQ(club.capitao, e.Home().titular[4]);
  EXPECT_EQ(club.batedor, e.Home().titular[5]);
  EXPECT_TRUE(BytesOf(e.w.matchLineups) == lineups);
}

}  // namespace
}  // namespace tornelio
