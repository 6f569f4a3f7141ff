/*
 * Builds the list of named screenshots. Each RegisterScreenshot call pairs a name with a factory
 * that takes the ScreenshotEnv and returns a new widget, and the Add…Screenshots calls register
 * the remaining screens group by group. Screens that would write files, namely the load list,
 * options and colours, get a QTemporaryDir wrapped in a ScratchFolder. That folder is parented to
 * the screen, so it and its contents are removed when the screen is destroyed. The generated World
 * and the data folder both come from the env.
 */
#include "ui/screenshots.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTemporaryDir>
#include <fstream>

#include "files/saved_game.h"
#include "files/saved_game_files.h"
#include "ui/brackets/bracket_screenshots.h"
#include "ui/career/career_screenshots.h"
#include "ui/club_ranking/club_ranking_screenshots.h"
#include "ui/coach_ranking/coach_ranking_screenshots.h"
#include "ui/common/message_box.h"
#include "ui/common/screenshots.h"
#include "ui/common/utf8_text.h"
#include "ui/day/day_screenshots.h"
#include "ui/editor/editor_screenshots.h"
#include "ui/finances/finance_screenshots.h"
#include "ui/friendlies/friendlies_screenshots.h"
#include "ui/game/game_screenshots.h"
#include "ui/history/history_screenshots.h"
#include "ui/mailbox/mailbox_screenshots.h"
#include "ui/match/in_match_screenshots.h"
#include "ui/match/match_day_screenshots.h"
#include "ui/match/penalty_screenshots.h"
#include "ui/menu/main_menu.h"
#include "ui/menu/menu_entry.h"
#include "ui/national_team/nt_screenshots.h"
#include "ui/new_game/new_game_flow.h"
#include "ui/options/colours_screen.h"
#include "ui/options/options_screen.h"
#include "ui/rounds/round_screenshots.h"
#include "ui/saved_games/load_screen.h"
#include "ui/saved_games/save_as_screen.h"
#include "ui/selling/squad_screenshots.h"
#include "ui/stadium/stadium_screenshots.h"
#include "ui/tables/table_screenshots.h"
#include "ui/transfer_history/transfer_history_screenshots.h"

namespace tornelio::ui {
namespace {

// A scratch folder that lives as long as the screen showing it, so the
// screenshots never touch the player's saves or settings.
class ScratchFolder : public QObject {
 public:
  // The owner may be null; WithScratch creates it unowned and gives it a parent once the screen
  // exists.
  explicit ScratchFolder(QObject* owner) : QObject(owner) {}
  std::filesystem::path path() const { return dir_.path().toStdString(); }

 private:
  // Created on construction and removed with its contents when the object is destroyed.
  QTemporaryDir dir_;
};

// The folder must exist before make runs, because make builds the screen in that path; setParent
// afterwards ties the folder's lifetime to the screen's.
template <typename Screen, typename Make>
Screen* WithScratch(Make make) {
  auto* scratch = new ScratchFolder(nullptr);
  Screen* screen = make(scratch->path());
  scratch->setParent(screen);
  return screen;
}

// Puts tornelio.ini inside the scratch folder, so the options and colours screens write there and
// not to the player's settings.
SettingsFile ScratchSettings(const std::filesystem::path& folder) {
  return SettingsFile(SettingsLocation{folder / "tornelio.ini", {}});
}

// Two saves of the generated game and a damaged file, a good one selected.
LoadScreen* MakeLoadScreen(ScreenshotEnv& env) {
  return WithScratch<LoadScreen>([&env](const std::filesystem::path& dir) {
    // The saves folder is created first because the three files below are written straight into
    // it.
    std::filesystem::create_directories(SaveFolder(dir));
    SaveGameToFile(*env.world, SaveFolder(dir) / "campeonato.s11");
    SaveGameToFile(*env.world, SaveFolder(dir) / "segunda temporada.s11");
    // A file holding a single "x", which is not a save, so the list shows a damaged entry.
    std::ofstream(SaveFolder(dir) / "danificado.s11") << "x";
    auto* screen = new LoadScreen(dir);
    // Selects by the exact listed text; if no item carries that text, the list keeps its own
    // selection.
    const auto shown =
        screen->fileList()->findItems(QStringLiteral("campeonato.s11"), Qt::MatchExactly);
    if (!shown.isEmpty()) screen->fileList()->setCurrentItem(shown.front());
    return screen;
  });
}

}  // namespace

void RegisterAllScreenshots() {
  RegisterScreenshot(QStringLiteral("menu"),
                     [](ScreenshotEnv& env) { return new MainMenu(env.dataDir); });
  // The highlighted picture an entry shows under the mouse.
  RegisterScreenshot(QStringLiteral("menu_destaque"), [](ScreenshotEnv& env) {
    auto* menu = new MainMenu(env.dataDir);
    // Held down so the entry draws its highlighted picture without the mouse over it.
    menu->loadGameEntry()->setDown(true);
    return menu;
  });
  AddNewGameScreenshots();
  AddGameScreenshots();
  RegisterScreenshot(QStringLiteral("carregar_jogo"), MakeLoadScreen);
  RegisterScreenshot(QStringLiteral("salvar_jogo"), [](ScreenshotEnv& env) {
    // Built directly rather than through AskSaveName, with a name already typed in.
    auto* screen = new SaveAsScreen(env.dataDir);
    screen->nameBox()->setText(QStringLiteral("minha carreira"));
    return screen;
  });
  RegisterScreenshot(QStringLiteral("confirmacao"), [](ScreenshotEnv&) {
    // Has no parent, so it stands alone for the shot, and it uses the overwrite question's own
    // texts.
    return NewQuestionBox(nullptr, FromUtf8(kOverwriteQuestion), FromUtf8(kOverwriteTitle));
  });
  RegisterScreenshot(QStringLiteral("opcoes"), [](ScreenshotEnv& env) {
    return WithScratch<OptionsScreen>([&env](const std::filesystem::path& dir) {
      // Only the settings are redirected to the scratch folder; env.dataDir is passed unchanged.
      return new OptionsScreen(*env.world, screens::DetachedRunner(*env.world),
                               ScratchSettings(dir), env.dataDir);
    });
  });
  RegisterScreenshot(QStringLiteral("cores"), [](ScreenshotEnv& env) {
    return WithScratch<ColoursScreen>([&env](const std::filesystem::path& dir) {
      return new ColoursScreen(*env.world, ScratchSettings(dir));
    });
  });
  AddDayScreenshots();
  AddMatchDayScreenshots();
  AddRoundScreenshots();
  AddInMatchScreenshots();
  AddPenaltyScreenshots();
  AddTableScreenshots();
  AddHistoryScreenshots();
  AddCareerScreenshots();
  AddNtScreenshots();
  AddEditorScreenshots();
  AddCoachRankingScreenshots();
  AddClubRankingScreenshots();
  AddBracketScreenshots();
  AddFinanceScreenshots();
  AddStadiumScreenshots();
  AddMailboxScreenshots();
  AddFriendliesScreenshots();
  AddTransferHistoryScreenshots();
  AddSquadScreenshots();
}

}  // namespace tornelio::ui
