#pragma once
// Colours as the screens hand them to the views.

#include <cstdint>

namespace tornelio::screens {

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

// A colour stored as the records keep it: 0x00BBGGRR.
inline Rgb FromStoredColour(std::int32_t colour) {
  return {colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF};
}

inline std::int32_t ToStoredColour(const Rgb& c) {
  return c.r | (c.g << 8) | (c.b << 16);
}

}  // namespace tornelio::screens
