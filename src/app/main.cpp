/*
 * Starts the game's Qt application: it prepares high-DPI handling, applies the game style, reads
 * the command line, and loads the background and sounds from the working directory. It then does
 * one of two things. With --screenshots it renders every screen from a generated game and exits
 * with a status. Otherwise it shows the main menu and runs the event loop, and --screenshot makes
 * the loop save that window and quit. The --threads value is handed on before any game is built.
 */
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>
#include <filesystem>

#include "app/screenshot_world.h"
#include "matchday/match_threads.h"
#include "ui/common/background.h"
#include "ui/common/screenshots.h"
#include "ui/common/sounds.h"
#include "ui/common/style.h"
#include "ui/menu/main_menu.h"
#include "ui/screenshots.h"

namespace {

using tornelio::ui::ScreenshotEnv;

// Saves a picture of the window and quits, so the screens can be reviewed
// without a display (QT_QPA_PLATFORM=offscreen).
void ScheduleScreenshot(QWidget& window, const QString& file) {
  // The timer only fires once app.exec() runs, 300 ms after that, so the window has been shown
  // before grab() is called; capturing the window by reference holds because the menu lives until
  // main returns.
  QTimer::singleShot(300, &window, [&window, file] {
    window.grab().save(file);
    QApplication::quit();
  });
}

// Renders every screen, filled from a generated game, into `dir`.
int RenderAllScreens(const std::filesystem::path& dataDir, const QString& dir) {
  // A folder with no playable league gives no world, and its message is printed before returning
  // 1.
  tornelio::NewGameResult game = tornelio::BuildScreenshotWorld(dataDir);
  if (!game.world) {
    std::fprintf(stderr, "%s\n", game.error.c_str());
    return 1;
  }
  ScreenshotEnv env{dataDir, game.world.get()};
  tornelio::ui::RegisterAllScreenshots();
  // The screens that could not be saved are counted, and any count above zero makes the exit
  // status 1.
  const int failures = tornelio::ui::RenderScreenshots(dir, env);
  if (failures > 0) std::fprintf(stderr, "%d telas não puderam ser salvas\n", failures);
  return failures > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Called before the QApplication is constructed, since Qt's high-DPI settings must be made
  // before the application object exists.
  tornelio::ui::PrepareHighDpi();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tornelio 2011"));
  tornelio::ui::ApplyGameStyle(app);

  QCommandLineParser parser;
  parser.addHelpOption();
  const QCommandLineOption screenshot("screenshot", "Salva a janela em ARQUIVO e sai.", "ARQUIVO");
  const QCommandLineOption screenshots("screenshots", "Salva cada tela em PASTA e sai.", "PASTA");
  const QCommandLineOption threads(
      "threads", "Linhas de execução que jogam as partidas de cada dia (padrão: uma por núcleo).",
      "N");
  parser.addOption(screenshot);
  parser.addOption(screenshots);
  parser.addOption(threads);
  parser.process(app);
  // QString::toInt gives 0 for a value that is not a number, and that 0 is what reaches
  // SetMatchThreads.
  if (parser.isSet(threads)) tornelio::SetMatchThreads(parser.value(threads).toInt());

  // The game runs with its data folder as working directory.
  const std::filesystem::path dataDir = std::filesystem::current_path();
  tornelio::ui::LoadBackground(QString::fromStdString(dataDir.string()));
  tornelio::ui::RegisterSounds(QString::fromStdString(dataDir.string()));

  // Returns before the menu is built and without entering the event loop.
  if (parser.isSet(screenshots)) return RenderAllScreens(dataDir, parser.value(screenshots));

  tornelio::ui::MainMenu menu(dataDir);
  tornelio::ui::CentreOnScreen(menu);
  menu.show();
  // Scheduled after show(), so the grab sees the menu that is already on screen.
  if (parser.isSet(screenshot)) ScheduleScreenshot(menu, parser.value(screenshot));
  return app.exec();
}
