#pragma once
// The notices of the game session, each shown once on top of the screen
// that follows them. One function per kind, so that each kind's own screen
// replaces its message box here.

#include <QWidget>
#include <filesystem>

#include "flow/game_session.h"
#include "world/world.h"

namespace tornelio::ui {

// Shows `notice` modally over `parent`; the automatic save saves the game
// (asking a name the first time).
void ShowNotice(const SessionNotice& notice, World& w, const std::filesystem::path& dataDir,
                QWidget* parent);

}  // namespace tornelio::ui
