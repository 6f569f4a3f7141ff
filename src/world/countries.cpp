/*
 * Holds the constant texts and continent classes keyed by country code and answers lookups on
 * them. Names come from one array indexed by code, whose extra last slot is the custom
 * championship. League adjectives and cup phrases come from short tables of (code, text) pairs
 * that are scanned linearly, with the country name as the fallback for codes they lack. The
 * continent array and the list of league countries are built at compile time from these tables,
 * and a static_assert checks the league list's order when building.
 */
#include "world/countries.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace tornelio {
namespace {

// A code paired with its text. The tables below are searched by code with Find, which returns the
// first match.
struct CodeText {
  int code;
  std::string_view text;
};

// Index = country code; the last entry is the custom championship.
constexpr std::array<std::string_view, kCountryCount + 1> kCountryNames = {
    "Afeganistão",
    "Africa do Sul",
    "Albânia",
    "Alemanha",
    "Andorra",
    "Angola",
    "Anguilla",
    "Antigua",
    "Antilhas Holandesas",
    "Arábia Saudita",
    "Argélia",
    "Argentina",
    "Armenia",
    "Aruba",
    "Austrália",
    "Áustria",
    "Azerbaidjão",
    "Bahamas",
    "Bahrain ",
    "Bangladesch",
    "Barbados",
    "Bélgica",
    "Belize",
    "Benin",
    "Bermudas",
    "Bielo Russia",
    "Bolivia",
    "Bosnia",
    "Botsuana",
    "Brasil",
    "Brunei",
    "Bulgaria",
    "Burkina Faso",
    "Burundi",
    "Butão",
    "Cabo Verde",
    "Camarões",
    "Camboja",
    "Canadá",
    "Catar",
    "Cazaquistão",
    "Chade",
    "Chile",
    "China",
    "Chipre",
    "Cingapura",
    "Colômbia",
    "Congo",
    "Coréia do Norte",
    "Coréia do Sul",
    "Costa do Marfim",
    "Costa Rica",
    "Croácia",
    "Cuba",
    "Dinamarca",
    "Djibuti",
    "Dominica",
    "Egito",
    "El Salvador",
    "Emirados Árabes",
    "Equador",
    "Eritréia",
    "Escócia",
    "Eslováquia",
    "Eslovênia",
    "Espanha",
    "Estonia",
    "Etiópia",
    "EUA",
    "Fiji",
    "Finlândia",
    "Filipinas",
    "França",
    "Gabão",
    "Gâmbia",
    "Gana",
    "Georgia",
    "Granada",
    "Grécia",
    "Guatemala",
    "Guiana",
    "Guiné",
    "Guiné-Bissau",
    "Guiné Equatorial",
    "Haiti",
    "Holanda",
    "Honduras",
    "Hong Kong",
    "Hungria",
    "Iêmen",
    "Ilhas Cayman",
    "Ilhas Cook",
    "Ilhas Faroe",
    "Ilhas Salomão",
    "Ilhas Virgens Britânicas",
    "Índia",
    "Indonésia",
    "Inglaterra",
    "Irã",
    "Iraque",
    "Irlanda",
    "Irlanda do Norte",
    "Islândia",
    "Israel",
    "Itália",
    "Montenegro",
    "Jamaica",
    "Japão",
    "Jordânia",
    "Kênia",
    "Kosovo",
    "Kwait",
    "Laos",
    "Lesoto",
    "Letônia",
    "Libano",
    "Líbia",
    "Libéria",
    "Liechenstein",
    "Lituânia",
    "Luxemburgo",
    "Macau",
    "Macedônia",
    "Madagascar",
    "Malásia",
    "Malawi",
    "Maldivas",
    "Mali",
    "Malta",
    "Marrocos",
    "Mauritânia",
    "México",
    "Mianmar",
    "Moçambique",
    "Moldávia",
    "Mônaco",
    "Mongolia",
    "Namíbia",
    "Nepal",
    "Nicaragua",
    "Níger",
    "Nigéria",
    "Noruega",
    "Nova Zelândia",
    "Omã",
    "País de Gales",
    "Palestina",
    "Panamá",
    "Papua Nova Guiné",
    "Paquistão",
    "Paraguai",
    "Peru",
    "Polônia",
    "Porto Rico",
    "Portugal",
    "Quirquistão",
    "Rep. Centro-Africana",
    "Rep. Dem. Congo",
    "Rep. Dominicana",
    "Rep. Tcheca",
    "Romênia",
    "Ruanda",
    "Rússia",
    "Samoa",
    "San Marino",
    "Santa Lúcia",
    "São Cristovão e Neves",
    "São Tomé e Príncipe",
    "São Vicente e Granadinas",
    "Senegal",
    "Serra Leoa",
    "Sérvia",
    "Seychelles",
    "Singapura",
    "Síria",
    "Somália",
    "Sri Lanka",
    "Suazilândia",
    "Sudão",
    "Suécia",
    "Suiça",
    "Suriname",
    "Tadjquistão",
    "Tailândia",
    "Taiti",
    "Taiwan",
    "Tânzania",
    "Togo",
    "Tonga",
    "Trinidad e Tobago",
    "Tunísia",
    "Turcomenistão",
    "Turquia",
    "Ucrânia",
    "Uganda",
    "Uruguai",
    "Uzbesquistão",
    "Vanuatu",
    "Venezuela",
    "Vietnã",
    "Zâmbia",
    "Zimbabue",
    "Personalizado"};

// Must stay in ascending code order, because BuildLeagueCountries copies the codes in table order
// and the static_assert below rejects any other order. The count 27 is also the size of the array
// that LeagueCountries returns.
constexpr std::array<CodeText, 27> kLeagueAdjectives = {{
    {3, "Alemão"},      {11, "Argentino"},  {26, "Boliviano"},    {29, "Brasileiro"},
    {42, "Chileno"},    {43, "Chinês"},     {46, "Colombiano"},   {60, "Equatoriano"},
    {62, "Escocês"},    {65, "Espanhol"},   {72, "Francês"},      {78, "Grego"},
    {85, "Holandês"},   {97, "Inglês"},     {104, "Italiano"},    {107, "Japonês"},
    {131, "Mexicano"},  {150, "Paraguaio"}, {151, "Peruano"},     {154, "Português"},
    {162, "Russo"},     {179, "Sueco"},     {180, "Suiço"},       {192, "Turco"},
    {193, "Ucraniano"}, {195, "Uruguaio"},  {198, "Venezuelano"},
}};

// Unlike kLeagueAdjectives, this table also covers kCustomChampionship. So CountryOfPhrase(202)
// gives "Personalizada", while LeagueAdjective(202) falls back to the name "Personalizado".
constexpr std::array<CodeText, 13> kCountryOfPhrases = {{
    {3, "da Alemanha"},
    {11, "da Argentina"},
    {29, "do Brasil"},
    {65, "da Espanha"},
    {72, "da França"},
    {85, "da Holanda"},
    {97, "da Inglaterra"},
    {104, "da Itália"},
    {107, "do Japão"},
    {131, "do México"},
    {154, "de Portugal"},
    {162, "da Rússia"},
    {kCustomChampionship, "Personalizada"},
}};

// Continent classes 1..5 by country code; every other code is Europe (0).
constexpr int kSouthAmericaCodes[] = {11, 26, 29, 42, 46, 60, 131, 150, 151, 195, 198};
constexpr int kAfricaCodes[] = {1,   5,   10,  23,  28,  32,  33,  35,  36,  47,  50,  55,  57,
                                61,  67,  73,  74,  75,  81,  82,  83,  109, 113, 116, 117, 123,
                                126, 127, 129, 130, 133, 137, 140, 141, 156, 157, 161, 169, 170,
                                172, 175, 177, 178, 186, 187, 188, 190, 194, 200, 201};
constexpr int kAsiaCodes[] = {0,   9,   18,  19,  30,  34,  37,  39,  41,  43,  45,  48,
                              49,  59,  71,  87,  89,  95,  96,  98,  99,  107, 108, 111,
                              112, 115, 121, 124, 125, 132, 136, 138, 144, 146, 149, 155,
                              173, 174, 176, 182, 183, 185, 191, 196, 199};
constexpr int kNorthAmericaCodes[] = {6,   7,   8,   13,  17,  20,  22,  24,  38,  51, 53, 56,
                                      58,  68,  77,  79,  80,  84,  86,  90,  91,  93, 94, 106,
                                      139, 147, 153, 158, 165, 166, 167, 168, 181, 189};
constexpr int kOceaniaCodes[] = {14, 69, 143, 148, 163, 184, 197};

// Starts from all zeros, so any code in none of the lists is class 0. The list at position p gives
// class p + 1, so the order of `lists` fixes the numbering. A code listed twice would keep the
// later list's class, and every listed code must be below kCountryCount.
constexpr std::array<std::int8_t, kCountryCount> BuildContinents() {
  std::array<std::int8_t, kCountryCount> classes{};
  const std::span<const int> lists[] = {kSouthAmericaCodes, kAfricaCodes, kAsiaCodes,
                                        kNorthAmericaCodes, kOceaniaCodes};
  for (int continent = 1; continent <= 5; ++continent) {
    for (int code : lists[continent - 1])
      classes[code] = static_cast<std::int8_t>(continent);
  }
  return classes;
}

constexpr auto kContinents = BuildContinents();

constexpr std::array<int, 27> BuildLeagueCountries() {
  std::array<int, 27> codes{};
  for (std::size_t i = 0; i < codes.size(); ++i)
    codes[i] = kLeagueAdjectives[i].code;
  return codes;
}

constexpr auto kLeagueCountries = BuildLeagueCountries();
static_assert(std::is_sorted(kLeagueCountries.begin(), kLeagueCountries.end()));

template <std::size_t N>
const CodeText* Find(const std::array<CodeText, N>& table, int code) {
  // A linear scan over at most 27 entries. Returns nullptr when no entry has the code, which
  // callers turn into a fallback.
  const auto it = std::find_if(table.begin(), table.end(),
                               [code](const CodeText& entry) { return entry.code == code; });
  return it == table.end() ? nullptr : &*it;
}

// Excludes kCustomChampionship, so ContinentOf(202) gives 0 instead of indexing kContinents, which
// has only kCountryCount entries.
bool IsCountryCode(int code) {
  return code >= 0 && code < kCountryCount;
}

}  // namespace

// Also accepts 202, since kCountryNames has kCountryCount + 1 entries.
std::string_view CountryName(int code) {
  return code >= 0 && code <= kCustomChampionship ? kCountryNames[code] : std::string_view{};
}

std::string_view LeagueAdjective(int code) {
  const CodeText* entry = Find(kLeagueAdjectives, code);
  // Example: code 29 matches {29, "Brasileiro"}. Code 0 has no entry and yields CountryName(0),
  // "Afeganistão". A negative code yields an empty view.
  return entry ? entry->text : CountryName(code);
}

std::string_view CountryOfPhrase(int code) {
  const CodeText* entry = Find(kCountryOfPhrases, code);
  return entry ? entry->text : CountryName(code);
}

// The same set of codes as LeagueCountries, since both come from kLeagueAdjectives.
bool HasLeagueAdjective(int code) {
  return Find(kLeagueAdjectives, code) != nullptr;
}

const std::array<int, 27>& LeagueCountries() {
  return kLeagueCountries;
}

// Classes are 0..5 as built by BuildContinents; negative codes and 202 give Europe's 0.
int ContinentOf(int code) {
  return IsCountryCode(code) ? kContinents[code] : 0;
}

}  // namespace tornelio
