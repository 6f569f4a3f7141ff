#include <QApplication>
#include <QCommandLineParser>
#include <QMainWindow>
#include <QTimer>

namespace {

// Saves a picture of the window and quits, so the screens can be reviewed
// without a display (QT_QPA_PLATFORM=offscreen).
void ScheduleScreenshot(QWidget& window, const QString& file) {
  QTimer::singleShot(300, &window, [&window, file] {
    window.grab().save(file);
    QApplication::quit();
  });
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tornelio");

  QCommandLineParser parser;
  parser.addHelpOption();
  const QCommandLineOption screenshot("screenshot", "Salva a janela em ARQUIVO e sai.", "ARQUIVO");
  parser.addOption(screenshot);
  parser.process(app);

  QMainWindow window;
  window.setWindowTitle("Tornelio 2011");
  window.resize(527, 306);
  window.show();
  if (parser.isSet(screenshot)) ScheduleScreenshot(window, parser.value(screenshot));
  return app.exec();
}
