/*
 * Converts the settings file's colour texts to numbers and back. A leading "$" means hexadecimal
 * digits read by ParseHex; any other text is looked up by name in kNamedColours, ignoring ASCII
 * case. FormatColourText always writes the "$" form with eight upper-case digits.
 */
#include "files/settings_colours.h"

#include <fmt/format.h>

#include <charconv>

#include "files/settings_ini.h"

namespace tornelio {
namespace {

struct NamedColour {
  std::string_view name;
  std::int32_t value;
};

constexpr std::array<NamedColour, 22> kNamedColours = {{
    {"clBlack", 0x000000},  {"clMaroon", 0x000080},     {"clGreen", 0x008000},
    {"clOlive", 0x008080},  {"clNavy", 0x800000},       {"clPurple", 0x800080},
    {"clTeal", 0x808000},   {"clGray", 0x808080},       {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},    {"clLime", 0x00FF00},       {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},   {"clFuchsia", 0xFF00FF},    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},  {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},  {"clMedGray", 0xA4A0A0},    {"clLtGray", 0xC0C0C0},
    {"clDkGray", 0x808080},
}};

constexpr std::int32_t kMaxColour = 0x00FFFFFF;

std::optional<std::int32_t> ParseHex(std::string_view digits) {
  // More than eight digits are refused before parsing. The limit below also rejects any value with
  // a nonzero top byte, so "$1000000" fails while "$00FFFFFF" passes.
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  std::uint32_t value = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  if (value > kMaxColour) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::optional<std::int32_t> ParseColourText(std::string_view text) {
  if (!text.empty() && text.front() == '$') return ParseHex(text.substr(1));
  for (const NamedColour& colour : kNamedColours) {
    // The first name in table order that matches wins. Text such as "$" with no digits never
    // reaches this loop.
    if (EqualsIgnoringAsciiCase(colour.name, text)) return colour.value;
  }
  return std::nullopt;
}

std::string FormatColourText(std::int32_t colour) {
  // The cast to unsigned keeps a negative value from printing with a minus sign.
  return fmt::format("${:08X}", static_cast<std::uint32_t>(colour));
}

}  // namespace tornelio
