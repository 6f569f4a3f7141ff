// Recorded games played back: three seasons of one and of three human
// coaches come back byte for byte from the saved game they start from, and a
// damaged recording is refused with a message that names the damage.
#include "flow/replay.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>

#include "files/saved_game.h"
#include "files/saved_game_format.h"
#include "flow/headless_play.h"
#include "game_worlds.h"
#include "world/countries.h"

namespace tornelio::testing {
namespace {

// Seed for creating the new game; the loaded world and the recording are given kSeed + 1 instead.
constexpr std::uint64_t kSeed = 77;
constexpr int kArgentina = 11;

// Argentina alone, in the 10-club format with the cup, with one human coach at each of its
// `coaches` strongest clubs; the config name carries the coach count.
GameConfig Argentina(int coaches) {
  NewGameOptions o;
  o.dataDir = TORNELIO_DATA_DIR;
  o.settingsFile = std::filesystem::temp_directory_path() / "tornelio-replay-nenhum.ini";
  o.format = 10;
  o.countries = {kArgentina};
  o.competitions.cup = true;
  for (const std::string& club : StrongestClubsOf(kArgentina, coaches))
    o.coaches.push_back({"Técnico " + club, club});
  return {"Argentina" + std::to_string(coaches), o};
}

struct RecordedGame {
  std::string startSave;  // the saved game the recording starts from
  std::string recording;
  std::string endSave;
  int days = 0;  // match days played
};

// A new game saved, loaded and played headless as `tornelio-cli play` does,
// with a recording.
RecordedGame PlayRecorded(const GameConfig& config, const PlayLimits& limits) {
  // When the new game can't be created, a default RecordedGame with empty strings and zero days is
  // returned; callers catch this through the empty recording.
  RecordedGame game;
  std::unique_ptr<World> created = NewGame(config, kSeed);
  if (created == nullptr) return game;
  game.startSave = SerializeSavedGame(*created);
  // The session plays a world freshly loaded from startSave rather than the created world, just as
  // replay will.
  World w(kSeed + 1);
  EXPECT_TRUE(LoadGameFromBytes(w, game.startSave).ok);
  AutomaticCoach coach;
  GameSession session(w, coach.Decisions());
  std::ostringstream out;
  // Recording starts before BeginLoaded and stops before the stream is read, so the stream holds
  // the whole session from the loaded game on.
  EXPECT_TRUE(session.StartRecording(out, kSeed + 1));
  session.BeginLoaded();
  game.days = PlayHeadless(w, session, coach, limits).days;
  session.StopRecording();
  game.recording = out.str();
  game.endSave = SerializeSavedGame(w);
  return game;
}

// Plays `recording`, which may be damaged, against a fresh world loaded from the game's starting
// save; only the recording text varies between calls.
ReplayOutcome Replay(const RecordedGame& game, std::string_view recording) {
  World w(0);
  EXPECT_TRUE(LoadGameFromBytes(w, game.startSave).ok);
  return ReplayRecording(w, recording);
}

class ReplayGame : public ::testing::TestWithParam<int> {};

TEST_P(ReplayGame, ThreeSeasonsComeBackByteForByte) {
  const RecordedGame game = PlayRecorded(Argentina(GetParam()), {.seasons = 3});
  ASSERT_FALSE(game.recording.empty());
  // Seed 0 differs from both seeds used while recording, so matching endSave shows that replay
  // rests on the save and the recording, not on this world's seed.
  World w(0);
  ASSERT_TRUE(LoadGameFromBytes(w, game.startSave).ok);
  const ReplayOutcome outcome = ReplayRecording(w, game.recording);
  ASSERT_TRUE(outcome.ok) << outcome.message;
  EXPECT_EQ(outcome.days, game.days);
  EXPECT_TRUE(outcome.endChecked);
  // Using == inside EXPECT_TRUE keeps a failure from printing two whole saved games.
  EXPECT_TRUE(SerializeSavedGame(w) == game.endSave);
}

// Runs the test with one and with three human coaches; the name suffix gives test names such as
// 1Tecnicos.
INSTANTIATE_TEST_SUITE_P(Coaches, ReplayGame, ::testing::Values(1, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::to_string(info.param) + "Tecnicos";
                         });

// The main window restarts its recording at every save: a recording started
// on a turn screen in the middle of a game plays back from that save.
TEST(ReplayFromASave, ARecordingStartedOnATurnScreenPlaysBack) {
  std::unique_ptr<World> created = NewGame(Argentina(1), kSeed);
  ASSERT_NE(created, nullptr);
  World w(kSeed);
  ASSERT_TRUE(LoadGameFromBytes(w, SerializeSavedGame(*created)).ok);
  AutomaticCoach coach;
  GameSession session(w, coach.Decisions());
  session.BeginLoaded();
  PlayHeadless(w, session, coach, {.days = 10});
  // Single days are played until the session stands on the main screen, so the save below is taken
  // on a turn screen in mid-game.
  while (session.Step() != SessionStep::kMainScreen)
    PlayHeadless(w, session, coach, {.days = 1});
  // This save is taken before recording begins, because the recording's start must match it and
  // not the new game.
  const std::string save = SerializeSavedGame(w);
  std::ostringstream out;
  ASSERT_TRUE(session.StartRecording(out, 99));
  PlayHeadless(w, session, coach, {.seasons = 1});
  session.StopRecording();

  World replayed(0);
  ASSERT_TRUE(LoadGameFromBytes(replayed, save).ok);
  const ReplayOutcome outcome = ReplayRecording(replayed, out.str());
  ASSERT_TRUE(outcome.ok) << outcome.message;
  // Compares one world played live with one replayed over the same season.
  EXPECT_TRUE(SerializeSavedGame(replayed) == SerializeSavedGame(w));
}

// The text with the first line that starts with `prefix` passed through
// `change` (which may drop it by returning nullopt).
std::string ChangeLine(const std::string& text, std::string_view prefix,
                       const std::function<std::optional<std::string>(std::string)>& change) {
  std::istringstream in(text);
  std::string out;
  std::string line;
  bool done = false;
  // Every line, changed or not, is written back with a newline, so text whose last line lacked one
  // gains it: "a\nb" comes back as "a\nb\n".
  while (std::getline(in, line)) {
    // rfind at position 0 only tests whether the line starts with prefix; `done` limits the change
    // to the first such line.
    if (!done && line.rfind(prefix, 0) == 0) {
      done = true;
      const std::optional<std::string> changed = change(line);
      if (changed) out += *changed + "\n";
      continue;
    }
    out += line + "\n";
  }
  // A prefix that matches nothing fails the test, so a case cannot pass on undamaged text.
  EXPECT_TRUE(done) << "no line starts with " << prefix;
  return out;
}

TEST(ReplayDamage, ADamagedRecordingIsRefusedWithItsReason) {
  const RecordedGame game = PlayRecorded(Argentina(1), {.days = 12});
  // Several cases below edit or cut at an answer entry, so without one they would test nothing.
  ASSERT_NE(game.recording.find("\nans "), std::string::npos) << "no answer recorded";
  // Builds a change that replaces the whole matched line with `with`, whatever the line held.
  const auto replace = [](std::string with) {
    return [with](std::string) { return std::optional<std::string>(with); };
  };
  // Each case damages the good recording in one way and gives text that the refusal message must
  // contain, so the message shows the reader found that very damage.
  const struct {
    const char* name;
    std::function<std::string(const std::string&)> damage;
    std::string message;
  } cases[] = {
      {"another header", [](const std::string& t) { return "tornelio-replay 9" + t.substr(17); },
       "cabeçalho desconhecido"},
      {"an unknown entry",
       [&](const std::string& t) {
         // Inserts an unknown entry before the first step entry; the expected message gives its
         // position and its name.
         return ChangeLine(t, "step ", [](std::string l) {
           return std::optional<std::string>("jogada 1\n" + l);
         });
       },
       "linha 5: registro desconhecido \"jogada\""},
      {"a bad number",
       [&](const std::string& t) { return ChangeLine(t, "session ", replace("session 1 x")); },
       "linha 4: número inválido"},
      {"a bad command",
       [&](const std::string& t) { return ChangeLine(t, "cmd ", replace("cmd buy")); },
       "comando inválido"},
      {"a cut last line", [](const std::string& t) { return t.substr(0, t.size() - 1); },
       "linha incompleta"},
      {"another saved game",
       [&](const std::string& t) {
         // Points the recording at a start that doesn't match startSave.
         return ChangeLine(t, "start ", replace("start 0123456789abcdef"));
       },
       "a gravação não começa deste jogo salvo"},
      {"an answer of another kind",
       [&](const std::string& t) { return ChangeLine(t, "ans ", replace("ans nt.team 1")); },
       "esperada a resposta"},
      {"a recording that runs out",
       [](const std::string& t) { return t.substr(0, t.rfind("\nans ") + 1); },
       "acabou antes da resposta"},
      {"a diverging day",
       [&](const std::string& t) {
         // Overwrites the last 16 characters of day 1's entry, so the entry no longer agrees with
         // the day that replay plays, and the refusal names day 1.
         return ChangeLine(t, "day 1 ", [](std::string l) {
           l.replace(l.size() - 16, 16, "0000000000000000");
           return std::optional<std::string>(l);
         });
       },
       "divergência no dia 1 ("},
  };
  // The header case keeps the text after its first 17 characters. The run-out case cuts just after
  // the newline before the last answer, so the recording ends where that answer was expected.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case replays from the same startSave, so each refusal comes from its own damage alone.
    const ReplayOutcome outcome = Replay(game, c.damage(game.recording));
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.message.find(c.message), std::string::npos) << outcome.message;
  }
  // The undamaged recording still plays back, so the refusals above come from the damage, not from
  // the game.
  EXPECT_TRUE(Replay(game, game.recording).ok);
}

}  // namespace
}  // namespace tornelio::testing
