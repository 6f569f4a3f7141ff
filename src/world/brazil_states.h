#pragma once
// The constant texts of the 27 Brazilian states, index 0..26 as in the
// States table.

#include <string_view>

#include "world/records/coach.h"

namespace tornelio {

// UTF-8 texts; an index out of 0..26 gives "".
std::string_view StateName(int state);       // "Acre"
std::string_view StateCode(int state);       // "AC"
std::string_view StateAdjective(int state);  // "Acreano", as in state-championship names

}  // namespace tornelio
