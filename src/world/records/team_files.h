#pragma once
// Working copies of the team files, held while a new game is being built.

#include <filesystem>

#include "data/team_file.h"

namespace tornelio {

// A club file found in the data folder, as the extra-club selection sorts
// and filters them.
struct TeamFileIndexEntry {
  ClubHeader header;
  std::filesystem::path file;
};

}  // namespace tornelio
