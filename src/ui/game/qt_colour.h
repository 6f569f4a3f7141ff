#pragma once
// A screen model's colour as Qt draws it.
#include <QColor>

#include "screens/main_screen/rgb.h"

namespace tornelio::ui {

inline QColor ToQColor(const screens::Rgb& c) {
  return QColor(c.r, c.g, c.b);
}

}  // namespace tornelio::ui
