#pragma once
// The new game the folder target starts from a team folder, and the seed
// corpora's small game too: Brasil with its cup, one coach at the seed
// club "Semente 19".

#include <cstdint>
#include <filesystem>

#include "setup/new_game.h"

namespace tornelio::fuzz {

NewGameOptions FolderGameOptions(const std::filesystem::path& root, std::uint64_t seed);

}  // namespace tornelio::fuzz
