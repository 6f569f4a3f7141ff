#pragma once
// One day slot of the season calendar.

#include "world/date.h"
#include "world/layout.h"

namespace tornelio {

inline constexpr int kCalendarDays = 366;

struct CalendarDay {
  int32 dayNumber;  // 1..366, the slot's position
  byte pad4[4];
  Date date;
  int32 eventCode;  // competition code of the day, -1 = nothing
  byte pad20[4];
};

TORNELIO_RECORD_SIZE(CalendarDay, 24);
TORNELIO_OFFSET(CalendarDay, date, 8);
TORNELIO_OFFSET(CalendarDay, eventCode, 16);

}  // namespace tornelio
