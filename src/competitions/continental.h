#pragma once
// The continental club competitions: the qualifier lists of every zone
// country, the draws of both zones, the group stage and its round of 16, the
// super cups and the club world championship.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "world/countries.h"
#include "world/world.h"

namespace tornelio::competitions {

inline constexpr int kZoneSouthAmerica = 1;
inline constexpr int kZoneEurope = 2;
inline constexpr int kQualifierListSize = 10;

// The code of a country by its name (UTF-8); -1 when unknown.
int CountryCodeOf(std::string_view name);

// The zone countries and the other continents' countries, in list order.
std::span<const int> SouthAmericanZone();  // 11
std::span<const int> EuropeanZone();       // 27
std::span<const int> OtherContinents();    // 15

// 1 for a country of the South American zone, 2 of the European one, 0 else.
int ZoneOf(int countryCode);

struct ContinentalPlaces {
  int first;
  int second;
};

// A country's places in the first and second continental cup.
ContinentalPlaces PlacesOf(int countryCode);

// Up to ten clubs in order of merit.
struct QualifierList {
  std::array<int, kQualifierListSize> clubs;
  int count;

  // Entry n (1-based); -1 beyond the list.
  int at(int n) const { return n >= 1 && n <= count ? clubs[n - 1] : -1; }
  void remove(int club);
};

// Every country's qualifier list, by country code.
using QualifierTable = std::array<QualifierList, kCountryCount>;

// A played country's list from its first-division standings: positions
// 1..8; with more than one first-cup place and a cup winner (-1 for none),
// the best club other than the winner, the winner, then the rest.
QualifierList PlayedCountryQualifiers(const World& w, int countryLeague, int cupWinner);

// A country not played: its ten best clubs by capped level, lowered at
// random when `lowerLevels`, ties at random.
QualifierList UnplayedCountryQualifiers(World& w, int countryCode, bool lowerLevels);

// The lists of every zone country and of the club world championship's
// countries after `finishedSeason`, the Libertadores holder taken out of
// his country's list from the third season on.
QualifierTable BuildQualifiers(World& w, int finishedSeason);

// The club placed `place` in a zone's continental cup (codes 4 and 6) in
// the season; -1 when not recorded.
int ContinentalWinner(const World& w, int competition, int zone, int season, int place = 1);

// Draws both zones of both cups (the second only with its option) from the
// lists into the groups of GameState and flags the clubs.
void DrawContinentalCups(World& w, const QualifierTable& lists, int finishedSeason);

// The season's continental set-up after `finishedSeason`: the lists, then
// with `draw` and the first cup's option, the draws, the super cups and the
// fixtures.
void PrepareContinental(World& w, int finishedSeason, bool draw);

// "Grupo 1" .. "Grupo 8".
std::string GroupName(int group);

// The heading of a zone's table: "Libertadores", "Liga dos Campeões",
// "Copa Sul-Americana", "Liga Europa da UEFA", with
// " (grupos ainda não sorteados)" before the draw.
std::string ContinentalCupName(int competition, int zone);
std::string GroupTableHeading(int competition, int zone, bool drawn);

// The bracket screen's title: "Libertadores - 2ª Fase" ...
std::string KnockoutTitle(int competition, int zone);

// After a continental day: every group ranked; at the end of the group
// stage the third and fourth out and the round of 16 filled.
void CloseGroupDay(World& w, int competition);

}  // namespace tornelio::competitions
