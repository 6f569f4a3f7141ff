#pragma once
// A screen model's colour as Qt draws it.
#include <QColor>

#include "screens/common/rgb.h"

namespace tornelio::ui {

inline QColor ToQColor(const screens::Rgb& c) {
  return QColor(c.r, c.g, c.b);
}

}  // namespace tornelio::ui
