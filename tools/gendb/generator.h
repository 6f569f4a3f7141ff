#pragma once
// Generates the whole default database into a data folder.

#include <cstdint>
#include <filesystem>
#include <map>

namespace tornelio::gendb {

struct GenerationSummary {
  std::map<int, int> clubsPerCountry;  // country code → clubs
  int nationalTeams = 0;
};

// Same seed, same bytes. Throws std::runtime_error (or a filesystem error)
// when a file cannot be written.
GenerationSummary GenerateDatabase(const std::filesystem::path& dataFolder, std::uint64_t seed);

}  // namespace tornelio::gendb
