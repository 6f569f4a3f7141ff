#pragma once
// Colour texts of the settings file: a standard colour name such as "clRed"
// or "$" followed by hexadecimal digits 00BBGGRR. Colours are Windows RGB
// values 0x00BBGGRR.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tornelio {

inline constexpr std::int32_t kColourRed = 0x0000FF;

// The settings keys of the list background colours cor0..cor4.
inline constexpr std::array<std::string_view, 5> kColourKeys = {"cor0", "cor1", "cor2", "cor3",
                                                                "cor4"};

// The list background colours cor0..cor4 set by "Cores Padrão".
inline constexpr std::array<std::int32_t, 5> kDefaultListColours = {0x499494, 0x64B3B3, 0x81C0C0,
                                                                    0xA3D1D1, 0xBCDEDE};

// The colour of a text; nullopt when it is neither a known name (any case)
// nor "$" with one to eight hexadecimal digits of a value up to 0x00FFFFFF.
std::optional<std::int32_t> ParseColourText(std::string_view text);

// "$00BBGGRR".
std::string FormatColourText(std::int32_t colour);

}  // namespace tornelio
