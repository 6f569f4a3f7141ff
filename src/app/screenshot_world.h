#pragma once
// A small generated game for the screenshots command.

#include <filesystem>

#include "setup/new_game.h"

namespace tornelio {

// A new game of one country (Brasil when offered) with one human coach, read
// from `dataDir`; without a world when the folder holds no playable league.
NewGameResult BuildScreenshotWorld(const std::filesystem::path& dataDir);

}  // namespace tornelio
