#pragma once
// The player search ("Procurar"): filters with an "any" choice each.

#include <cstdint>
#include <string>
#include <vector>

#include "world/world.h"

namespace tornelio {

inline constexpr int kAny = -1;

// Choice indices follow the screen's lists; kAny is "Qualquer".
struct SearchFilters {
  std::string namePrefix;    // UTF-8, case ignored; empty = any
  int position = kAny;       // 0..4
  int ageRange = kAny;       // 0 "16..25", 1 "26..36", 2 "37>"
  int strengthRange = kAny;  // 0 "1..10", 1 "11..30", 2 "31..50", 3 "51..100"
  int valueRange = kAny;     // 0..6, "1 mil => 100 mil" .. "mais 10 milhões"
  int characteristic1 = kAny;
  int characteristic2 = kAny;
  int nationality = kAny;
  int side = kAny;  // 0 "Direito", 1 "Esquerdo"
  bool forSaleOnly = false;
  bool forLoanOnly = false;
  bool starsOnly = false;
  int playingInCountry = kAny;
};

// The screen's choices of the three ranges, in order.
extern const std::vector<std::string> kSearchAgeChoices;
extern const std::vector<std::string> kSearchStrengthChoices;
extern const std::vector<std::string> kSearchValueChoices;

// The players with a club that match every filter, in index order.
std::vector<int> SearchPlayers(const World& w, const SearchFilters& filters);

// "Nenhum jogador encontrado" or "N jogadores encontrados".
std::string SearchStatusText(std::size_t found);

}  // namespace tornelio
