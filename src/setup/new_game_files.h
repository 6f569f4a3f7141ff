#pragma once
// The club files a new game is built from. Whoever builds the game keeps
// them beside its world, from the scan of the data folder to the end of the
// database loading; the finished world needs none of them.

#include <filesystem>
#include <vector>

#include "files/team_file.h"

namespace tornelio {

struct NewGameFiles {
  // Every usable-size club file of "teams/", header k read from file k, in
  // ascending file-name order (a fixed order, so the same folder always
  // gives the same game).
  std::vector<ClubHeader> scannedHeaders;
  std::vector<std::filesystem::path> scannedPaths;

  // The file of each league and extra club, entry i for club i, and the
  // squad the database loading reads from it.
  std::vector<TeamFileIndexEntry> clubFiles;
  std::vector<ClubSquad> clubSquads;
};

}  // namespace tornelio
