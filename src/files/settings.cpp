#include "files/settings.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "files/settings_colours.h"
#include "files/settings_ini.h"
#include "files/settings_options.h"

namespace tornelio {
namespace fs = std::filesystem;
namespace {

// The speed of any index outside the list ("Bem rápido").
constexpr int32 kOtherIndexSpeedMs = 600;

struct SpeedRule {
  std::string_view key;
  int32 GameState::*field;
  std::span<const int32> table;
  int32 whenMissing;
};

constexpr SpeedRule kSpeedRules[] = {
    {"opvelocidade", &GameState::opvelocidade, kMatchSpeedMs, 800},
    {"opnhvelocidade", &GameState::opnhvelocidade, kOtherGamesSpeedMs, 600},
};

// A yes/no option: set when the value is not 0, or, for `onlyOne`, when it
// is exactly 1.
struct FlagRule {
  std::string_view key;
  byte GameState::*field;
  bool onlyOne;
  bool whenMissing;
};

constexpr FlagRule kFlagRules[] = {
    {"opintervalo", &GameState::opintervalo, false, true},
    {"op_verpenalty", &GameState::op_verpenalty, true, false},
    {"opvertrocatecnicos", &GameState::opvertrocatecnicos, false, false},
    {"opsom", &GameState::opsom, false, true},
    {"opcontrato", &GameState::opcontrato, false, false},
    {"opcornalista", &GameState::opcornalista, true, false},
    {"opnegrito", &GameState::opnegrito, true, false},
    {"opescalacao", &GameState::opescalacao, false, false},
};

// A list index 0..highest; anything else gives 0, the first item, so that
// the lists of the options screen always have a valid selection.
struct IndexRule {
  std::string_view key;
  int32 GameState::*field;
  int32 highest;
};

constexpr IndexRule kIndexRules[] = {
    {"opsalvar", &GameState::opsalvar, 3}, {"opemails", &GameState::opemails, 3},
    {"opver41", &GameState::opver41, 1},   {"opver42", &GameState::opver42, 1},
    {"opver61", &GameState::opver61, 1},   {"opver62", &GameState::opver62, 1},
};

constexpr std::string_view kColourKeys[] = {"cor0", "cor1", "cor2", "cor3", "cor4"};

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

std::string ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes through a temporary file so that a failed write never leaves a
// half-written settings file behind.
void ReplaceFile(const fs::path& path, std::string_view text) {
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  fs::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) {
      fs::remove(temporary, ec);
      return;
    }
  }
  fs::rename(temporary, path, ec);
  if (ec) fs::remove(temporary, ec);
}

std::optional<std::string> Lookup(std::string_view text, std::string_view key) {
  return IniValue(text, kSettingsSection, key);
}

std::optional<int32> LookupInteger(std::string_view text, std::string_view key) {
  const std::optional<std::string> value = Lookup(text, key);
  return value ? ParseInteger(*value) : std::nullopt;
}

void SetSpeed(const SpeedRule& rule, std::optional<int32> index, GameState& gs) {
  int32 ms = rule.whenMissing;
  if (index) {
    const bool listed = *index >= 0 && *index < static_cast<int32>(rule.table.size());
    ms = listed ? rule.table[*index] : kOtherIndexSpeedMs;
  }
  gs.*rule.field = ms;
}

void SetFlag(const FlagRule& rule, std::optional<int32> value, GameState& gs) {
  bool set = rule.whenMissing;
  if (value) set = rule.onlyOne ? *value == 1 : *value != 0;
  gs.*rule.field = set ? 1 : 0;
}

void SetIndex(const IndexRule& rule, std::optional<int32> value, GameState& gs) {
  const bool valid = value && *value >= 0 && *value <= rule.highest;
  gs.*rule.field = valid ? *value : 0;
}

void LoadNumbers(std::string_view text, GameState& gs) {
  for (const SpeedRule& rule : kSpeedRules)
    SetSpeed(rule, LookupInteger(text, rule.key), gs);
  for (const FlagRule& rule : kFlagRules)
    SetFlag(rule, LookupInteger(text, rule.key), gs);
  for (const IndexRule& rule : kIndexRules)
    SetIndex(rule, LookupInteger(text, rule.key), gs);
}

// Sets the option of `key` when a rule of the table has that key.
template <class Rule, std::size_t N, class Set>
bool SetByKey(const Rule (&rules)[N], std::string_view key, std::optional<int32> value, Set set,
              GameState& gs) {
  for (const Rule& rule : rules) {
    if (rule.key != key) continue;
    set(rule, value, gs);
    return true;
  }
  return false;
}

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
  if (fs::exists(location_.file, ec)) return ReadWholeFile(location_.file);
  if (!location_.fallback.empty() && fs::exists(location_.fallback, ec)) {
    return ReadWholeFile(location_.fallback);
  }
  return {};
}

bool ApplySetting(std::string_view key, std::string_view text, GameState& gs) {
  const std::optional<int32> value = ParseInteger(text);
  return SetByKey(kSpeedRules, key, value, SetSpeed, gs) ||
         SetByKey(kFlagRules, key, value, SetFlag, gs) ||
         SetByKey(kIndexRules, key, value, SetIndex, gs) || SetColour(key, text, gs);
}

std::string SettingsFile::ReadSetting(std::string_view key) const {
  return Lookup(ReadText(), key).value_or(std::string(kSettingNotFound));
}

void SettingsFile::WriteSetting(std::string_view key, std::string_view text) const {
  if (!IsSafeToWrite(key, text)) return;
  ReplaceFile(location_.file, IniWithValue(ReadText(), kSettingsSection, key, text));
}

void LoadSettingsFromText(std::string_view text, GameState& gs) {
  LoadNumbers(text, gs);
  LoadColours(text, gs);
}

void SettingsFile::LoadSettings(GameState& gs) const {
  LoadSettingsFromText(ReadText(), gs);
}

}  // namespace tornelio
