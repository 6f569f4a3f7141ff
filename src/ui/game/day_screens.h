#pragma once
// The screens of the day flow that the game window opens. Each opens as a
// top-level window that deletes itself when closed and calls `done` once,
// when the player leaves it the way that moves the game on.
#include <QWidget>
#include <filesystem>
#include <functional>

#include "flow/game_session.h"
#include "screens/common/command_runner.h"
#include "world/world.h"

namespace tornelio::ui {

using ScreenDone = std::function<void()>;

// "Escalar Time": the lineup of `club` (the club whose turn it is: the
// human club, or on a tournament day the national team), changed through
// `run`; `done` after "Jogar >>" committed a valid lineup (the caller then
// ends the turn).
QWidget* OpenLineupScreen(const World& w, int club, screens::CommandRunner run,
                          const std::filesystem::path& dataDir, QWidget* parent, ScreenDone done);

// The day just played; `done` on "Continuar >>".
QWidget* OpenRoundResults(const World& w, const std::filesystem::path& dataDir, QWidget* parent,
                          ScreenDone done);

// The finished season; `done` on "Continuar >>" or Enter.
QWidget* OpenSeasonSummary(const World& w, const SeasonSummary& summary,
                           const std::filesystem::path& dataDir, QWidget* parent, ScreenDone done);

}  // namespace tornelio::ui
