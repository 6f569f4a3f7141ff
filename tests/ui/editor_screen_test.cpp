/*
 * Drives the team editor through its dialogs. From the main menu a club is added and given twelve
 * players, then a new game built from the saved files must contain it. The fixture loads a test
 * database of two Bra clubs, the club Pequeno and a national team, and its tests check the squad
 * grid, starter marks, refusals, deletion, transfers, call-ups and the crest choice. Every dialog
 * here is modal and blocks the click that opens it, so OnNextModal queues the actions for the next
 * window of a type before that click.
 */
#include "ui/editor/editor_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "common_modal_helpers.h"
#include "editor/editor_texts.h"
#include "setup/new_game.h"
#include "setup/new_game_support.h"
#include "ui/editor/club_dialog.h"
#include "ui/editor/crest_chooser.h"
#include "ui/editor/player_dialog.h"
#include "ui/editor/transfer_dialog.h"
#include "ui/menu/main_menu.h"
#include "ui/menu/menu_entry.h"
#include "world/countries.h"

namespace tornelio::ui {
namespace {

// Runs `act` on the next modal window of type T once it is open.
template <typename T>
void OnNextModal(std::function<void(T*)> act, int tries = 500) {
  // Each try waits 10 ms, so 500 tries give about five seconds; if no such window opens in time,
  // act never runs and the test's own checks fail.
  QTimer::singleShot(10, [act = std::move(act), tries] {
    if (auto* modal = qobject_cast<T*>(QApplication::activeModalWidget())) {
      act(modal);
      return;
    }
    if (tries > 0) OnNextModal<T>(std::move(act), tries - 1);
  });
}

// Fills the fields a new club needs and confirms; the country and level boxes hold their values as
// item data, so the index is found with findData.
void FillNewClub(ClubDialog* dialog) {
  dialog->fullNameEdit()->setText(QStringLiteral("Novo Horizonte F. C."));
  dialog->shortNameEdit()->setText(QStringLiteral("Novo Horizonte"));
  dialog->coachEdit()->setText(QStringLiteral("João"));
  dialog->stadiumEdit()->setText(QStringLiteral("Estádio do Vale"));
  dialog->fileNameEdit()->setText(QStringLiteral("novohorizonte"));
  dialog->countryBox()->setCurrentIndex(dialog->countryBox()->findData(kBrasil));
  dialog->levelBox()->setCurrentIndex(dialog->levelBox()->findData(25));
  dialog->okButton()->click();
}

// One goalkeeper, then outfield players: the squad a new game needs.
void AddPlayerThroughDialog(EditorScreen* screen, int number) {
  OnNextModal<PlayerDialog>([number](PlayerDialog* dialog) {
    dialog->nameEdit()->setText(QStringLiteral("Atleta %1").arg(number));
    // Number 0 takes position index 0, the goalkeeper; the rest cycle through 1 + number % 4, so
    // number 5 gets index 2.
    dialog->positionBox()->setCurrentIndex(number == 0 ? 0 : 1 + number % 4);
    dialog->okButton()->click();
  });
  // The dialog's actions were queued above, before this click opens it.
  screen->addPlayerButton()->click();
}

TEST(EditorScreenTest, AClubAddedThroughTheDialogsPlaysInANewGame) {
  testing::TestDatabase db;
  db.AddClubs(kBrasil, "Bra", 23);
  MainMenu menu(db.dir());
  menu.show();

  bool edited = false;
  // The editor is itself modal from the menu; inside its callback, the club dialog's actions are
  // queued before the add-team click.
  OnNextModal<EditorScreen>([&edited](EditorScreen* screen) {
    OnNextModal<ClubDialog>(FillNewClub);
    screen->addTeamButton()->click();
    EXPECT_EQ(screen->fullNameLabel()->text(), "Novo Horizonte F. C.");
    for (int number = 0; number < 12; ++number)
      AddPlayerThroughDialog(screen, number);
    EXPECT_EQ(screen->playerCountLabel()->text(), "Total: 12 jogadores");
    edited = true;
    screen->backButton()->click();
  });
  menu.editorEntry()->click();
  // The editor's modal loop holds up the menu click until the editor closes, so edited is set by
  // then only if the callback ran.
  ASSERT_TRUE(edited);

  // The club is saved under the file name given in the dialog, with the t11 extension.
  const auto file = ReadClubFile(db.dir() / "teams" / "novohorizonte.t11");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->header.valido, 1);
  // A new game is built from the database files, and the club must be among its clubs by name and
  // country.
  NewGameResult game = BuildNewGame(db.OneCountryGame(kBrasil, 5, {{"Ana", "Bra 19"}}));
  ASSERT_TRUE(game.world) << game.error;
  const auto& clubs = game.world->clubs;
  const auto found = std::ranges::find_if(clubs, [](const auto& club) {
    return club.nome.utf8() == "Novo Horizonte" && club.pais == kBrasil;
  });
  ASSERT_NE(found, clubs.end());
}

class EditorScreenFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    db_.AddClubs(kBrasil, "Bra", 2);
    db_.AddClub(kBrasil, "Pequeno", 3);
    db_.AddNationalTeam(kBrasil, 20);
    screen_ = std::make_unique<EditorScreen>(editor::LoadEditorDatabase(db_.dir()));
  }
  testing::TestDatabase db_;
  std::unique_ptr<EditorScreen> screen_;
};

// The first club is selected on opening: its 18 players fill the grid, 11 are starters, and row 0
// carries the starter mark.
TEST_F(EditorScreenFolder, ShowsTheFirstClubWithItsSquadAndCounts) {
  EditorScreen& screen = *screen_;
  EXPECT_EQ(screen.clubTable()->rowCount(), 3);
  EXPECT_EQ(screen.playerTable()->rowCount(), 18);
  EXPECT_EQ(screen.playerCountLabel()->text(), "Total: 18 jogadores");
  EXPECT_EQ(screen.starterCountLabel()->text(), "Titulares: 11");
  EXPECT_EQ(screen.playerTable()->item(0, 0)->text(), QStringLiteral("✔"));
  EXPECT_TRUE(screen.deleteTeamButton()->isEnabled());
}

TEST_F(EditorScreenFolder, TheTeamPanelTakesTheTeamsBackgroundColour) {
  editor::EditorDatabase database = editor::LoadEditorDatabase(db_.dir());
  // Stored as 0x00BBGGRR, 0x00AA4600 splits into blue AA, green 46 and red 00, so the panel shows
  // QColor(0x00, 0x46, 0xAA).
  database.clubs[1].header.corfundo = 0x00AA4600;  // stored as 0x00BBGGRR
  EditorScreen screen(std::move(database));
  // The screen is given a size so that the grabbed panel has pixels to sample; the pixel read is
  // in the middle, 6 above the bottom edge.
  screen.resize(1040, 680);
  screen.SelectTeam({editor::TeamKind::kClub, 1});
  const QImage panel = screen.teamPanel()->grab().toImage();
  EXPECT_EQ(QColor(panel.pixel(panel.width() / 2, panel.height() - 6)), QColor(0x00, 0x46, 0xAA));
}

TEST_F(EditorScreenFolder, StarterMarksFollowClicksAndStopAtEleven) {
  EditorScreen& screen = *screen_;
  screen.ToggleStarter(11);  // a twelfth starter: refused without a box
  EXPECT_EQ(screen.starterCountLabel()->text(), "Titulares: 11");
  // Unmarking row 0 frees a place, so row 11 can then be marked and the count stays 11.
  screen.ToggleStarter(0);
  screen.ToggleStarter(11);
  EXPECT_EQ(screen.starterCountLabel()->text(), "Titulares: 11");
  EXPECT_TRUE(screen.playerTable()->item(0, 0)->text().isEmpty());
  EXPECT_FALSE(screen.playerTable()->item(11, 0)->text().isEmpty());
}

TEST_F(EditorScreenFolder, AddingAPlayerWithoutANameShowsTheRefusal) {
  EditorScreen& screen = *screen_;
  std::shared_ptr<tornelio::testing::ModalSeen> seen;
  // The refusal box opens from the OK click, so its answer is queued inside the callback before
  // that click; rejecting the dialog then closes it without a player.
  OnNextModal<PlayerDialog>([&seen](PlayerDialog* dialog) {
    seen = tornelio::testing::AnswerNextModal(QStringLiteral("OK"));
    dialog->okButton()->click();
    dialog->reject();
  });
  screen.addPlayerButton()->click();
  ASSERT_TRUE(seen);
  // The box text must match the editor's text for a missing player name.
  EXPECT_EQ(seen->text, QString::fromUtf8(editor::kNoPlayerName.data()));
  EXPECT_EQ(screen.playerTable()->rowCount(), 18);
}

TEST_F(EditorScreenFolder, DeletingAClubAsksFirst) {
  EditorScreen& screen = *screen_;
  const auto seen = tornelio::testing::AnswerNextModal(QStringLiteral("Sim"));
  screen.deleteTeamButton()->click();
  EXPECT_TRUE(seen->text.startsWith(QStringLiteral("Quer mesmo excluir o time Bra 1")));
  EXPECT_EQ(screen.clubTable()->rowCount(), 2);
  EXPECT_EQ(screen.database().clubs.size(), 2u);
}

TEST_F(EditorScreenFolder, TransferDialogOffersOnlyClubsWithRoom) {
  EditorScreen& screen = *screen_;
  // A separate copy of the database is loaded so that filling Bra 2 leaves the screen's own
  // database untouched.
  editor::EditorDatabase database = editor::LoadEditorDatabase(db_.dir());
  for (int s = 18; s < 25; ++s)  // Bra 2 holds 25 players
    database.clubs[1].squad.nome[s].assign("Extra " + std::to_string(s));
  TransferDialog dialog(database, 0, "Bra 1 J3", nullptr);
  const auto rowOf = [&dialog](const QString& text) {
    // Each name is assumed to be in the list, since front() is taken without a check.
    return dialog.clubList()->row(dialog.clubList()->findItems(text, Qt::MatchStartsWith).front());
  };
  dialog.clubList()->setCurrentRow(rowOf(QStringLiteral("Bra 2")));
  // Bra 2 is full; Bra 1 is the player's own club, index 0; only Pequeno, with free slots, enables
  // the button.
  EXPECT_FALSE(dialog.transferButton()->isEnabled());
  dialog.clubList()->setCurrentRow(rowOf(QStringLiteral("Bra 1")));
  EXPECT_FALSE(dialog.transferButton()->isEnabled());
  dialog.clubList()->setCurrentRow(rowOf(QStringLiteral("Pequeno")));
  EXPECT_TRUE(dialog.transferButton()->isEnabled());

  // Through the screen: the player leaves the grid of his club.
  screen.playerTable()->selectRow(3);
  OnNextModal<TransferDialog>([](TransferDialog* shown) {
    shown->clubList()->setCurrentRow(shown->clubList()->row(
        shown->clubList()->findItems("Pequeno", Qt::MatchStartsWith).front()));
    shown->transferButton()->click();
  });
  screen.TransferPlayer();
  // The transferred player leaves Bra 1's grid, 18 to 17, and Pequeno's used slots grow to 19.
  EXPECT_EQ(screen.playerTable()->rowCount(), 17);
  EXPECT_EQ(editor::UsedSlots(screen.database().clubs[2]).size(), 19u);
}

TEST_F(EditorScreenFolder, CallUpPutsTheSelectedPlayerInHisNationalTeam) {
  EditorScreen& screen = *screen_;
  screen.playerTable()->selectRow(4);
  screen.CallUpPlayer();
  // The player from row 4 joins the Brasil national team, taking it from 18 players to 19.
  EXPECT_EQ(screen.database().nationalTeams[kBrasil]->numjogadores, 19);
  screen.nationalTeamsButton()->click();
  EXPECT_EQ(screen.selectedTeam(), (editor::TeamRef{editor::TeamKind::kNationalTeam, kBrasil}));
  EXPECT_EQ(screen.playerCountLabel()->text(), "Total: 19 jogadores");
}

TEST_F(EditorScreenFolder, ChosenCrestIsStoredAndAPictureThatCannotBeShownClearsIt) {
  EditorScreen& screen = *screen_;
  const std::filesystem::path crests = db_.dir() / "teams" / "escudos";
  std::filesystem::create_directories(crests);
  QPixmap picture(16, 16);
  picture.fill(Qt::red);
  picture.save(QString::fromStdString((crests / "bra1.png").string()));
  tornelio::testing::WriteBytes(crests / "quebrado.gif", "not a picture");
  for (const auto& [name, stored] :
       {std::pair{"bra1.png", "bra1"}, std::pair{"quebrado.gif", ""}}) {
    OnNextModal<CrestChooser>([name](CrestChooser* chooser) {
      chooser->pictureList()->setCurrentItem(
          chooser->pictureList()->findItems(name, Qt::MatchExactly).front());
      chooser->okButton()->click();
    });
    screen.crestButton()->click();
    EXPECT_EQ(screen.database().clubs[0].header.escudo.utf8(), stored);
  }
}

}  // namespace
}  // namespace tornelio::ui
