#pragma once
// Constant club tables: reputation names and the starting ticket prices,
// stadium capacities and cash of a club by its division.

#include <array>
#include <cstdint>
#include <string_view>

#include "world/records/coach.h"

namespace tornelio {

inline constexpr int kReputationCount = 6;
inline constexpr int kDivisionRows = 5;  // division 0 (none) .. 4
inline constexpr int kSectorCount = 4;   // G, A, Cd, Cm

// "Municipal" .. "Mundial" for Clubs.reputacao 0..5; out of range gives "".
std::string_view ReputationName(int reputation);

// Ticket prices per sector, rows by division; copied into TicketPrices at
// every new game and into a club's starting preco.
inline constexpr std::array<TicketPriceRow, kDivisionRows> kTicketPrices = {{
    {{3, 12, 15, 25}},
    {{10, 15, 25, 80}},
    {{7, 13, 20, 70}},
    {{5, 12, 17, 40}},
    {{3, 12, 15, 30}},
}};

// A club's starting capacidade per sector, rows by division.
inline constexpr std::array<std::array<int32, kSectorCount>, kDivisionRows> kStartCapacities = {{
    {2000, 9000, 700, 30},
    {10000, 40000, 4000, 400},
    {7000, 30000, 3000, 300},
    {6000, 15000, 1500, 100},
    {2000, 9000, 700, 30},
}};

// A club's starting cash in money units; more when state championships are
// played. A division outside 0..4 gets the amount of division 0.
std::int64_t StartMoney(int division, bool stateChampionships);

}  // namespace tornelio
