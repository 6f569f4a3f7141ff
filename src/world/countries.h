#pragma once
// The country codes and their constant texts: names, league adjectives,
// the phrases of cup names, and the continent class of every country.

#include <array>
#include <string_view>

namespace tornelio {

inline constexpr int kCountryCount = 202;  // real countries, codes 0..201
inline constexpr int kCustomChampionship = 202;
inline constexpr int kBrasil = 29;
inline constexpr int kMexico = 131;
inline constexpr int kInglaterra = 97;

// UTF-8 texts. 202 gives "Personalizado"; a code out of range gives "".
std::string_view CountryName(int code);

// "Brasileiro", as in "Camp. Brasileiro - 2ª divisão"; countries without an
// adjective give their name.
std::string_view LeagueAdjective(int code);

// "do Brasil", as in "Copa do Brasil"; 202 gives "Personalizada"; other
// countries give their name.
std::string_view CountryOfPhrase(int code);

// True for the 27 countries whose leagues can be played.
bool HasLeagueAdjective(int code);

// The codes of those 27 countries in ascending order.
const std::array<int, 27>& LeagueCountries();

// 0 Europe, 1 South America and México, 2 Africa, 3 Asia, 4 North and
// Central America and the Caribbean, 5 Oceania. Unlisted codes give 0.
int ContinentOf(int code);
inline constexpr int kEurope = 0;
inline constexpr int kSouthAmerica = 1;

}  // namespace tornelio
