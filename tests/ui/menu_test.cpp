/*
 * Checks the main menu's fixed size, title and entry labels, and that its load and editor entries
 * open modal screens with the expected titles while the menu stays up. It also checks which
 * available display sizes ScreenTooSmall flags.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common_modal_helpers.h"
#include "ui/menu/main_menu.h"
#include "ui/menu/menu_entry.h"
#include "ui/menu/screen_fit_warning.h"

namespace tornelio::ui {
namespace {

TEST(MainMenuTest, FixedSizeAndTitle) {
  MainMenu menu(".");
  EXPECT_EQ(menu.size(), QSize(527, 306));
  EXPECT_EQ(menu.minimumSize(), menu.maximumSize());
  EXPECT_EQ(menu.windowTitle(), "Tornelio 2011");
  EXPECT_EQ(menu.newGameEntry()->text(), "Novo Jogo");
  EXPECT_EQ(menu.loadGameEntry()->text(), "Carregar Jogo");
  EXPECT_EQ(menu.editorEntry()->text(), "Editor Equipes");
}

TEST(MainMenuTest, EntriesOpenTheirScreensModally) {
  QTemporaryDir dir;
  MainMenu menu(dir.path().toStdString());
  menu.show();
  for (const auto& [entry, title] : {std::pair{menu.loadGameEntry(), "Carregar jogo"},
                                     std::pair{menu.editorEntry(), "Editor Equipes"}}) {
    // Armed before each click, because the click blocks in the opened screen. Answering with empty
    // text closes that screen.
    const auto seen = tornelio::testing::AnswerNextModal("");
    entry->click();
    EXPECT_EQ(seen->title, title);
  }
  // Cancelling the load screen leaves the menu up.
  EXPECT_TRUE(menu.isVisible());
}

struct FitCase {
  QSize available;
  bool tooSmall;
};

// 800x600 does not warn, while 799 pixels of width or 560 of height does.
TEST(ScreenFitTest, OnlyDisplaysSmallerThanTheLargestScreensWarn) {
  for (const FitCase& c : {FitCase{{800, 600}, false}, FitCase{{1920, 1080}, false},
                           FitCase{{799, 1080}, true}, FitCase{{1024, 560}, true}}) {
    EXPECT_EQ(ScreenTooSmall(c.available), c.tooSmall)
        << c.available.width() << "x" << c.available.height();
  }
}

}  // namespace
}  // namespace tornelio::ui
