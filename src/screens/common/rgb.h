#pragma once
// A colour as the screen models hand it to the views.

namespace tornelio::screens {

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

}  // namespace tornelio::screens
