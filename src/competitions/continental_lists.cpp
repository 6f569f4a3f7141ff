// The zone countries, their places and the qualifier lists of the
// continental cups.

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "chronicle/history.h"
#include "competitions/continental.h"
#include "competitions/country_clubs.h"
#include "world/event_codes.h"

namespace tornelio::competitions {
namespace {

// A played country's list takes only the top eight positions of its first division.
constexpr int kPlayedListLength = 8;

// Order matters: ContinentalWinner looks up each zone's competitions under the first country of
// its list.
constexpr std::array<std::string_view, 11> kSouthAmericanNames = {
    "Brasil", "Argentina", "Uruguai", "Paraguai", "Chile",    "Colômbia",
    "México", "Equador",   "Peru",    "Bolivia",  "Venezuela"};

constexpr std::array<std::string_view, 27> kEuropeanNames = {
    "Inglaterra", "Espanha", "Itália",  "Alemanha", "França",  "Holanda",  "Portugal",
    "Rússia",     "Ucrânia", "Grécia",  "Romênia",  "Escócia", "Bélgica",  "Rep. Tcheca",
    "Turquia",    "Áustria", "Croácia", "Bulgaria", "Hungria", "Sérvia",   "Suécia",
    "Polônia",    "Suiça",   "Georgia", "Noruega",  "Bosnia",  "Dinamarca"};

// México is also in the South American list. Its list is built once in BuildQualifiers, and ZoneOf
// counts it as zone 1 because that zone is tested first.
constexpr std::array<std::string_view, 15> kOtherContinentNames = {
    "Japão",    "Arábia Saudita", "China",         "Coréia do Sul", "Egito",
    "Marrocos", "Africa do Sul",  "Tunísia",       "Costa Rica",    "Canadá",
    "EUA",      "Austrália",      "Nova Zelândia", "México",        "Rep. Dem. Congo"};

struct PlacesRow {
  std::string_view country;
  ContinentalPlaces places;
};

// First-cup and second-cup places per country. A country missing here gets {0, 0} from PlacesOf.
constexpr std::array<PlacesRow, 31> kPlaces = {{
    {"Brasil", {4, 4}},  {"Argentina", {4, 4}},   {"Uruguai", {3, 3}},   {"Paraguai", {3, 3}},
    {"Chile", {3, 3}},   {"Colômbia", {3, 3}},    {"México", {3, 3}},    {"Equador", {3, 3}},
    {"Peru", {2, 2}},    {"Bolivia", {2, 2}},     {"Venezuela", {2, 2}}, {"Inglaterra", {4, 3}},
    {"Espanha", {4, 3}}, {"Itália", {4, 3}},      {"Alemanha", {3, 3}},  {"França", {3, 3}},
    {"Holanda", {2, 2}}, {"Portugal", {2, 2}},    {"Rússia", {1, 2}},    {"Turquia", {1, 2}},
    {"Ucrânia", {1, 1}}, {"Grécia", {1, 1}},      {"Romênia", {1, 1}},   {"Escócia", {1, 1}},
    {"Bélgica", {1, 1}}, {"Rep. Tcheca", {1, 0}}, {"Polônia", {0, 1}},   {"Suiça", {0, 1}},
    {"Georgia", {0, 1}}, {"Noruega", {0, 1}},     {"Bosnia", {0, 1}},
}};

template <std::size_t N>
std::vector<int> CodesOf(const std::array<std::string_view, N>& names) {
  std::vector<int> codes;
  for (std::string_view name : names)
    codes.push_back(CountryCodeOf(name));
  return codes;
}

// A level as the continental lists weigh it: capped in three bands, and
// lowered at random within them.
int ListLevel(World& w, int nivel, bool lowerLevels) {
  struct Band {
    int from;
    int level;
    int lowering;
  };
  // Bands are checked from the top. Nivel 23 becomes 20, or 18 when lowered. Nivel 19 becomes 18,
  // or 16. Nivel 16 or 17 becomes 17, or 16. Levels under 16 pass through unchanged. Lowering
  // happens only when Chance(1, 12) succeeds.
  constexpr std::array<Band, 3> kBands = {{{20, 20, 2}, {18, 18, 2}, {16, 17, 1}}};
  for (const Band& band : kBands) {
    if (nivel < band.from) continue;
    return lowerLevels && w.rng.Chance(1, 12) ? band.level - band.lowering : band.level;
  }
  return nivel;
}

void Append(QualifierList& list, int club) {
  // Clubs beyond ten entries are dropped without notice.
  if (list.count < kQualifierListSize) list.clubs[list.count++] = club;
}

int CupWinnerOf(const World& w, int countryCode, int season) {
  // A competition index of 0 is treated as not found, the same as -1.
  const int competition = FindCompetition(w, kEvCup, countryCode, -1, -1, -1);
  return competition > 0 ? ChampionOf(w, competition, season) : -1;
}

QualifierList ListOf(World& w, int countryCode, int finishedSeason) {
  const int league = FindCountryLeague(w, countryCode);
  if (league >= 0)
    return PlayedCountryQualifiers(w, league, CupWinnerOf(w, countryCode, finishedSeason));
  // Levels of countries not played are lowered at random only once finishedSeason is at least 1.
  return UnplayedCountryQualifiers(w, countryCode, finishedSeason + 1 >= 2);
}

}  // namespace

// Linear search over every code comparing with CountryName. Names must match exactly, accents
// included.
int CountryCodeOf(std::string_view name) {
  for (int code = 0; code < kCountryCount; ++code) {
    if (CountryName(code) == name) return code;
  }
  return -1;
}

std::span<const int> SouthAmericanZone() {
  // Built on the first call and kept as a function-local static, so the returned span stays valid.
  static const std::vector<int> codes = CodesOf(kSouthAmericanNames);
  return codes;
}

std::span<const int> EuropeanZone() {
  static const std::vector<int> codes = CodesOf(kEuropeanNames);
  return codes;
}

std::span<const int> OtherContinents() {
  static const std::vector<int> codes = CodesOf(kOtherContinentNames);
  return codes;
}

int ZoneOf(int countryCode) {
  auto in = [countryCode](std::span<const int> zone) {
    return std::find(zone.begin(), zone.end(), countryCode) != zone.end();
  };
  if (in(SouthAmericanZone())) return kZoneSouthAmerica;
  if (in(EuropeanZone())) return kZoneEurope;
  return 0;
}

ContinentalPlaces PlacesOf(int countryCode) {
  for (const PlacesRow& row : kPlaces) {
    // Matched by name, so a country absent from kPlaces gets no places.
    if (row.country == CountryName(countryCode)) return row.places;
  }
  return {0, 0};
}

void QualifierList::remove(int club) {
  // Shifts the tail left over the first match and sets the freed last slot to -1. A club not in
  // the list leaves it unchanged.
  auto end = clubs.begin() + count;
  auto it = std::find(clubs.begin(), end, club);
  if (it == end) return;
  std::copy(it + 1, end, it);
  clubs[--count] = -1;
}

QualifierList PlayedCountryQualifiers(const World& w, int countryLeague, int cupWinner) {
  const CountryLeague& league = w.countryLeagues[countryLeague];
  QualifierList list{};
  list.clubs.fill(-1);
  const int32* table = league.standings[0];
  // The cup winner is moved up only in zone countries with more than one first-cup place. Example:
  // if the winner finished 6th, the order is league 1st, the winner, then 2nd, 3rd, 4th, 5th, 7th,
  // 8th.
  const bool winnerFirst =
      ZoneOf(league.countryCode) != 0 && PlacesOf(league.countryCode).first > 1 && cupWinner >= 0;
  if (!winnerFirst) {
    for (int p = 0; p < kPlayedListLength; ++p) {
      if (table[p] >= 0) Append(list, table[p]);
    }
    return list;
  }
  // best is the highest-placed club other than the cup winner. If the winner topped the league,
  // the first two simply swap. A winner outside the top eight is still placed second.
  const int32* best = std::find_if(table, table + kPlayedListLength,
                                   [&](int32 club) { return club >= 0 && club != cupWinner; });
  if (best != table + kPlayedListLength) Append(list, *best);
  Append(list, cupWinner);
  for (int p = 0; p < kPlayedListLength; ++p) {
    if (table[p] >= 0 && table[p] != cupWinner && table + p != best) Append(list, table[p]);
  }
  return list;
}

QualifierList UnplayedCountryQualifiers(World& w, int countryCode, bool lowerLevels) {
  struct Candidate {
    int club;
    int level;
    int key;
  };
  std::vector<Candidate> candidates;
  // Only league and extra clubs are scanned, and the scan is also bounded by the size of the clubs
  // vector.
  const int clubs = w.gs.numclubesliga + w.gs.numclubesextra;
  for (int c = 0; c < clubs && c < static_cast<int>(w.clubs.size()); ++c) {
    if (w.clubs[c].pais != countryCode) continue;
    const int level = ListLevel(w, w.clubs[c].nivel, lowerLevels);
    // The random key breaks ties between equal list levels, highest key first. stable_sort keeps
    // index order when both level and key tie.
    candidates.push_back({c, level, w.rng.Random(100)});
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) {
                     return a.level != b.level ? a.level > b.level : a.key > b.key;
                   });
  QualifierList list{};
  list.clubs.fill(-1);
  for (const Candidate& c : candidates)
    Append(list, c.club);
  return list;
}

int ContinentalWinner(const World& w, int competition, int zone, int season, int place) {
  // The zone's continental competitions are looked up under the first country of the zone's list.
  const int country = zone == kZoneEurope ? EuropeanZone()[0] : SouthAmericanZone()[0];
  const int index = FindCompetition(w, competition, country, -1, -1, -1);
  return index > 0 ? ChampionOf(w, index, season, place) : -1;
}

QualifierTable BuildQualifiers(World& w, int finishedSeason) {
  QualifierTable lists{};
  // Every country starts empty, so countries outside the three lists keep count 0 and all -1.
  for (QualifierList& list : lists) {
    list.clubs.fill(-1);
    list.count = 0;
  }
  for (std::span<const int> countries : {SouthAmericanZone(), EuropeanZone(), OtherContinents()}) {
    for (int code : countries) {
      // A count of 0 marks a list not yet built, so a country in two lists, like México, is built
      // once. A list that comes back empty is built again on the next visit.
      if (lists[code].count == 0) lists[code] = ListOf(w, code, finishedSeason);
    }
  }
  if (finishedSeason + 1 >= 3) {
    const int holder = ContinentalWinner(w, kEvCont1, kZoneSouthAmerica, finishedSeason);
    // Removing the holder moves the clubs below him up one place. The draw adds him separately, so
    // he doesn't take a second place.
    if (holder >= 0) lists[w.clubs[holder].pais].remove(holder);
  }
  return lists;
}

}  // namespace tornelio::competitions
