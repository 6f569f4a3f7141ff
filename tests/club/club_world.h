#pragma once
// Small hand-built worlds for the club economy tests.

#include "world/world.h"

namespace tornelio::test {

// Sunday 9 January 2011 and the Wednesday after it.
Date ASunday();
Date AWednesday();

// A world of season 1 with `clubs` league clubs in division 1 (cash 0, no
// players, zeroed accounts) and today = `today` as calendar day `day`.
World MakeClubWorld(int clubs, Date today = ASunday(), int day = 50);

// Moves today to `today`, as calendar day `day`.
void SetToday(World& w, Date today, int day = 50);

void SetCash(World& w, int club, std::int64_t units);
std::int64_t CashOf(const World& w, int club);

// Appends a 25-year-old midfielder of strength 50 with the weekly wage
// `wage` and a contract ending `contractDays` days from today.
int AddPlayer(World& w, int club, std::int64_t wage, double contractDays = 200);

}  // namespace tornelio::test
