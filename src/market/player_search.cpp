/*
 * Filters the player table for the search screen. A player passes when he has a league or extra
 * club, his name starts with the prefix ignoring case, and every chosen range, attribute, mark and
 * country matches. Each range filter is an index into a table whose last row spans everything, and
 * kAny selects that row.
 */
#include "market/player_search.h"

#include <array>

namespace tornelio {
namespace {

struct Range {
  std::int64_t low;
  std::int64_t high;
};

// Inclusive bounds, the last row is "Qualquer".
constexpr std::array<Range, 4> kAgeRanges = {{{15, 25}, {26, 36}, {37, 80}, {16, 80}}};
constexpr std::array<Range, 5> kStrengthRanges = {
    {{1, 10}, {11, 30}, {31, 50}, {51, 101}, {0, 101}}};
// Exclusive bounds in money units, the last row is "Qualquer".
constexpr std::array<Range, 8> kValueRanges = {{
    {1'000, 100'000},
    {101'000, 500'000},
    {500'000, 1'000'000},
    {1'000'000, 3'000'000},
    {3'000'001, 5'000'000},
    {5'000'001, 10'000'000},
    {10'000'001, 999'999'999},
    {1'000, 999'999'999},
}};

template <std::size_t N>
const Range& Chosen(const std::array<Range, N>& ranges, int choice) {
  // Any index outside 0..N-2, kAny included, picks the last row. For example, valueRange -1 and
  // valueRange 7 both select the open value row.
  return choice >= 0 && choice < static_cast<int>(N) - 1 ? ranges[choice] : ranges.back();
}

bool Within(std::int64_t v, const Range& r) {
  return v >= r.low && v <= r.high;
}

// Windows-1252 letters to lower case, accented capitals included.
char LowerCp1252(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 'A' && u <= 'Z') return static_cast<char>(u + 32);
  // In Windows-1252 the accented capitals 0xC0..0xDE sit 32 below their small letters. 0xD7 is the
  // multiplication sign and has no lower case.
  if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<char>(u + 32);
  return c;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  // An empty prefix matches every name.
  if (prefix.size() > text.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (LowerCp1252(text[i]) != LowerCp1252(prefix[i])) return false;
  return true;
}

bool Matches(int filter, int value) {
  return filter == kAny || filter == value;
}

bool MatchesProfile(const Player& p, const SearchFilters& f) {
  const Range& value = Chosen(kValueRanges, f.valueRange);
  return Matches(f.position, p.posicao) && Within(p.idade, Chosen(kAgeRanges, f.ageRange)) &&
         Within(p.forca, Chosen(kStrengthRanges, f.strengthRange)) &&
         p.passe > UnitsToMoney(value.low) && p.passe < UnitsToMoney(value.high) &&
         Matches(f.characteristic1, p.caracteristica1) &&
         Matches(f.characteristic2, p.caracteristica2) && Matches(f.nationality, p.nacionalidade) &&
         Matches(f.side, p.lado);
}

bool MatchesMarks(const Player& p, const SearchFilters& f) {
  // Each mark narrows the result only when it is set. With all three off, any player is accepted.
  return (!f.forSaleOnly || p.avenda != 0) && (!f.forLoanOnly || p.emprestimo == 1) &&
         (!f.starsOnly || p.estrela != 0);
}

}  // namespace

const std::vector<std::string> kSearchAgeChoices = {"16..25", "26..36", "37>", "Qualquer"};
const std::vector<std::string> kSearchStrengthChoices = {"1..10", "11..30", "31..50", "51..100",
                                                         "Qualquer"};
const std::vector<std::string> kSearchValueChoices = {
    "1 mil => 100 mil",       "101 mil => 500 mil",
    "501 mil => 1 milhão ",   "1 milhão => 3 milhões",
    "3 milhões => 5 milhões", "5 milhões => 10 milhões",
    "mais 10 milhões",        "Qualquer"};

std::vector<int> SearchPlayers(const World& w, const SearchFilters& filters) {
  // Names are compared in Windows-1252, so the UTF-8 prefix is converted once, before the loop.
  const std::string prefix = Utf8ToCp1252(filters.namePrefix);
  std::vector<int> found;
  // The loop starts at index 1, so index 0 never appears in the result.
  for (std::size_t i = 1; i < w.players.size(); ++i) {
    const Player& p = w.players[i];
    // The clube < 0 test comes first, so clubless players never reach the club lookup.
    if (p.clube < 0 || !IsLeagueOrExtraClub(w, p.clube)) continue;
    if (!StartsWithIgnoringCase(p.nome.view(), prefix)) continue;
    if (!MatchesProfile(p, filters) || !MatchesMarks(p, filters)) continue;
    if (filters.playingInCountry != kAny && w.clubs[p.clube].pais != filters.playingInCountry)
      continue;
    found.push_back(static_cast<int>(i));
  }
  return found;
}

std::string SearchStatusText(std::size_t found) {
  if (found == 0) return "Nenhum jogador encontrado";
  return std::to_string(found) + " jogadores encontrados";
}

}  // namespace tornelio
