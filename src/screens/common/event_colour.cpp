/*
 * Maps an event's colour name to RGB: the three named colours are looked up first, then a
 * "#RRGGBB" hex string is parsed, and anything else gives white.
 */
#include "screens/common/event_colour.h"

#include <array>
#include <charconv>

namespace tornelio::screens {

namespace {

struct NamedColour {
  std::string_view name;
  Rgb rgb;
};

// The red is lightened so the lines read on the dark backgrounds.
constexpr std::array<NamedColour, 3> kNamed = {{
    {"clwhite", {255, 255, 255}},
    {"clyellow", {255, 255, 0}},
    {"clred", {255, 64, 64}},
}};

}  // namespace

Rgb EventRgb(std::string_view colour) {
  for (const NamedColour& c : kNamed)
    if (c.name == colour) return c.rgb;
  unsigned value = 0;
  // The hex digits must fill all six characters after '#'. "#DFDF00" gives red 223, green 223 and
  // blue 0, while "#DFDF0G" stops early and gives white.
  if (colour.size() == 7 && colour[0] == '#' &&
      std::from_chars(colour.data() + 1, colour.data() + 7, value, 16).ptr == colour.data() + 7)
    return {static_cast<int>(value >> 16), static_cast<int>((value >> 8) & 0xFF),
            static_cast<int>(value & 0xFF)};
  return kWhite;
}

}  // namespace tornelio::screens
