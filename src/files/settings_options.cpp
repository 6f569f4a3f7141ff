/*
 * Finds a kSettings entry by key and derives the index its options-screen control shows from the
 * setting's GameState field.
 */
#include "files/settings_options.h"

#include <algorithm>
#include <iterator>

namespace tornelio {

const Setting* FindSetting(std::string_view key) {
  const auto found = std::ranges::find(kSettings, key, &Setting::key);
  return found == std::end(kSettings) ? nullptr : &*found;
}

int SettingIndex(const Setting& setting, const GameState& gs) {
  switch (setting.kind) {
    case SettingKind::kSpeed:
      // Milliseconds map back through the table; 800 gives -1.
      return SpeedIndexOf(setting.speeds, gs.*setting.number);
    case SettingKind::kFlag:
      return gs.*setting.flag != 0 ? 1 : 0;
    case SettingKind::kIndex:
      return gs.*setting.number;
  }
  return -1;
}

}  // namespace tornelio
