#pragma once
// The game's fixed country lists that decide which teams a game can reach:
// the extra-club list with its quotas, the continental zones, the club world
// championship, and the three national-team tournaments.

#include <array>

namespace tornelio::testing {

// The ten leagues big enough for four divisions of 20 and outsiders:
// Brasil, Inglaterra, Espanha, Itália, Alemanha, França, Argentina,
// Portugal, Holanda, México.
inline constexpr std::array<int, 10> kBiggestLeagues = {29, 97, 65, 104, 3, 72, 11, 154, 85, 131};

// Extra clubs are taken from these countries in this order: 14 from the
// first, 12 from the next ten, 10 from the rest.
inline constexpr std::array<int, 55> kExtraCountries = {
    29,  11,  195, 150, 46,  42, 60, 26,  151, 198, 131, 104, 65,  3,  72,  97, 154, 162, 107,
    192, 159, 21,  160, 171, 78, 9,  51,  38,  68,  14,  57,  129, 1,  190, 43, 49,  143, 141,
    62,  193, 85,  15,  52,  31, 88, 179, 76,  142, 180, 27,  152, 54, 157, 59, 148};

inline int ExtraQuota(int position) {
  return position == 0 ? 14 : position <= 10 ? 12 : 10;
}

inline constexpr std::array<int, 11> kSouthAmericanZone = {29,  11, 195, 150, 42, 46,
                                                           131, 60, 151, 26,  198};
inline constexpr std::array<int, 27> kEuropeanZone = {97, 65,  104, 3,   72,  85,  154, 162, 193,
                                                      78, 160, 62,  21,  159, 192, 15,  52,  31,
                                                      88, 171, 179, 152, 180, 76,  142, 27,  54};
inline constexpr std::array<int, 15> kClubWorldCupCountries = {107, 9,  43, 49, 57,  129, 1,  190,
                                                               51,  38, 68, 14, 143, 131, 157};

// Every team of the five Copa América draws.
inline constexpr std::array<int, 13> kCopaAmericaTeams = {46, 151, 26,  198, 11, 131, 195,
                                                          60, 29,  150, 51,  42, 68};
// The three Eurocopa pots.
inline constexpr std::array<int, 24> kEuroTeams = {3,   97,  65,  104, 72,  85,  154, 159,
                                                   78,  162, 179, 192, 152, 193, 54,  52,
                                                   160, 142, 171, 31,  63,  180, 21,  100};
// The World Cup host table.
inline constexpr std::array<int, 11> kWorldCupHosts = {29,  162, 39,  65,  11, 104,
                                                       131, 97,  154, 107, 3};

// World Cup places by continent class (0 Europe .. 5 Oceania) that the
// national teams must be able to fill: 20 European, all 10 South American,
// 8 African, 8 Asian, 5 North and Central American, 2 Oceanian.
inline constexpr std::array<int, 6> kWorldCupTeamsPerContinent = {20, 10, 8, 8, 5, 2};

// National-team call-up quotas by position (G, L, Z, M, A).
inline constexpr std::array<int, 5> kCallUpQuota = {3, 4, 4, 8, 6};

}  // namespace tornelio::testing
