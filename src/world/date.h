#pragma once
// Dates as the records hold them: a double counting days from 30 December
// 1899 (day fractions unused).

#include <string>

namespace tornelio {

using Date = double;

struct CivilDate {
  int year;
  int month;  // 1..12
  int day;    // 1..31
};

Date MakeDate(int year, int month, int day);
CivilDate ToCivil(Date date);

// 0 = Sunday .. 6 = Saturday.
int Weekday(Date date);

// "dd/mm/yyyy".
std::string FormatDate(Date date);

}  // namespace tornelio
