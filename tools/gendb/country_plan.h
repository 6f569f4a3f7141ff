#pragma once
// Which countries the default database fills and how strongly: how many
// clubs each gets, the level of its strongest club, the level of its
// national team, and how Brasil's clubs spread over the 27 states.

#include <array>
#include <span>

namespace tornelio::gendb {

struct CountryPlan {
  int code;
  int clubs;      // 0: national team only
  int topLevel;   // "nivel" of the strongest club
  int teamLevel;  // "nivel" of the national team; 0: none
};

struct StatePlan {
  int clubs;
  int topLevel;
};

// Every country with clubs or a national team, Brasil first.
std::span<const CountryPlan> CountryPlans();

// Brasil's clubs by state index 0..26; the counts add up to Brasil's plan.
const std::array<StatePlan, 27>& BrazilStatePlans();

}  // namespace tornelio::gendb
