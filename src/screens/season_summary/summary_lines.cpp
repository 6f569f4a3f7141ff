/*
 * Turns a SeasonSummary into display lines: each competition gives a title line, a champion line,
 * a runner-up line and, when known, a top-scorer line. SummaryCountries lists one selector entry
 * per country league, in their order.
 */
#include "screens/season_summary/summary_lines.h"

#include "world/countries.h"

namespace tornelio::screens {
namespace {

std::string PlaceText(const char* label, const SummaryPlace& place) {
  // A negative club index shows "-" in place of the name; the coach and prize texts are appended
  // with no separator added here.
  const std::string club = place.club < 0 ? "-" : place.clubName;
  return label + club + place.coach + place.prize;
}

std::vector<SummaryLine> Lines(const std::vector<SummaryCompetition>& competitions) {
  std::vector<SummaryLine> lines;
  for (const SummaryCompetition& c : competitions) {
    lines.push_back({true, c.title});
    lines.push_back({false, PlaceText("Campeão: ", c.champion)});
    lines.push_back({false, PlaceText("Vice: ", c.runnerUp)});
    // The scorer line is left out unless the player index is above zero.
    if (c.topScorer.player > 0) lines.push_back({false, "Artilheiro: " + c.topScorer.text});
  }
  return lines;
}

}  // namespace

std::vector<SummaryLine> NationalLines(const SeasonSummary& summary) {
  return Lines(summary.national);
}

std::vector<SummaryLine> InternationalLines(const SeasonSummary& summary) {
  return Lines(summary.international);
}

std::vector<SummaryCountry> SummaryCountries(const World& w) {
  std::vector<SummaryCountry> countries;
  for (const CountryLeague& cl : w.countryLeagues)
    countries.push_back({cl.countryCode, std::string(CountryName(cl.countryCode))});
  return countries;
}

}  // namespace tornelio::screens
