// The national-team screens through their widgets: the invitation answers
// the chosen team, the call-up search adds players within the limits and
// refuses a squad that cannot play, and the team's screen shows its next
// game and opens the tournament table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "common_modal_helpers.h"
#include "screens/common/command_runner.h"
#include "setup/nt_test_game.h"
#include "ui/game/squad_table.h"
#include "ui/national_team/call_up_screen.h"
#include "ui/national_team/nt_invitation_screen.h"
#include "ui/national_team/nt_screen.h"
#include "ui/national_team/tournament_table_screen.h"
#include "ui/tables/standings_table.h"
#include "world/event_codes.h"
#include "world/player_tables.h"

namespace tornelio::ui {
namespace {

using testing::NtGame;

// Team ids taken from two groups. Row 1 of the list answers `candidates[1]`, so the list follows
// the vector's order. The click is queued because Choose blocks.
TEST(NtInvitationScreen, AnswersTheTeamChosenInTheList) {
  NtGame game;
  const std::vector<int> candidates = {game.groups[0][1], game.groups[1][0], game.groups[1][2]};
  NtInvitationScreen screen(game.w(), candidates, game.db.dir());
  ASSERT_EQ(screen.teamList()->count(), 3);
  screen.teamList()->setCurrentRow(1);
  QTimer::singleShot(0, screen.okButton(), &QPushButton::click);
  EXPECT_EQ(screen.Choose(), candidates[1]);
}

TEST(CallUpScreen, SearchesAddsAndConfirmsOnlyASquadThatCanPlay) {
  NtGame game;
  CallUpScreen screen(game.w(), game.brasil());
  // Index 0 of the box means any position, so each position sits one index further on.
  screen.positionBox()->setCurrentIndex(1 + kGoleiro);
  screen.searchButton()->click();
  ASSERT_GT(screen.foundTable()->rowCount(), 0);
  EXPECT_TRUE(screen.statusLabel()->text().endsWith(QStringLiteral("jogadores encontrados")));
  screen.foundTable()->selectRow(0);
  screen.addButton()->click();
  EXPECT_EQ(screen.chosenTable()->rowCount(), 1);

  // A squad of one player is refused with the message from `kTooFewMessage`, and the screen is not
  // accepted.
  const auto refusal = testing::AnswerNextModal(QStringLiteral("OK"));
  screen.continueButton()->click();
  EXPECT_EQ(refusal->text.toStdString(), screens::CallUpModel::kTooFewMessage);
  EXPECT_NE(screen.result(), QDialog::Accepted);

  screen.positionBox()->setCurrentIndex(0);  // any position
  screen.searchButton()->click();
  // Adds players until 15 are chosen or the found rows run out. Removing one then leaves 14, a
  // squad that Choose returns in full.
  for (int r = 0; r < screen.foundTable()->rowCount() && screen.chosenTable()->rowCount() < 15;
       ++r) {
    screen.foundTable()->selectRow(r);
    screen.addButton()->click();
  }
  screen.chosenTable()->selectRow(0);
  screen.removeButton()->click();
  EXPECT_EQ(screen.chosenTable()->rowCount(), 14);
  QTimer::singleShot(0, screen.continueButton(), &QPushButton::click);
  EXPECT_EQ(screen.Choose().size(), 14u);
}

TEST(NtScreen, ShowsTheNextGameAndOpensTheTournamentTable) {
  NtGame game;
  World& w = game.w();
  // In the Euro phase, the screen's title is "Eurocopa".
  w.gs.phase = kEvEuro;
  NtScreen screen(w, game.brasil(), screens::DetachedRunner(w), game.db.dir(),
                  {game.db.settingsFile(), {}});
  EXPECT_EQ(screen.windowTitle(), QStringLiteral("Eurocopa"));
  EXPECT_GT(screen.squadTable()->rowCount(), 10);

  int groupTables = 0;
  // After 10 ms, reads how many group tables the open tournament screen holds, then accepts it so
  // the click returns. If the table screen is not open by then, the count stays 0.
  QTimer::singleShot(10, [&groupTables] {
    if (auto* table = qobject_cast<TournamentTableScreen*>(QApplication::activeModalWidget())) {
      groupTables = static_cast<int>(table->groupTables().size());
      table->accept();
    }
  });
  screen.tableButton()->click();
  EXPECT_EQ(groupTables, 2);
}

}  // namespace
}  // namespace tornelio::ui
