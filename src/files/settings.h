#pragma once
// The settings file "tornelio.ini", section "opcoes": one text value per
// key. A new game reads it into the option fields of GameState; the options
// screens write each change back at once, key by key.

#include <filesystem>
#include <string>
#include <string_view>

#include "world/records/game_state.h"

namespace tornelio {

inline constexpr std::string_view kSettingsFileName = "tornelio.ini";
inline constexpr std::string_view kSettingsSection = "opcoes";
inline constexpr std::string_view kSettingNotFound = "nofound";

// The environment variables that name the user's configuration folder.
struct ConfigEnvironment {
  std::string xdgConfigHome;  // $XDG_CONFIG_HOME, empty when unset
  std::string home;           // $HOME, empty when unset

  static ConfigEnvironment FromProcess();
};

// Where the settings live: written to `file`, read from `file` when it
// exists and otherwise from `fallback` (when not empty).
struct SettingsLocation {
  std::filesystem::path file;
  std::filesystem::path fallback;
};

// The settings file belongs in the program's folder. When that folder is not
// writable it is kept in the user's configuration folder
// ($XDG_CONFIG_HOME/tornelio, else ~/.config/tornelio), and the program
// folder's file, if any, is read until the first change is written there.
SettingsLocation LocateSettings(const std::filesystem::path& programDir, bool programDirWritable,
                                const ConfigEnvironment& env);

// True when the settings file in `folder` can be created or changed.
bool CanWriteSettingsIn(const std::filesystem::path& folder);

// Reads every option of a settings file's text into `gs`; missing or
// unreadable values get their defaults. Nothing else in `gs` changes.
void LoadSettingsFromText(std::string_view text, GameState& gs);

// One option changed during a game, `text` as the settings file holds it:
// the same rule as when the whole file is read. False (and `gs` unchanged)
// for an unknown key or an unreadable colour.
bool ApplySetting(std::string_view key, std::string_view text, GameState& gs);

class SettingsFile {
 public:
  explicit SettingsFile(SettingsLocation location) : location_(std::move(location)) {}

  // The settings of the program installed in `programDir`.
  static SettingsFile ForProgram(const std::filesystem::path& programDir);

  const SettingsLocation& location() const { return location_; }

  // The text of `key`, or "nofound" when the file or the key is absent.
  std::string ReadSetting(std::string_view key) const;

  // Sets one key, keeping the rest of the file; false when the file could
  // not be written (the old one stays as it was). The game ignores it.
  bool WriteSetting(std::string_view key, std::string_view text) const;

  // Reads every option into `gs`; missing or unreadable values get their
  // defaults.
  void LoadSettings(GameState& gs) const;

 private:
  std::string ReadText() const;

  SettingsLocation location_;
};

}  // namespace tornelio
