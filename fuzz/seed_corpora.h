#pragma once
// The seed corpora of the fuzz targets, written with the game's own writers:
// one folder per target under a root folder.

#include <filesystem>
#include <string_view>

namespace tornelio::fuzz {

inline constexpr std::string_view kSavedGameCorpus = "saved_game";
inline constexpr std::string_view kTeamFileCorpus = "team_file";
inline constexpr std::string_view kSettingsCorpus = "settings";
inline constexpr std::string_view kTeamFolderCorpus = "team_folder";

// Writes the four folders under `root`; false when a file cannot be written.
bool WriteSeedCorpora(const std::filesystem::path& root);

}  // namespace tornelio::fuzz
