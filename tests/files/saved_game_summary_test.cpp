/*
 * Checks the texts a save list shows for a saved game and the auto-save decisions. NextGameText
 * and WriteSaveDescriptions derive the next-game line and the club and coach texts from GameState.
 * SaveGameToFile followed by ReadSaveSummary shows that those texts and the year come back from
 * the file's header. The AutoSave tests drive OnDayScreenOpened, OnMatchDayStarted and
 * SaveWhenOptionsClosed as plain functions: each takes the counter and the opsalvar mode and
 * returns the next counter and whether to save.
 */
#include "files/saved_game_summary.h"

#include <gtest/gtest.h>

#include "files/saved_game.h"
#include "files/saved_game_autosave.h"
#include "files/saved_game_format.h"
#include "files/saved_game_test_world.h"
#include "files/team_test_support.h"

namespace tornelio {
namespace {

using testing::MakeTestWorld;
using testing::TempDir;
using testing::WriteBytes;

// Phase 1 is the only case whose text uses leagueRound and leagueTurn, so 7 and 2 are set once
// before the loop. Phase 11 and -1 fall outside the known phases and give an empty text.
TEST(SaveSummary, NextGameTextByPhase) {
  const struct {
    int phase;
    const char* text;
  } cases[] = {
      {0, "Amistoso"},
      {1, "Campeonato Nacional7ª rodada -2º turno"},
      {2, "Copa Nacional"},
      {3, "Campeonato estadual"},
      {4, "Libertadores/Liga Campeões"},
      {5, "Mundial Interclubes"},
      {6, "Sul-Americana/Liga Europa"},
      {7, "Copa do Mundo"},
      {8, "Copa América"},
      {9, "Eurocopa"},
      {10, "Recopa"},
      {11, ""},
      {-1, ""},
  };
  GameState gs{};
  gs.leagueRound = 7;
  gs.leagueTurn = 2;
  for (const auto& c : cases) {
    gs.phase = c.phase;
    EXPECT_EQ(NextGameText(gs), c.text) << "phase " << c.phase;
  }
}

// The club text on club days, and national team with club on tournament
// days, cut to 25 characters.
TEST(SaveSummary, DescriptionsFollowThePhase) {
  World w = MakeTestWorld();
  // Club 5 is named so that tournament phases 7 to 9 show it first, with the human club 0,
  // Flamengo in the test world, in parentheses.
  w.clubs[5].nome.assign("Brasil");
  w.gs.ntCurrentHumanTeam = 5;
  const struct {
    int phase;
    const char* club;
  } cases[] = {
      {1, "Flamengo"},          {6, "Flamengo"},          {10, "Flamengo"},
      {7, "Brasil (Flamengo)"}, {8, "Brasil (Flamengo)"}, {9, "Brasil (Flamengo)"},
  };
  for (const auto& c : cases) {
    w.gs.phase = c.phase;
    WriteSaveDescriptions(w);
    EXPECT_EQ(w.gs.saveClubText.view(), c.club) << "phase " << c.phase;
    EXPECT_EQ(w.gs.saveCoachName.view(), "Ana");
  }
  // This 23-character name pushes the joined text past 25 characters. "Brasil (" takes 8, so only
  // the first 17 characters of the name fit and the closing parenthesis is cut.
  w.clubs[0].nome.assign("Clube de Regatas do Fla");
  w.gs.phase = 7;
  WriteSaveDescriptions(w);
  EXPECT_EQ(w.gs.saveClubText.view(), "Brasil (Clube de Regatas ");
}

TEST(SaveSummary, WorldCupSaveShowsTeamAndClub) {
  TempDir dir;
  World w = MakeTestWorld();
  w.clubs[5].nome.assign("Brasil");
  w.gs.ntCurrentHumanTeam = 5;
  w.gs.phase = 7;
  // The summary reports the season as a year, and season 4 is expected to read as 2014.
  w.gs.temporada = 4;
  ASSERT_TRUE(SaveGameToFile(w, dir / "copa.s11").ok);
  const auto summary = ReadSaveSummary(dir / "copa.s11");
  ASSERT_TRUE(summary);
  EXPECT_TRUE(summary->valid);
  EXPECT_EQ(summary->coach, "Ana");
  EXPECT_EQ(summary->club, "Brasil (Flamengo)");
  EXPECT_EQ(summary->year, 2014);
  EXPECT_EQ(summary->nextGame, "Copa do Mundo");
}

TEST(SaveSummary, OtherVersionIsInvalidAndShortFileUnreadable) {
  TempDir dir;
  World w = MakeTestWorld();
  // A version other than kSaveVersion still yields a summary, but it is marked invalid and its
  // texts are left empty.
  w.gs.saveVersion = 10;
  const std::string bytes = SerializeSavedGame(w);
  WriteBytes(dir / "v10.s11", bytes);
  const auto summary = ReadSaveSummary(dir / "v10.s11");
  ASSERT_TRUE(summary);
  EXPECT_FALSE(summary->valid);
  EXPECT_TRUE(summary->coach.empty());

  // The file ends one byte before the marker word plus GameState are complete, so no summary at
  // all comes back, just as for a missing file.
  WriteBytes(dir / "curto.s11", bytes.substr(0, 4 + sizeof(GameState) - 1));
  EXPECT_FALSE(ReadSaveSummary(dir / "curto.s11"));
  EXPECT_FALSE(ReadSaveSummary(dir / "nada.s11"));
}

// Opening the main screen for new days, `opens` times, without a fresh start.
std::vector<bool> SavesOverOpenings(int opsalvar, int counter, int opens) {
  std::vector<bool> saves;
  for (int i = 0; i < opens; ++i) {
    // The returned counter is passed into the next call, as the game keeps it between days. Fresh
    // start is false, so every opening counts.
    const AutoSaveStep step = OnDayScreenOpened(counter, opsalvar, false);
    counter = step.counter;
    saves.push_back(step.save);
  }
  return saves;
}

TEST(AutoSave, ScreenOpeningsByMode) {
  using V = std::vector<bool>;
  EXPECT_EQ(SavesOverOpenings(kAutoSaveNever, 0, 4), V(4, false));
  // Starting from 0 in every-third mode, the third and sixth openings save.
  EXPECT_EQ(SavesOverOpenings(kAutoSaveEveryThird, 0, 6),
            (V{false, false, true, false, false, true}));
  EXPECT_EQ(SavesOverOpenings(kAutoSaveEveryGame, 0, 3), V(3, true));
  // Season-start mode never saves on ordinary day openings.
  EXPECT_EQ(SavesOverOpenings(kAutoSaveSeasonStart, 0, 4), V(4, false));
  // Turns counted while saves were off: the first opening in mode 1 saves.
  EXPECT_EQ(SavesOverOpenings(kAutoSaveEveryThird, 7, 1), V{true});
}

TEST(AutoSave, FreshStartDoesNotCount) {
  // A fresh start neither saves nor advances the counter, which stays at 2.
  const AutoSaveStep step = OnDayScreenOpened(2, kAutoSaveEveryThird, true);
  EXPECT_FALSE(step.save);
  EXPECT_EQ(step.counter, 2);
}

TEST(AutoSave, StartingTheMatchDaySavesInModesOneAndTwo) {
  const struct {
    int opsalvar;
    bool save;
    int counter;
  } cases[] = {{0, false, 2}, {1, true, 0}, {2, true, 0}, {3, false, 2}};
  for (const auto& c : cases) {
    // Each case enters with counter 2. Modes 1 and 2 save and reset the counter to 0, while modes
    // 0 and 3 keep it at 2.
    const AutoSaveStep step = OnMatchDayStarted(2, c.opsalvar);
    EXPECT_EQ(step.save, c.save) << c.opsalvar;
    EXPECT_EQ(step.counter, c.counter) << c.opsalvar;
  }
}

TEST(AutoSave, OptionsScreenSavesAnUnnamedGameWithAnAutomaticMode) {
  // With false as the second argument, only the never mode declines to save. With true, even
  // every-game mode declines.
  EXPECT_FALSE(SaveWhenOptionsClosed(kAutoSaveNever, false));
  EXPECT_TRUE(SaveWhenOptionsClosed(kAutoSaveEveryThird, false));
  EXPECT_TRUE(SaveWhenOptionsClosed(kAutoSaveSeasonStart, false));
  EXPECT_FALSE(SaveWhenOptionsClosed(kAutoSaveEveryGame, true));
}

}  // namespace
}  // namespace tornelio
