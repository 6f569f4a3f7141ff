/*
 * Converts between the records' day counts and calendar dates. It shifts the days-from-1970
 * algorithms by the day count of 30 December 1899, so MakeDate(1899, 12, 30) is 0. ToCivil,
 * Weekday and FormatDate all floor the double first, so a fractional day belongs to the day it
 * started.
 */
#include "world/date.h"

#include <cmath>
#include <fmt/format.h>

namespace tornelio {
namespace {

// Day counts of the proleptic Gregorian calendar relative to 1970-01-01
// (the algorithm of "days from civil").
long DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

CivilDate CivilFromDays(long z) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int y = static_cast<int>(yoe + era * 400 + (m <= 2));
  return {y, m, d};
}

const long kEpochOffset = DaysFromCivil(1899, 12, 30);

// Floor rather than truncation keeps negative fractions on the earlier day: -0.5 becomes -1, not
// 0.
long WholeDays(Date date) { return static_cast<long>(std::floor(date)); }

}  // namespace

Date MakeDate(int year, int month, int day) {
  return static_cast<Date>(DaysFromCivil(year, month, day) - kEpochOffset);
}

CivilDate ToCivil(Date date) { return CivilFromDays(WholeDays(date) + kEpochOffset); }

int Weekday(Date date) {
  // 30 December 1899 was a Saturday.
  const long w = (WholeDays(date) + 6) % 7;
  // Example: day 0 gives (0 + 6) % 7 = 6, Saturday. Day -8 gives -2, lifted to 5, Friday.
  return static_cast<int>(w < 0 ? w + 7 : w);
}

std::string FormatDate(Date date) {
  const CivilDate c = ToCivil(date);
  return fmt::format("{:02}/{:02}/{:04}", c.day, c.month, c.year);
}

}  // namespace tornelio
