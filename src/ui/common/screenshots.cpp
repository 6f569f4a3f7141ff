/*
 * Keeps a list of named screen builders and renders each screen to a PNG. RegisterScreenshot
 * appends to the list. RenderScreenshots builds each screen from the shared ScreenshotEnv, shows
 * it offscreen, saves its grab and deletes it, counting the screens that fail.
 */
#include "ui/common/screenshots.h"

#include <QApplication>
#include <QDir>
#include <QWidget>
#include <memory>
#include <vector>

namespace tornelio::ui {
namespace {

struct ScreenshotEntry {
  QString name;
  std::function<QWidget*(ScreenshotEnv&)> make;
};

std::vector<ScreenshotEntry>& Registry() {
  static std::vector<ScreenshotEntry> entries;
  return entries;
}

}  // namespace

void RegisterScreenshot(const QString& name, std::function<QWidget*(ScreenshotEnv&)> make) {
  Registry().push_back({name, std::move(make)});
}

QStringList RegisteredScreenshots() {
  QStringList names;
  for (const ScreenshotEntry& entry : Registry())
    names << entry.name;
  return names;
}

int RenderScreenshots(const QString& dir, ScreenshotEnv& env) {
  QDir().mkpath(dir);
  int failures = 0;
  for (const ScreenshotEntry& entry : Registry()) {
    // The widget is deleted at the end of each pass, whether or not its picture was saved.
    std::unique_ptr<QWidget> widget(entry.make(env));
    if (!widget) {
      ++failures;
      continue;
    }
    // The widget is shown so it lays out and paints, but it never appears on the screen.
    widget->setAttribute(Qt::WA_DontShowOnScreen);
    widget->show();
    // Let layouts settle and pending timers of the screen start.
    for (int i = 0; i < 3; ++i)
      QApplication::processEvents();
    const QString file = QDir(dir).filePath(entry.name + QStringLiteral(".png"));
    if (!widget->grab().save(file)) ++failures;
    widget->close();
  }
  return failures;
}

}  // namespace tornelio::ui
