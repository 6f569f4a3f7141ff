#pragma once
// A registry of every screen, so they can all be rendered to PNG files
// offscreen for review ("--screenshots DIR").

#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>

#include "world/world.h"

class QWidget;

namespace tornelio::ui {

struct ScreenshotEnv {
  std::filesystem::path dataDir;
  World* world = nullptr;
};

// `make` builds the screen (without showing it) filled from `env`; the
// renderer shows it offscreen, grabs it and deletes it. Screens that need a
// world get one in `env.world`.
void RegisterScreenshot(const QString& name, std::function<QWidget*(ScreenshotEnv&)> make);

// The registered names, in registration order.
QStringList RegisteredScreenshots();

// Renders every registered screen to DIR/<name>.png; returns the number of
// screens that could not be built or written.
int RenderScreenshots(const QString& dir, ScreenshotEnv& env);

}  // namespace tornelio::ui
