// The title list beside a coach's career table.

#include <map>
#include <string_view>

#include "career/rankings.h"
#include "world/countries.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

// A line of the list: its caption and the competition it counts.
struct TitleKind {
  // The label that opens the line; either the total or, for the first division, the per-country
  // breakdown is appended to it.
  std::string_view caption;
  int code;
  // Compared with Competition::level, so two kinds can share a code and differ only by this value
  // (both continental cups do).
  int level;      // division or continent class; -1 = any
  int shownWith;  // 1: first continental cup played, 2: second, 0: always
};

// Lines come out in this array's order; a kind the coach never won yields no line.
constexpr TitleKind kKinds[] = {
    {"Copa do Mundo:", kEvWorldCup, -1, 0},
    {"Copa América:", kEvCopaAmerica, -1, 0},
    {"Eurocopa:", kEvEuro, -1, 0},
    {"Mundial:", kEvClubWorld, -1, 0},
    {"Libertadores:", kEvCont1, kSouthAmerica, 1},
    {"Liga Campeões:", kEvCont1, kEurope, 1},
    {"Sul-Americana:", kEvCont2, kSouthAmerica, 2},
    {"Liga Europa:", kEvCont2, kEurope, 2},
    {"Nacional 1ª divisão:", kEvLeague, 1, 0},
    {"Copa:", kEvCup, -1, 0},
    {"Estadual:", kEvState, -1, 0},
    {"Nacional 2ª divisão:", kEvLeague, 2, 0},
    {"Nacional 3ª divisão:", kEvLeague, 3, 0},
    {"Nacional 4ª divisão:", kEvLeague, 4, 0},
};

// A kind tied to a disabled continental cup is left out even when the coach holds such titles.
bool Shown(const World& w, const TitleKind& k) {
  if (k.shownWith == 1) return w.gs.continental1Enabled;
  if (k.shownWith == 2) return w.gs.continental2Enabled;
  return true;
}

bool Matches(const TitleKind& k, const Competition& c) {
  return c.kind == k.code && (k.level < 0 || c.level == k.level);
}

// The country's league titles, in country order.
std::string PerCountry(const std::map<int, int>& counts) {
  // The text starts as " (" (size 2), so the separator is added only before the second and later
  // entries. std::map yields ascending keys, e.g. {1:2, 3:1} gives " (<adjective 1>:2, <adjective
  // 3>:1)".
  std::string text = " (";
  for (const auto& [country, count] : counts) {
    if (text.size() > 2) text += ", ";
    text += std::string(LeagueAdjective(country)) + ":" + std::to_string(count);
  }
  return text + ")";
}

}  // namespace

// Each kind rescans every Champions row, so the cost is kinds times rows.
std::vector<std::string> CoachTitleLines(const World& w, int coach) {
  std::vector<std::string> lines;
  for (const TitleKind& kind : kKinds) {
    if (!Shown(w, kind)) continue;
    std::map<int, int> byCountry;
    int count = 0;
    for (const Champion& ch : w.champions) {
      if (ch.tecnico != coach || ch.colocacao != 1) continue;
      // Rows whose competition index lies outside Competitions are skipped rather than read.
      if (ch.competicao < 0 || ch.competicao >= static_cast<int>(w.competitions.size())) continue;
      const Competition& c = w.competitions[ch.competicao];
      if (!Matches(kind, c)) continue;
      ++count;
      // Counts are grouped by the competition's key, which PerCountry reads as a country.
      ++byCountry[c.key];
    }
    if (count == 0) continue;
    // Only the first-division kind shows a breakdown; every other kind gets " " plus its total.
    const bool firstDivision = kind.code == kEvLeague && kind.level == 1;
    lines.push_back(std::string(kind.caption) +
                    (firstDivision ? PerCountry(byCountry) : " " + std::to_string(count)));
  }
  return lines;
}

}  // namespace tornelio
