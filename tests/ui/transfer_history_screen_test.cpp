// The transfer history through its widgets: the Rankings menu opens every
// player's moves and the selector narrows them to a club; the coach menu
// opens the hirings with their own columns and no selector.
#include "ui/transfer_history/transfer_history_screen.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>

#include "main_menu_entries.h"
#include "screens/screens_world.h"
#include "ui/game/main_screen.h"
#include "world/event_codes.h"

namespace tornelio::ui {
namespace {

class TransferHistoryScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_.PlayToResults(kEvLeague);
    World& w = game_.w();
    // Three transfers of players 1 to 3, each from club i to i + 1, priced 1000, 2000 and 3000;
    // club 0 appears only as the first seller, so filtering on it keeps fewer rows than the whole
    // list.
    for (int i = 0; i < 3; ++i) {
      Transfer t{};
      t.player = 1 + i;
      t.date = Today(w);
      t.from = i;
      t.to = i + 1;
      t.price = 1000 * (i + 1);
      w.transfers.push_back(t);
    }
    main_ = new MainScreen(w, screens::DetachedRunner(w), ".", SettingsLocation{});
    main_->LoadTurn();
    main_->show();
  }
  void TearDown() override {
    // CloseForGood plus processEvents ends the screen before the fixture's world is destroyed.
    main_->CloseForGood();
    QApplication::processEvents();
  }

  testing::ScreensWorld game_;
  MainScreen* main_ = nullptr;
};

TEST_F(TransferHistoryScreenTest, ThePlayersModeAndTheClubSelector) {
  QAction* entry = testing::ToolBarEntry(main_, QStringLiteral("Transferências de Jogadores"));
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->isEnabled());
  const World& w = game_.w();
  bool opened = false;
  testing::OnModal<TransferHistoryScreen>([&](TransferHistoryScreen* screen) {
    opened = true;
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Últimas transferências"));
    EXPECT_EQ(screen->subtitle()->text(), QStringLiteral("Jogadores - todos"));
    QTableWidget* table = screen->table();
    ASSERT_EQ(table->columnCount(), 5);
    EXPECT_EQ(table->horizontalHeaderItem(4)->text(), QStringLiteral("Valor"));
    EXPECT_EQ(table->rowCount(), static_cast<int>(w.transfers.size()));
    // Row 0 shows $3 000, the price of the last transfer pushed.
    EXPECT_EQ(table->item(0, 4)->text(), QStringLiteral("$3 000"));
    QComboBox* clubs = screen->clubSelector();
    EXPECT_TRUE(clubs->isVisibleTo(screen));
    EXPECT_EQ(clubs->itemText(0), QStringLiteral("Todos"));

    const QString name = QString::fromStdString(w.clubs[0].nome.utf8());
    // Choosing a club by its name must update both the subtitle and the model, whose rows match
    // the table's.
    clubs->setCurrentIndex(clubs->findText(name));
    EXPECT_EQ(screen->subtitle()->text(), QStringLiteral("Jogadores - ") + name);
    EXPECT_EQ(screen->model().Rows().size(), static_cast<std::size_t>(table->rowCount()));
    EXPECT_LT(table->rowCount(), static_cast<int>(w.transfers.size()));
    clubs->setCurrentIndex(0);
    EXPECT_EQ(screen->subtitle()->text(), QStringLiteral("Jogadores - todos"));
    screen->reject();
  });
  entry->trigger();
  EXPECT_TRUE(opened);
}

TEST_F(TransferHistoryScreenTest, TheCoachesMode) {
  QAction* entry = testing::ToolBarEntry(main_, QStringLiteral("Últimas contratações de técnicos"));
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->isEnabled());
  bool opened = false;
  testing::OnModal<TransferHistoryScreen>([&](TransferHistoryScreen* screen) {
    opened = true;
    EXPECT_EQ(screen->subtitle()->text(), QStringLiteral("Técnicos"));
    // In coaches mode the club selector is hidden and the table has three columns of its own.
    EXPECT_FALSE(screen->clubSelector()->isVisibleTo(screen));
    QTableWidget* table = screen->table();
    ASSERT_EQ(table->columnCount(), 3);
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QStringLiteral("Técnico"));
    EXPECT_EQ(table->horizontalHeaderItem(2)->text(), QStringLiteral("Clube em que foi admitido"));
    // One row for each entry in coachHires.
    EXPECT_EQ(table->rowCount(), static_cast<int>(game_.w().coachHires.size()));
    screen->reject();
  });
  entry->trigger();
  EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace tornelio::ui
