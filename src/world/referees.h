#pragma once
// The built-in referees, numbered 1..42. The day's referees are drawn by
// number (GameState::arbitrosNacionais and arbitrosInternacionais).

#include <string_view>

namespace tornelio {

inline constexpr int kRefereeCount = 42;
inline constexpr int kDomesticRefereeCount = 25;  // numbers 1..25; 26..42 are international
inline constexpr int kDomesticScope = 29;
inline constexpr int kInternationalScope = 1;

struct BuiltInReferee {
  std::string_view nome;  // UTF-8
  int tecnica;            // "Técnica" 3..5
  int rigor;              // "Rigor" 2..5
  int escopo;             // kDomesticScope or kInternationalScope
};

// The referee of a number 1..42; any other number (a damaged saved game)
// gives an entry with an empty name and zero grades.
const BuiltInReferee& Referee(int number);

}  // namespace tornelio
