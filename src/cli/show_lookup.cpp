/*
 * Resolves the club, country and division named on the `show` command line into indices and league
 * records of a loaded World. Each lookup either returns a valid value or calls Fail with a
 * Portuguese message naming the bad input. Club names are compared after folding both sides to
 * lower case.
 */
#include "cli/show_lookup.h"

#include "cli/command_support.h"
#include "world/countries.h"

namespace tornelio::cli {
namespace {

// Lower case for ASCII and for the accented capitals of the records'
// character set (UTF-8 C3 80..C3 9E but the sign ×), so "ÁGUA" matches
// "água" as plain "CLUBE" matches "clube".
std::string Folded(std::string_view text) {
  std::string out = Lower(text);
  // The loop stops one byte short of the end, so a lone trailing C3 is never changed. A raised
  // byte becomes A0..BE, so it can never be taken as a new C3 lead on the next step.
  for (std::size_t i = 0; i + 1 < out.size(); ++i) {
    const auto second = static_cast<unsigned char>(out[i + 1]);
    if (out[i] == '\xC3' && second >= 0x80 && second <= 0x9E && second != 0x97)
      out[i + 1] = static_cast<char>(second + 0x20);
  }
  return out;
}

}  // namespace

// Compares folded names in club order, so when two clubs fold to the same text the lower index
// wins.
int ClubNamed(const World& w, const std::string& name) {
  const std::string wanted = Folded(name);
  for (int i = 0; i < static_cast<int>(w.clubs.size()); ++i)
    if (Folded(w.clubs[i].nome.utf8()) == wanted) return i;
  Fail("Clube desconhecido: " + name);
}

const CountryLeague& LeagueOf(const World& w, const std::optional<std::string>& country) {
  if (w.countryLeagues.empty()) Fail("Este jogo não tem ligas nacionais");
  // With no country given, the first entry of countryLeagues is used; the empty check above keeps
  // front() valid.
  if (!country) return w.countryLeagues.front();
  const std::optional<int> code = ParseCountry(*country);
  if (!code) Fail("País desconhecido: " + *country);
  const int league = FindCountryLeague(w, *code);
  if (league < 0) Fail("País sem liga neste jogo: " + std::string(CountryName(*code)));
  return w.countryLeagues[league];
}

int DivisionOf(const CountryLeague& league, std::optional<int> division) {
  // The check covers 0 and negative divisions too. For example, 5 in a league of 4 divisions fails
  // with "Divisão inexistente: 5 (… tem 4 divisões)".
  const int d = division.value_or(1);
  if (d < 1 || d > league.divisionCount) {
    Fail("Divisão inexistente: " + std::to_string(d) + " (" +
         std::string(CountryName(league.countryCode)) + " tem " +
         std::to_string(league.divisionCount) +
         (league.divisionCount == 1 ? " divisão)" : " divisões)"));
  }
  return d;
}

}  // namespace tornelio::cli
