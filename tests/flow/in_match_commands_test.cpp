// The in-match commands through the session: run while a human side's match
// is being played; refused, with nothing changed, outside the clock, for the
// computer's side or a match outside the group; and a recorded game with
// in-match commands plays back to the same world.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "files/saved_game.h"
#include "files/saved_game_format.h"
#include "flow/automatic_coach.h"
#include "flow/game_session.h"
#include "flow/replay.h"
#include "matchday/in_match.h"
#include "setup/new_game.h"
#include "setup/new_game_support.h"
#include "world/countries.h"

namespace tornelio {
namespace {

constexpr std::uint64_t kRecordingSeed = 5;

// The raw bytes of a table, for comparing whole tables as strings; the static_assert limits it to
// trivially copyable element types.
template <class T>
std::string TableBytes(const std::vector<T>& values) {
  static_assert(std::is_trivially_copyable_v<T>);
  return std::string(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
}

// Everything an in-match command may touch.
std::string MatchState(const World& w) {
  // Equal strings before and after a command mean it changed none of these tables.
  return TableBytes(w.jogos) + TableBytes(w.matchLineups) + TableBytes(w.players) +
         TableBytes(w.clubs) + TableBytes(w.matchEvents);
}

// A new Brazilian league of 24 clubs with one human coach, saved and loaded
// again as a recorded game starts, on its first main screen.
class InMatchCommandsTest : public ::testing::Test {
 protected:
  // The world under test is loaded from the same bytes, save_, that the replay test loads later,
  // so a live run and its replay start out alike.
  void SetUp() override {
    db_.AddClubs(kBrasil, "Bra", 24);
    NewGameResult result = BuildNewGame(db_.OneCountryGame(kBrasil, 3, {{"Ana", "Bra 19"}}));
    ASSERT_TRUE(result.world) << result.error;
    save_ = SerializeSavedGame(*result.world);
    ASSERT_TRUE(LoadGameFromBytes(w_, save_).ok);
    session_ = std::make_unique<GameSession>(w_, coach_.Decisions());
  }

  void Begin() {
    session_->BeginLoaded();
    ASSERT_EQ(session_->Step(), SessionStep::kMainScreen);
  }

  // The coach ends his turn and the day opens on the group of his match.
  void OpenDay() {
    session_->RunTurnStart();
    session_->EndTurn();
    ASSERT_EQ(session_->Step(), SessionStep::kMatchDay);
    MatchDayRunner& runner = session_->Runner();
    runner.OpenMatchDay();
    ASSERT_EQ(runner.HumanMatches().size(), 1u);
    slot_ = runner.HumanMatches()[0];
    const Match& m = w_.jogos[slot_];
    side_ = w_.clubs[m.mandante].humano ? kHomeSide : kAwaySide;
  }

  // Stops once the clock reaches clock; a group ending first fails the test.
  void TickTo(int clock) {
    MatchDayRunner& runner = session_->Runner();
    while (runner.Clock() < clock)
      ASSERT_FALSE(runner.ClockTick().groupEnded);
  }

  // Ticks until the day is closed, ending each group as it finishes.
  void FinishDay() {
    MatchDayRunner& runner = session_->Runner();
    while (!runner.DayClosed())
      if (runner.ClockTick().groupEnded) runner.EndOfGroup();
  }

  MatchLineup& Lineup() { return LineupOf(w_, w_.jogos[slot_], side_); }

  // The first bench place, 1..7, holding a player.
  int BenchPlace() {
    for (int place = 1; place <= kBenchPlaces; ++place)
      if (Lineup().reserva[place - 1] > 0) return place;
    return 0;
  }

  CommandResult Execute(const Command& command) { return session_->Execute(command); }

  testing::TestDatabase db_;
  World w_{3};
  std::string save_;
  AutomaticCoach coach_;
  std::unique_ptr<GameSession> session_;
  int slot_ = 0;
  int side_ = 0;
};

TEST_F(InMatchCommandsTest, TheHumanSideChangesWhileItsMatchIsPlayed) {
  Begin();
  OpenDay();
  TickTo(60);
  // The three numbers after slot and side go to estilo, marcacao and ataque, in that order.
  ASSERT_TRUE(Execute(cmd::MatchTactics{slot_, side_, 2, 1, 1}).ok);
  const Club& club = w_.clubs[ClubOf(w_.jogos[slot_], side_)];
  EXPECT_EQ(club.estilo, 2);
  EXPECT_EQ(club.marcacao, 1);
  EXPECT_EQ(club.ataque, 1);

  const MatchLineup before = Lineup();
  // Lineup slots are 1-based: swapping 1 and 2 exchanges titular[0] and titular[1].
  ASSERT_TRUE(Execute(cmd::SwapPlayers{slot_, side_, 1, 2}).ok);
  EXPECT_EQ(Lineup().titular[0], before.titular[1]);
  EXPECT_EQ(Lineup().titular[1], before.titular[0]);
  ASSERT_TRUE(Execute(cmd::MovePlayer{slot_, side_, 1, 20}).ok);
  EXPECT_EQ(Lineup().posicao[0], 20);

  const int place = BenchPlace();
  const int coming = Lineup().reserva[place - 1];
  const CommandResult sub = Execute(cmd::Substitute{slot_, side_, 3, place});
  ASSERT_TRUE(sub.ok) << sub.message;
  // The returned index is the new substitution event, the last one in matchEvents.
  ASSERT_EQ(sub.index, static_cast<int>(w_.matchEvents.size()) - 1);
  EXPECT_EQ(w_.matchEvents[sub.index].kind, kSubstitution);
  EXPECT_EQ(w_.matchEvents[sub.index].value, coming);
  // Sides are 1 and 2, so the side's substitution record is at side_ - 1.
  EXPECT_EQ(w_.jogos[slot_].registrosubs[side_ - 1][0].minute, 30) << "minute of clock 60";
}

TEST_F(InMatchCommandsTest, RefusedCommandsChangeNothing) {
  Begin();
  const auto refused = [this](const Command& command, std::string_view message) {
    SCOPED_TRACE(CommandText(command));
    const std::string before = MatchState(w_);
    const CommandResult result = Execute(command);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, message);
    EXPECT_TRUE(MatchState(w_) == before);
  };
  refused(cmd::Substitute{1, 1, 1, 1}, kActionUnavailable);  // no match day open
  OpenDay();
  refused(cmd::Substitute{slot_, side_, 1, BenchPlace()}, kActionUnavailable);  // before kick-off
  TickTo(100);
  const int matches = session_->Runner().MatchCount();
  // 3 - side_ is the other side, the computer's. The rest point at a match that is not the
  // human's, slots past MatchCount, a side 3, bench place 8 and lineup slot 11, and each must be
  // refused with the generic message.
  const Command outside[] = {
      cmd::Substitute{slot_, 3 - side_, 1, 1},  // the computer's side
      cmd::MatchTactics{slot_, 3 - side_, 1, 1, 1}, cmd::SwapPlayers{0, side_, 1, 2},
      cmd::MovePlayer{matches + 1, side_, 1, 20},   cmd::SwapPlayers{slot_, 3, 1, 2},
      cmd::Substitute{slot_, side_, 1, 8},          cmd::MovePlayer{slot_, side_, 11, 20},
  };
  for (const Command& command : outside)
    refused(command, kActionUnavailable);
  // Three substitutions go through; the fourth is refused with the limit message.
  for (int lineupSlot = 1; lineupSlot <= 3; ++lineupSlot)
    ASSERT_TRUE(Execute(cmd::Substitute{slot_, side_, lineupSlot, BenchPlace()}).ok);
  refused(cmd::Substitute{slot_, side_, 4, BenchPlace()}, kSubstitutionLimitMessage);
  MatchDayRunner& runner = session_->Runner();
  // Ticks until the group ends; at full time, before EndOfGroup, commands are already refused.
  while (!runner.ClockTick().groupEnded) {
  }
  refused(cmd::MatchTactics{slot_, side_, 1, 1, 1}, kActionUnavailable);  // full time
  runner.EndOfGroup();
  FinishDay();
  refused(cmd::MatchTactics{slot_, side_, 1, 1, 1}, kActionUnavailable);  // the day is over
}

// The first line that starts with `prefix`, changed.
std::string WithLineChanged(const std::string& text, std::string_view prefix,
                            std::string_view replacement) {
  // Searching for "\n" + prefix matches only the starts of lines, and never the text's first line;
  // text is returned unchanged when no such line exists.
  const std::size_t at = text.find("\n" + std::string(prefix));
  if (at == std::string::npos) return text;
  const std::size_t end = text.find('\n', at + 1);
  return text.substr(0, at + 1) + std::string(replacement) + text.substr(end);
}

TEST_F(InMatchCommandsTest, ARecordedGameWithSubstitutionsPlaysBack) {
  std::ostringstream out;
  // Recording starts before Begin so the whole session from the first main screen is captured.
  ASSERT_TRUE(session_->StartRecording(out, kRecordingSeed));
  Begin();
  OpenDay();
  TickTo(70);
  ASSERT_TRUE(Execute(cmd::Substitute{slot_, side_, 2, BenchPlace()}).ok);
  TickTo(130);
  ASSERT_TRUE(Execute(cmd::MovePlayer{slot_, side_, 9, 21}).ok);
  ASSERT_TRUE(Execute(cmd::Substitute{slot_, side_, 5, BenchPlace()}).ok);
  FinishDay();
  // The match day is finished and the results continued, so the recording holds one complete day,
  // which the replay reports as one day.
  session_->FinishMatchDay();
  session_->Continue();
  session_->StopRecording();
  const std::string recording = out.str();
  ASSERT_NE(recording.find("\nin-match "), std::string::npos);

  // Each replay starts from a fresh world loaded from save_ and returns the outcome together with
  // the saved bytes of the world it ends with.
  const auto replay = [this](const std::string& text) {
    World replayed(0);
    EXPECT_TRUE(LoadGameFromBytes(replayed, save_).ok);
    const ReplayOutcome outcome = ReplayRecording(replayed, text);
    return std::make_pair(outcome, SerializeSavedGame(replayed));
  };
  const auto [outcome, end] = replay(recording);
  ASSERT_TRUE(outcome.ok) << outcome.message;
  EXPECT_EQ(outcome.days, 1);
  // The replay's end matches the live world's saved bytes.
  EXPECT_TRUE(end == SerializeSavedGame(w_));

  // The same substitution a tick later is another game.
  const std::size_t first = recording.find("\nin-match ") + 1;
  const std::string line = recording.substr(first, recording.find('\n', first) - first);
  std::istringstream fields(line);
  std::string keyword, groupField, command;
  int clock = 0;
  // The line reads as keyword, group, clock and the rest; the rest, with its leading space, is the
  // command and is kept as it is.
  fields >> keyword >> groupField >> clock;
  std::getline(fields, command);
  const std::string later = WithLineChanged(
      recording, line, "in-match " + groupField + " " + std::to_string(clock + 1) + command);
  ASSERT_NE(later, recording);
  const ReplayOutcome moved = replay(later).first;
  // The replay notices that the game went another way and stops with a message containing
  // "divergência".
  EXPECT_FALSE(moved.ok);
  EXPECT_NE(moved.message.find("divergência"), std::string::npos) << moved.message;
}

}  // namespace
}  // namespace tornelio
