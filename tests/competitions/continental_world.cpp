/*
 * Builds the shared World for the continental tests. It starts from a format-2 season world with
 * both continental cups and the national cup on, and gives Brazil 40 league clubs in two
 * divisions. Every other South American and European country gets ten extra clubs, and each
 * other-continent country except Mexico gets three. ClubOf finds clubs by country, and
 * RecordChampion records past titles.
 */
#include "continental_world.h"

#include <algorithm>

#include "chronicle/history.h"
#include "competitions/continental.h"
#include "competitions/country_clubs.h"
#include "season_world.h"
#include "setup/world_setup.h"
#include "world/countries.h"

namespace tornelio::test {
namespace {

// Levels run from 10 down to 11 - count. tecnico is set to the club's own index, which the later
// resize of coaches covers. numclubesextra is kept equal to the number of added clubs.
void AddExtraClubs(World& w, int country, int count) {
  for (int i = 0; i < count; ++i) {
    Club c{};
    c.pais = country;
    c.nivel = 10 - i;
    c.tecnico = static_cast<int32>(w.clubs.size());
    w.clubs.push_back(c);
  }
  w.gs.numclubesextra += count;
}

}  // namespace

World MakeContinentalWorld(int temporada) {
  World w = MakeSeasonWorld(2, temporada);
  w.gs.continental1Enabled = w.gs.continental2Enabled = 1;
  w.gs.cupEnabled = 1;
  const int brazil = AddCountry(w, kBrasil, 40);
  FillDivisionsInOrder(w, brazil, 2);
  CountryLeague& league = w.countryLeagues[brazil];
  // Copying 80 division entries into standings makes the tables start in division order, so club 0
  // counts as first.
  std::copy(&league.divisionClubs[0][0], &league.divisionClubs[0][0] + 80, &league.standings[0][0]);
  for (int code : competitions::SouthAmericanZone()) {
    if (code != kBrasil) AddExtraClubs(w, code, 10);
  }
  for (int code : competitions::EuropeanZone())
    AddExtraClubs(w, code, 10);
  for (int code : competitions::OtherContinents()) {
    // Mexico is skipped here. The tests still find a second Mexican club, so Mexico's clubs come
    // from the South American loop.
    if (code != kMexico) AddExtraClubs(w, code, 3);
  }
  // Coaches and accounts are sized only after every club exists, and BuildCompetitions runs last.
  w.coaches.resize(w.clubs.size());
  w.clubAccounts.resize(w.gs.numclubesliga + w.gs.numclubesextra);
  BuildCompetitions(w);
  return w;
}

// Returns the n-th club of the country (counting from 1) in index order, or -1 if it has fewer
// clubs.
int ClubOf(const World& w, std::string_view country, int n) {
  const int code = competitions::CountryCodeOf(country);
  for (int c = 0; c < static_cast<int>(w.clubs.size()); ++c) {
    if (w.clubs[c].pais == code && --n == 0) return c;
  }
  return -1;
}

// The season is swapped in only for the AddChampion call, so the title is recorded under that
// season, and the current season is then restored.
void RecordChampion(World& w, int code, int club, int season, int place) {
  const int saved = w.gs.temporada;
  w.gs.temporada = season;
  AddChampion(w, code, club, w.clubs[club].pais, place, -1, -1, -1);
  w.gs.temporada = saved;
}

}  // namespace tornelio::test
