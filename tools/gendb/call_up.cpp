/*
 * Selects, for each country, the clubs whose place among its ten strongest no tie order can
 * change.
 */
#include "call_up.h"

#include <algorithm>

namespace tornelio::gendb {
namespace {

constexpr std::size_t kFewestExtraClubs = 10;

}  // namespace

std::vector<int> CoreClubs(const std::vector<GenClub>& clubs, int country) {
  std::vector<int> own;
  for (int i = 0; i < static_cast<int>(clubs.size()); ++i) {
    if (clubs[i].country == country) own.push_back(i);
  }
  std::ranges::stable_sort(own, std::greater<>(), [&](int i) { return clubs[i].level; });
  if (own.size() <= kFewestExtraClubs) return own;
  const int cutLevel = clubs[own[kFewestExtraClubs]].level;
  // Drops every club level with the eleventh, so a tie across that boundary leaves fewer than ten
  // clubs.
  std::erase_if(own, [&](int i) { return clubs[i].level <= cutLevel; });
  return own;
}

}  // namespace tornelio::gendb
