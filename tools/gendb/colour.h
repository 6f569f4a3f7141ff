#pragma once
// Colours as the generator picks them and as the team files store them.

#include <cstdint>

namespace tornelio::gendb {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;

  // Team files hold Windows colour values: 0x00BBGGRR.
  std::int32_t WindowsValue() const { return r | (g << 8) | (b << 16); }
  int Brightness() const { return (r * 299 + g * 587 + b * 114) / 1000; }
  bool operator==(const Rgb&) const = default;
};

// Black or white, whichever reads better on `background`.
inline Rgb ContrastOn(Rgb background) {
  return background.Brightness() > 150 ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
}

}  // namespace tornelio::gendb
