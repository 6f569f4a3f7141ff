#pragma once
// The colours of event lines, named as the event rules name them.
#include <string_view>

#include "screens/common/rgb.h"

namespace tornelio::screens {

// "clwhite", "clyellow", "clred" or a "#RRGGBB" colour; white for anything else.
Rgb EventRgb(std::string_view colour);

}  // namespace tornelio::screens
