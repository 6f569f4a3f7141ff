#pragma once
// The database the generator writes, generated once per test program into
// a temporary folder and read with the game's own team-file readers.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "files/team_file.h"

namespace tornelio::testing {

struct ClubEntry {
  std::filesystem::path file;
  ClubFile club;
};

struct GeneratedDatabase {
  std::filesystem::path root;
  std::vector<ClubEntry> clubs;                   // every ".t11" that could be read
  int unreadableClubFiles = 0;                    // ".t11" files the reader refused
  std::map<int, NationalTeamFile> nationalTeams;  // by the file's country code
  int unreadableNationalTeamFiles = 0;

  // Clubs the game counts for a country: valid and version 11.
  std::vector<const ClubEntry*> ValidClubsOf(int country) const;
  std::map<int, int> ValidClubCounts() const;
};

// Generated with seed kDatabaseSeed on first use.
inline constexpr std::uint64_t kDatabaseSeed = 7;
const GeneratedDatabase& Database();

// Runs the generator binary with the given arguments; returns its exit code.
int RunGenerator(const std::string& arguments);

// A folder under the program's temporary folder, removed when the program
// ends.
std::filesystem::path ScratchFolder(const std::string& name);

}  // namespace tornelio::testing
