/*
 * Draws one of five fixed line-ups of three four-country groups, looks up each country's national
 * team by name and passes the resulting index groups to SetUpNtTournament, which does the rest of
 * the set-up.
 */
#include "competitions/copa_america.h"

#include <array>
#include <string_view>
#include <vector>

#include "competitions/nt_tournament.h"

namespace tornelio {
namespace {

using Group = std::array<std::string_view, 4>;
using Variant = std::array<Group, 3>;  // groups A, B, C

// Each row lists groups A, B and C; the first and last rows hold the same three groups under
// different letters.
constexpr std::array<Variant, 5> kVariants = {{
    {{{"Colômbia", "Peru", "Bolivia", "Venezuela"},
      {"Argentina", "México", "Uruguai", "Equador"},
      {"Brasil", "Paraguai", "Costa Rica", "Chile"}}},
    {{{"Colômbia", "Chile", "Equador", "Venezuela"},
      {"Brasil", "México", "Peru", "Paraguai"},
      {"Argentina", "Uruguai", "Bolivia", "Costa Rica"}}},
    {{{"Brasil", "Colômbia", "Equador", "Peru"},
      {"Uruguai", "Paraguai", "México", "Venezuela"},
      {"Argentina", "Bolivia", "EUA", "Chile"}}},
    {{{"Argentina", "Chile", "Bolivia", "México"},
      {"Brasil", "Peru", "EUA", "Equador"},
      {"Colômbia", "Venezuela", "Paraguai", "Uruguai"}}},
    {{{"Brasil", "Paraguai", "Costa Rica", "Chile"},
      {"Colômbia", "Peru", "Bolivia", "Venezuela"},
      {"Argentina", "México", "Uruguai", "Equador"}}},
}};

}  // namespace

void SetUpCopaAmerica(World& w) {
  // One draw of the shared generator picks the row, so the size of the table alone decides how
  // many line-ups can come out.
  const Variant& variant = kVariants[w.rng.Random(static_cast<int>(kVariants.size()))];
  std::vector<std::array<int32, 4>> groups;
  for (const Group& names : variant) {
    std::array<int32, 4> group{};
    for (int slot = 0; slot < 4; ++slot) {
      group[slot] = NationalTeamNamed(w, names[slot]);
    }
    groups.push_back(group);
  }
  SetUpNtTournament(w, groups);
}

}  // namespace tornelio
