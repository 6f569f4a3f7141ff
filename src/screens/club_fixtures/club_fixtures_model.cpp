/*
 * Gathers a club's season fixtures for the fixtures screen, offers only the filters of the club's
 * continental zone, and maps a played row to its match report. Rows are reloaded through
 * ClubFixtures whenever a filter is chosen, passing that filter's competition code; -1 means every
 * competition.
 */
#include "screens/club_fixtures/club_fixtures_model.h"

#include <array>

#include "screens/match_report/match_report_model.h"
#include "world/countries.h"
#include "world/event_codes.h"

namespace tornelio::screens {
namespace {

// -1 marks a filter that every club sees.
constexpr int kEveryZone = -1;

constexpr std::array<FixtureFilter, 11> kFixtureFilters = {{
    {"Todos os jogos", -1, kEveryZone},
    {"Amistosos", kEvFriendly, kEveryZone},
    {"Nacional", kEvLeague, kEveryZone},
    {"Estadual", kEvState, kEveryZone},
    {"Copa", kEvCup, kEveryZone},
    {"Libertadores", kEvCont1, kSouthAmerica},
    {"Liga Campeões", kEvCont1, kEurope},
    {"Sul-Americana", kEvCont2, kSouthAmerica},
    {"Liga Europa", kEvCont2, kEurope},
    {"Recopa Europeia", kEvSuperCup, kEurope},
    {"Recopa Sul-Americana", kEvSuperCup, kSouthAmerica},
}};

// The continental names a club sees: South America's, or Europe's for
// every other continent.
int ZoneOf(const Club& club) {
  // Any continent but South America maps to Europe, so clubs elsewhere see the European entries.
  return ContinentOf(club.pais) == kSouthAmerica ? kSouthAmerica : kEurope;
}

}  // namespace

ClubFixturesModel::ClubFixturesModel(const World& w, int club) : w_(w), club_(club) {
  // The club index is not checked. Each club keeps 8 of the 11 filters: the 5 shared entries plus
  // the 3 of its zone.
  const int zone = ZoneOf(w.clubs[club]);
  for (const FixtureFilter& f : kFixtureFilters)
    if (f.zone == kEveryZone || f.zone == zone) filters_.push_back(f);
  rows_ = ClubFixtures(w, club, -1);
}

std::string ClubFixturesModel::Title() const {
  return "Jogos do seu time - " + w_.clubs[club_].nome.utf8();
}

void ClubFixturesModel::SelectFilter(int item) {
  if (item < 0 || item >= static_cast<int>(filters_.size())) return;
  filter_ = item;
  rows_ = ClubFixtures(w_, club_, filters_[item].code);
}

const std::vector<std::string>& ClubFixturesModel::Headers() {
  static const std::vector<std::string> headers{"Data", "",           "",        "",
                                                "",     "Campeonato", "Público", "Renda"};
  return headers;
}

int ClubFixturesModel::ReportOf(int row) const {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return -1;
  const int fixture = rows_[row].fixture;
  // An unplayed fixture gives -1 without searching for a report.
  return w_.fixtures[fixture].played ? FindFixtureReport(w_, fixture) : -1;
}

}  // namespace tornelio::screens
