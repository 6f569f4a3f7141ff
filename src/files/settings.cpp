#include "files/settings.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <system_error>

#include "files/settings_colours.h"
#include "files/settings_ini.h"
#include "files/settings_options.h"
#include "files/whole_file.h"

namespace tornelio {
namespace fs = std::filesystem;
namespace {

// The speed of any index outside the list ("Bem rápido").
constexpr int32 kOtherIndexSpeedMs = 600;

// A decimal integer with an optional sign; nullopt for any other text.
std::optional<int32> ParseInteger(std::string_view text) {
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  if (text.empty() || (plus && text.front() == '-')) return std::nullopt;
  int32 value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The file's text; an unreadable file reads as an empty one.
std::string FileText(const fs::path& path) {
  return ReadWholeFile(path).value_or(std::string());
}

// Writes through a temporary file so that a failed write never leaves a
// half-written settings file behind.
bool WriteText(const fs::path& path, std::string_view text) {
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  return ReplaceFileContents(path, text);
}

std::optional<std::string> Lookup(std::string_view text, std::string_view key) {
  return IniValue(text, kSettingsSection, key);
}

std::optional<int32> LookupInteger(std::string_view text, std::string_view key) {
  const std::optional<std::string> value = Lookup(text, key);
  return value ? ParseInteger(*value) : std::nullopt;
}

// The field's value from the setting's number (nullopt when the text is
// missing or unreadable).
int32 ReadValue(const Setting& setting, std::optional<int32> value) {
  switch (setting.kind) {
    case SettingKind::kSpeed: {
      if (!value) return setting.whenMissing;
      const bool listed = *value >= 0 && *value < static_cast<int32>(setting.speeds.size());
      return listed ? setting.speeds[*value] : kOtherIndexSpeedMs;
    }
    case SettingKind::kFlag:
      if (!value) return setting.whenMissing;
      return (setting.onlyOne ? *value == 1 : *value != 0) ? 1 : 0;
    case SettingKind::kIndex:
      return value && *value >= 0 && *value <= setting.highest ? *value : 0;
  }
  return 0;
}

void StoreOption(const Setting& setting, std::optional<int32> value, GameState& gs) {
  const int32 stored = ReadValue(setting, value);
  if (setting.kind == SettingKind::kFlag) {
    gs.*setting.flag = static_cast<byte>(stored);
  } else {
    gs.*setting.number = stored;
  }
}

void LoadOptions(std::string_view text, GameState& gs) {
  for (const Setting& setting : kSettings)
    StoreOption(setting, LookupInteger(text, setting.key), gs);
}

// One colour by its key; false for another key or an unreadable colour.
bool SetColour(std::string_view key, std::string_view text, GameState& gs) {
  for (std::size_t i = 0; i < std::size(kColourKeys); ++i) {
    if (kColourKeys[i] != key) continue;
    const std::optional<int32> colour = ParseColourText(text);
    if (colour) gs.cor[i] = *colour;
    return colour.has_value();
  }
  return false;
}

// If any of the five colours cannot be read, all five become red.
void LoadColours(std::string_view text, GameState& gs) {
  int32 colours[std::size(kColourKeys)];
  for (std::size_t i = 0; i < std::size(kColourKeys); ++i) {
    const std::optional<std::string> value = Lookup(text, kColourKeys[i]);
    const std::optional<int32> colour = value ? ParseColourText(*value) : std::nullopt;
    if (!colour) {
      std::fill(std::begin(gs.cor), std::end(gs.cor), kColourRed);
      return;
    }
    colours[i] = *colour;
  }
  std::copy(std::begin(colours), std::end(colours), std::begin(gs.cor));
}

// A line break, or a key that would read as a section, a comment or part
// of a value, would damage the file.
bool IsSafeToWrite(std::string_view key, std::string_view text) {
  return !key.empty() && key.find_first_of("=[];#\r\n") == key.npos &&
         text.find_first_of("\r\n") == text.npos;
}

}  // namespace

ConfigEnvironment ConfigEnvironment::FromProcess() {
  const auto get = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value ? value : "");
  };
  return {get("XDG_CONFIG_HOME"), get("HOME")};
}

SettingsLocation LocateSettings(const fs::path& programDir, bool programDirWritable,
                                const ConfigEnvironment& env) {
  const fs::path programFile = programDir / kSettingsFileName;
  if (programDirWritable) return {programFile, {}};

  // A relative $XDG_CONFIG_HOME is invalid and ignored.
  fs::path configDir;
  if (!env.xdgConfigHome.empty() && fs::path(env.xdgConfigHome).is_absolute()) {
    configDir = fs::path(env.xdgConfigHome) / "tornelio";
  } else if (!env.home.empty()) {
    configDir = fs::path(env.home) / ".config" / "tornelio";
  } else {
    return {programFile, {}};
  }
  return {configDir / kSettingsFileName, programFile};
}

bool CanWriteSettingsIn(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return false;
  const fs::path file = folder / kSettingsFileName;
  const bool existed = fs::exists(file, ec);
  // Opening for appending neither changes an existing file nor its time.
  const bool writable = std::ofstream(file, std::ios::binary | std::ios::app).is_open();
  if (writable && !existed) fs::remove(file, ec);
  return writable;
}

SettingsFile SettingsFile::ForProgram(const fs::path& programDir) {
  return SettingsFile(
      LocateSettings(programDir, CanWriteSettingsIn(programDir), ConfigEnvironment::FromProcess()));
}

std::string SettingsFile::ReadText() const {
  std::error_code ec;
  if (fs::exists(location_.file, ec)) return FileText(location_.file);
  if (!location_.fallback.empty() && fs::exists(location_.fallback, ec)) {
    return FileText(location_.fallback);
  }
  return {};
}

bool ApplySetting(std::string_view key, std::string_view text, GameState& gs) {
  for (const Setting& setting : kSettings) {
    if (setting.key != key) continue;
    StoreOption(setting, ParseInteger(text), gs);
    return true;
  }
  return SetColour(key, text, gs);
}

std::string SettingsFile::ReadSetting(std::string_view key) const {
  return Lookup(ReadText(), key).value_or(std::string(kSettingNotFound));
}

bool SettingsFile::WriteSetting(std::string_view key, std::string_view text) const {
  if (!IsSafeToWrite(key, text)) return false;
  return WriteText(location_.file, IniWithValue(ReadText(), kSettingsSection, key, text));
}

void LoadSettingsFromText(std::string_view text, GameState& gs) {
  LoadOptions(text, gs);
  LoadColours(text, gs);
}

void SettingsFile::LoadSettings(GameState& gs) const {
  LoadSettingsFromText(ReadText(), gs);
}

}  // namespace tornelio
