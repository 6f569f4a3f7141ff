#pragma once
// Reading and changing one key of an INI text, keeping every other line
// (other sections, other keys, comments, blank lines) as it stands.
// Section and key names compare without regard to ASCII case; spaces around
// names and values, CRLF line ends and comment lines (";" or "#") are
// tolerated.

#include <optional>
#include <string>
#include <string_view>

namespace tornelio {

// Names of sections, keys and colours compare this way.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// The value of the first `key` of the first `section`, trimmed; nullopt
// when absent.
std::optional<std::string> IniValue(std::string_view text, std::string_view section,
                                    std::string_view key);

// `text` with `key` of `section` set to `value`: the key's line is replaced,
// or a line is added at the end of the section, or the section is appended.
// New lines use the text's own line end.
std::string IniWithValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value);

}  // namespace tornelio
