/*
 * Looks up a reputation's name and a club's starting cash in constant tables indexed by reputation
 * and by division.
 */
#include "world/club_tables.h"

namespace tornelio {
namespace {

constexpr std::array<std::string_view, kReputationCount> kReputationNames = {
    "Municipal", "Estadual", "Regional", "Nacional", "Continental", "Mundial"};

struct StartMoneyRow {
  std::int64_t withStateChampionships;
  std::int64_t without;
};

constexpr std::array<StartMoneyRow, kDivisionRows> kStartMoney = {{
    {2'500'000, 2'000'000},
    {15'000'000, 12'000'000},
    {12'000'000, 10'000'000},
    {10'000'000, 7'000'000},
    {2'500'000, 2'000'000},
}};

}  // namespace

std::string_view ReputationName(int reputation) {
  return reputation >= 0 && reputation < kReputationCount ? kReputationNames[reputation]
                                                          : std::string_view{};
}

std::int64_t StartMoney(int division, bool stateChampionships) {
  // Division 1 gets 15,000,000 with state championships and 12,000,000 without. A division such as
  // 7 or -1 falls back to row 0, giving 2,500,000 or 2,000,000.
  const StartMoneyRow& row = kStartMoney[division >= 0 && division < kDivisionRows ? division : 0];
  return stateChampionships ? row.withStateChampionships : row.without;
}

}  // namespace tornelio
