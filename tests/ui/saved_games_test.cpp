/*
 * Exercises the save-as and load screens, and the save helpers, against a real save folder inside
 * a temporary directory. The fixture creates that folder in SetUp, writes valid or other-version
 * saves through SaveGameToFile, and picks list entries by exact name. Each test then drives the
 * screen's widgets and checks its result, its chosen file name, its labels or the files on disk.
 * Modal questions are answered ahead of time with AnswerNextModal, which must be armed before the
 * click that opens them. The overwrite and delete suites each run their question once answered Sim
 * and once answered Não.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <fstream>

#include "common_modal_helpers.h"
#include "files/saved_game.h"
#include "files/saved_game_test_world.h"
#include "ui/saved_games/load_screen.h"
#include "ui/saved_games/save_as_screen.h"

namespace tornelio::ui {
namespace {

using tornelio::testing::AnswerNextModal;

class SavedGamesScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // The save folder must exist before any screen is built or file written, since several tests
    // write into it with std::ofstream and CancelledSaveAsWritesNothing checks that it stays
    // empty.
    std::filesystem::create_directories(SaveFolder(root()));
  }

  // Each fixture owns its own QTemporaryDir, so files from one test never show up in another
  // test's list.
  std::filesystem::path root() const { return dir_.path().toStdString(); }
  std::filesystem::path save(const std::string& name) const { return SaveFolder(root()) / name; }

  void WriteValidSave(const std::string& name) {
    World w = tornelio::testing::MakeTestWorld();
    // temporada 3 is a marker that ValidFileIsLoaded reads back to show the loaded world is the
    // one written here.
    w.gs.temporada = 3;
    ASSERT_TRUE(SaveGameToFile(w, save(name)).ok);
  }

  // A save whose version is not 11.
  void WriteOtherVersionSave(const std::string& name) {
    World w = tornelio::testing::MakeTestWorld();
    // Only the version field changes, so writing still succeeds, yet the load screen is expected
    // to call the file invalid.
    w.gs.saveVersion = 10;
    ASSERT_TRUE(SaveGameToFile(w, save(name)).ok);
  }

  // Asserts that exactly one list entry matches, then makes it current; the summary labels checked
  // by later tests are read right after this selection.
  static void Select(LoadScreen& screen, const QString& name) {
    const auto items = screen.fileList()->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    screen.fileList()->setCurrentItem(items.front());
  }

  QTemporaryDir dir_;
};

// The save button follows the name box: it is enabled only while the box holds text, and the box
// caps names at 30 characters.
TEST_F(SavedGamesScreens, SaveButtonFollowsTheNameBox) {
  SaveAsScreen screen(root());
  EXPECT_FALSE(screen.saveButton()->isEnabled());
  screen.nameBox()->setText("a");
  EXPECT_TRUE(screen.saveButton()->isEnabled());
  screen.nameBox()->clear();
  EXPECT_FALSE(screen.saveButton()->isEnabled());
  EXPECT_EQ(screen.nameBox()->maxLength(), 30);
}

TEST_F(SavedGamesScreens, NewNameIsChosenWithoutQuestion) {
  SaveAsScreen screen(root());
  screen.nameBox()->setText("carreira");
  screen.saveButton()->click();
  EXPECT_EQ(screen.result(), QDialog::Accepted);
  // The extension is added to the typed name, so "carreira" becomes "carreira.s11"; no question is
  // expected because the folder holds no file of that name.
  EXPECT_EQ(screen.chosenFileName(), "carreira.s11");
}

struct OverwriteCase {
  const char* answer;
  bool accepted;
};

// Lets gtest print each parameter as its answer text in test output.
void PrintTo(const OverwriteCase& c, std::ostream* out) {
  *out << c.answer;
}

class OverwriteTest : public SavedGamesScreens,
                      public ::testing::WithParamInterface<OverwriteCase> {};

// "Não" closes the question only: the screen stays for another name.
TEST_P(OverwriteTest, ExistingNameAsksFirst) {
  // A file with the target name must already exist for the overwrite question to appear; its
  // content is never read by the test.
  std::ofstream(save("x.s11")) << "old";
  SaveAsScreen screen(root());
  // The screen is shown so that isVisible can later tell whether the answer closed it.
  screen.show();
  screen.nameBox()->setText("x");
  // The answer is armed before the click because the question is modal and must be answered while
  // the click is still running.
  const auto seen = AnswerNextModal(GetParam().answer);
  screen.saveButton()->click();

  EXPECT_EQ(seen->title, "Confirmação");
  EXPECT_EQ(seen->text, "O arquivo já existe, sobrescreve-lo?");
  // Sim accepts and hides the screen with x.s11 chosen; Não leaves it open with no name chosen.
  EXPECT_EQ(screen.isVisible(), !GetParam().accepted);
  EXPECT_EQ(screen.chosenFileName(), GetParam().accepted ? "x.s11" : "");
}

INSTANTIATE_TEST_SUITE_P(Answers, OverwriteTest,
                         ::testing::Values(OverwriteCase{"Sim", true},
                                           OverwriteCase{"Não", false}));

TEST_F(SavedGamesScreens, UnsafeNameIsRefused) {
  SaveAsScreen screen(root());
  screen.show();
  // A name reaching outside the save folder is refused with a message, which OK dismisses; the
  // screen stays open and no name is chosen.
  screen.nameBox()->setText("../fora");
  const auto seen = AnswerNextModal("OK");
  screen.saveButton()->click();
  EXPECT_TRUE(seen->answered);
  EXPECT_TRUE(screen.isVisible());
  EXPECT_TRUE(screen.chosenFileName().empty());
}

TEST_F(SavedGamesScreens, CancelledSaveAsWritesNothing) {
  World w = tornelio::testing::MakeTestWorld();
  // With an empty saveName, SaveCurrentGame is expected to ask for a name; the empty answer closes
  // that screen, so false comes back and the folder stays empty.
  w.gs.saveName.assign("");
  AnswerNextModal("");  // closes the save-as screen without a name
  EXPECT_FALSE(SaveCurrentGame(nullptr, w, root()));
  EXPECT_TRUE(std::filesystem::is_empty(SaveFolder(root())));
}

TEST_F(SavedGamesScreens, NamedGameIsSavedDirectly) {
  World w = tornelio::testing::MakeTestWorld();
  // With a name already set, no modal is armed, and the file is expected under that exact name.
  w.gs.saveName.assign("liga.s11");
  EXPECT_TRUE(SaveCurrentGame(nullptr, w, root()));
  EXPECT_TRUE(std::filesystem::exists(save("liga.s11")));
}

// boa.s11 fills every summary label from the test world; velha.s11 clears them all and fills only
// the invalid marker.
TEST_F(SavedGamesScreens, SummaryOfValidAndInvalidFiles) {
  WriteValidSave("boa.s11");
  WriteOtherVersionSave("velha.s11");
  LoadScreen screen(root());

  Select(screen, "boa.s11");
  EXPECT_EQ(screen.coachLabel()->text(), "Ana");
  EXPECT_EQ(screen.clubLabel()->text(), "Flamengo");
  EXPECT_EQ(screen.yearLabel()->text(), "2013");
  EXPECT_FALSE(screen.nextGameLabel()->text().isEmpty());
  EXPECT_TRUE(screen.invalidLabel()->text().isEmpty());

  Select(screen, "velha.s11");
  EXPECT_EQ(screen.invalidLabel()->text(), "arquivo inválido");
  for (QLabel* label :
       {screen.coachLabel(), screen.clubLabel(), screen.yearLabel(), screen.nextGameLabel()})
    EXPECT_TRUE(label->text().isEmpty());
}

TEST_F(SavedGamesScreens, UnreadableFileShowsNothing) {
  // A one-byte file cannot be read at all, and the screen treats that differently from a wrong
  // version: no invalid marker and no summary.
  std::ofstream(save("curto.s11")) << "x";
  LoadScreen screen(root());
  Select(screen, "curto.s11");
  EXPECT_TRUE(screen.invalidLabel()->text().isEmpty());
  EXPECT_TRUE(screen.coachLabel()->text().isEmpty());
}

TEST_F(SavedGamesScreens, InvalidFileIsRefusedAndScreenStays) {
  WriteOtherVersionSave("velha.s11");
  LoadScreen screen(root());
  screen.show();
  Select(screen, "velha.s11");
  const auto seen = AnswerNextModal("OK");
  screen.loadButton()->click();

  EXPECT_EQ(seen->text, "Este arquivo não é válido ou está corrompido");
  EXPECT_TRUE(screen.isVisible());
  // takeLoadedWorld gives null when no load succeeded.
  EXPECT_EQ(screen.takeLoadedWorld(), nullptr);
}

TEST_F(SavedGamesScreens, ValidFileIsLoaded) {
  WriteValidSave("boa.s11");
  LoadScreen screen(root());
  Select(screen, "boa.s11");
  screen.loadButton()->click();

  EXPECT_EQ(screen.result(), QDialog::Accepted);
  const std::unique_ptr<World> world = screen.takeLoadedWorld();
  ASSERT_NE(world, nullptr);
  // The loaded world takes the file's name as its saveName, which NamedGameIsSavedDirectly shows
  // is used to save without asking.
  EXPECT_EQ(world->gs.saveName.utf8(), "boa.s11");
  EXPECT_EQ(world->gs.temporada, 3);
}

struct DeleteCase {
  const char* answer;
  bool deleted;
};

void PrintTo(const DeleteCase& c, std::ostream* out) {
  *out << c.answer;
}

class DeleteTest : public SavedGamesScreens, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteTest, DeletesOnlyAfterConfirmation) {
  WriteValidSave("boa.s11");
  LoadScreen screen(root());
  Select(screen, "boa.s11");
  const auto seen = AnswerNextModal(GetParam().answer);
  screen.deleteButton()->click();

  EXPECT_EQ(seen->text, "Deseja apagar mesmo o arquivo?");
  // With Sim the file is removed and the list goes from one entry to none; with Não both stay as
  // they were.
  EXPECT_EQ(std::filesystem::exists(save("boa.s11")), !GetParam().deleted);
  EXPECT_EQ(screen.fileList()->count(), GetParam().deleted ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, DeleteTest,
                         ::testing::Values(DeleteCase{"Sim", true}, DeleteCase{"Não", false}));

}  // namespace
}  // namespace tornelio::ui
