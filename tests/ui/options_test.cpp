/*
 * Drives the options screen and the colours screen on a test world and checks that each choice
 * changes the world's game state at once, is written to a settings file in a temporary folder and
 * comes back when a new game state is loaded from that file. The fixture fixes the option fields
 * to known values before each test; every SettingsFile it builds points at the same file, so reads
 * go to what the screen wrote. List options and on/off options are checked through parameterised
 * cases naming the settings key and the GameState field they write.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "common_modal_helpers.h"
#include "files/saved_game_test_world.h"
#include "files/settings.h"
#include "files/settings_colours.h"
#include "ui/options/colours_screen.h"
#include "ui/options/options_screen.h"

namespace tornelio::ui {
namespace {

class OptionsScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every settings file of the test lives in this temporary folder, removed with the fixture.
    ASSERT_TRUE(dir_.isValid());
    world_.gs.opvelocidade = 600;
    world_.gs.opnhvelocidade = 600;
    world_.gs.opsalvar = 0;
    world_.gs.opemails = 0;
    world_.gs.saveName.assign("");
    world_.countryLeagues = {tornelio::testing::TestLeague(20)};
    // One league of 20 clubs, not watched, is the only row the options screen's league list should
    // show.
    world_.countryLeagues[0].watched = 0;
  }

  std::filesystem::path root() const { return dir_.path().toStdString(); }
  // A new SettingsFile per call, so each read comes from the file rather than from state kept by
  // the screen's own instance.
  SettingsFile settings() const {
    return SettingsFile(SettingsLocation{root() / "tornelio.ini", {}});
  }

  // The options as a new game would read them back from the file.
  GameState ReadBack() const {
    // Loaded into a zeroed state, so any field the file lacks shows up as zero.
    GameState gs{};
    settings().LoadSettings(gs);
    return gs;
  }

  QTemporaryDir dir_;
  World world_ = tornelio::testing::MakeTestWorld();
};

// One list option: the settings key, the list index chosen, the GameState field written and the
// value that field should then hold.
struct ListCase {
  const char* key;
  int index;
  std::int32_t GameState::*field;
  std::int32_t stored;
};

// Names each parameterised case by its settings key in the test output.
void PrintTo(const ListCase& c, std::ostream* out) {
  *out << c.key;
}

class OptionListTest : public OptionsScreens, public ::testing::WithParamInterface<ListCase> {};

// A list choice changes the game at once and is read back from the file.
TEST_P(OptionListTest, WritesKeyAndField) {
  const ListCase& c = GetParam();
  OptionsScreen screen(world_, screens::DetachedRunner(world_), settings(), root());
  QComboBox* list = screen.list(c.key);
  ASSERT_NE(list, nullptr);
  // setCurrentIndex does not emit activated, which fires only on a user's choice, so the signal is
  // emitted by hand to act as the player.
  list->setCurrentIndex(c.index);
  emit list->activated(c.index);

  EXPECT_EQ(world_.gs.*c.field, c.stored);
  // The file stores the list index, while the field holds the value that index stands for: index 4
  // of "opvelocidade" is written as "4" and sets the field to 300.
  EXPECT_EQ(settings().ReadSetting(c.key), std::to_string(c.index));
  EXPECT_EQ(ReadBack().*c.field, c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, OptionListTest,
    ::testing::Values(ListCase{"opvelocidade", 4, &GameState::opvelocidade, 300},
                      ListCase{"opnhvelocidade", 6, &GameState::opnhvelocidade, 5},
                      ListCase{"opsalvar", 2, &GameState::opsalvar, 2},
                      ListCase{"opemails", 3, &GameState::opemails, 3}));

// One on/off option; `list` chooses between a two-entry list and a check box.
struct FlagCase {
  const char* key;
  bool list;  // a "Não"/"Sim" list rather than a check box
  byte GameState::*field;
};

void PrintTo(const FlagCase& c, std::ostream* out) {
  *out << c.key;
}

class OptionFlagTest : public OptionsScreens, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(OptionFlagTest, WritesOneAndZero) {
  const FlagCase& c = GetParam();
  for (const bool on : {true, false}) {
    OptionsScreen screen(world_, screens::DetachedRunner(world_), settings(), root());
    if (c.list) {
      screen.list(c.key)->setCurrentIndex(on ? 1 : 0);
      emit screen.list(c.key)->activated(on ? 1 : 0);
    } else {
      // Set to the opposite first so the check box's state really changes and its signal fires in
      // both passes, whatever the previous pass left.
      screen.checkBox(c.key)->setChecked(!on);
      screen.checkBox(c.key)->setChecked(on);
    }
    EXPECT_EQ(world_.gs.*c.field, on ? 1 : 0) << c.key;
    EXPECT_EQ(settings().ReadSetting(c.key), on ? "1" : "0");
    EXPECT_EQ(ReadBack().*c.field, on ? 1 : 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Flags, OptionFlagTest,
    ::testing::Values(FlagCase{"op_verpenalty", true, &GameState::op_verpenalty},
                      FlagCase{"opvertrocatecnicos", true, &GameState::opvertrocatecnicos},
                      FlagCase{"opintervalo", true, &GameState::opintervalo},
                      FlagCase{"opsom", false, &GameState::opsom},
                      FlagCase{"opnegrito", false, &GameState::opnegrito},
                      FlagCase{"opcornalista", false, &GameState::opcornalista},
                      FlagCase{"opcontrato", false, &GameState::opcontrato}));

TEST_F(OptionsScreens, ShowsEachOptionFromItsField) {
  world_.gs.opvelocidade = 800;  // a game started without a settings file
  world_.gs.opnhvelocidade = 50;
  world_.gs.opvertrocatecnicos = 0;
  world_.gs.op_verpenalty = 1;
  world_.gs.opsom = 1;
  world_.gs.opnegrito = 0;
  OptionsScreen screen(world_, screens::DetachedRunner(world_), settings(), root());

  // A stored speed that matches no list entry leaves the list without a selection.
  EXPECT_EQ(screen.list("opvelocidade")->currentIndex(), -1);
  EXPECT_EQ(screen.list("opnhvelocidade")->currentText(), "Ultra rápido");
  EXPECT_EQ(screen.list("opvertrocatecnicos")->currentText(), "Não");
  EXPECT_EQ(screen.list("op_verpenalty")->currentText(), "Sim");
  EXPECT_TRUE(screen.checkBox("opsom")->isChecked());
  EXPECT_FALSE(screen.checkBox("opnegrito")->isChecked());
  // A key that was never written reads back as "nofound", showing that building the screen wrote
  // nothing.
  EXPECT_EQ(settings().ReadSetting("opvelocidade"), "nofound");  // showing writes nothing
}

TEST_F(OptionsScreens, ZeroMatchSpeedBecomesNormalSpeed) {
  world_.gs.opvelocidade = 0;
  OptionsScreen screen(world_, screens::DetachedRunner(world_), settings(), root());
  // A zero speed is replaced with 600 when the screen is built, which the list shows as "Bem
  // rápido".
  EXPECT_EQ(world_.gs.opvelocidade, 600);
  EXPECT_EQ(screen.list("opvelocidade")->currentText(), "Bem rápido");
}

TEST_F(OptionsScreens, LeagueMarkTogglesWatched) {
  OptionsScreen screen(world_, screens::DetachedRunner(world_), settings(), root());
  ASSERT_EQ(screen.leagueList()->count(), 1);
  QListWidgetItem* row = screen.leagueList()->item(0);
  EXPECT_EQ(row->checkState(), Qt::Unchecked);
  row->setCheckState(Qt::Checked);
  EXPECT_EQ(world_.countryLeagues[0].watched, 1);
  row->setCheckState(Qt::Unchecked);
  EXPECT_EQ(world_.countryLeagues[0].watched, 0);
}

// Choosing an automatic-save mode for a game without a name asks for one on
// closing; cancelling that writes nothing.
TEST_F(OptionsScreens, ClosingWithAutosaveAsksForAName) {
  world_.gs.opsalvar = 1;
  OptionsScreen screen(world_, screens::DetachedRunner(world_), settings(), root());
  // The empty answer dismisses the name prompt without a name.
  const auto seen = tornelio::testing::AnswerNextModal("");
  screen.closeButton()->click();
  EXPECT_EQ(seen->title, "Salvar jogo");
  EXPECT_EQ(screen.result(), QDialog::Accepted);
}

TEST_F(OptionsScreens, ClosingWithoutAutosaveSavesNothing) {
  OptionsScreen screen(world_, screens::DetachedRunner(world_), settings(), root());
  const auto seen = tornelio::testing::AnswerNextModal("");
  screen.closeButton()->click();
  QApplication::processEvents();
  // With autosave left at 0 by SetUp, no modal appears on closing, so the armed answer is never
  // used.
  EXPECT_FALSE(seen->answered);
}

TEST_F(OptionsScreens, DefaultColoursAreStoredAndWritten) {
  // A non-default first colour, so resetting visibly changes it.
  world_.gs.cor[0] = kColourRed;
  ColoursScreen screen(world_, settings());
  screen.defaultsButton()->click();

  const GameState back = ReadBack();
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(world_.gs.cor[i], kDefaultListColours[i]);
    EXPECT_EQ(back.cor[i], kDefaultListColours[i]);
  }
  EXPECT_EQ(settings().ReadSetting("cor0"), "$00499494");
}

TEST_F(OptionsScreens, PickedColourKeepsWindowsByteOrder) {
  ColoursScreen screen(world_, settings());
  screen.SetColour(3, QColor(0x12, 0x34, 0x56));
  // The colour is stored with red in the low byte and blue in the high byte: 0x12, 0x34, 0x56
  // become 0x563412, and ColourFromBgr turns it back.
  EXPECT_EQ(world_.gs.cor[3], 0x563412);
  EXPECT_EQ(ColourFromBgr(world_.gs.cor[3]), QColor(0x12, 0x34, 0x56));
}

}  // namespace
}  // namespace tornelio::ui
