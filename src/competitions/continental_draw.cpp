// The draws of the continental cups: seeds and other places of each zone,
// the shared European places and the groups.

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "competitions/continental.h"
#include "competitions/fixtures.h"
#include "competitions/super_cup.h"
#include "world/competition_shape.h"
#include "world/event_codes.h"

namespace tornelio::competitions {
namespace {

// Each zone fills 8 groups with one seed each and three of the 24 others. FormGroups pads short
// pots with -1 and cuts longer ones to these sizes.
constexpr int kSeeds = 8;
constexpr int kOthers = 24;
// Cap on the random redraws in SharedPlace. If every draw lands on a country whose list is empty,
// the place stays -1.
constexpr int kSharedPlaceDraws = 50;

// Entries first..last of a country's list.
struct Places {
  std::string_view country;
  int first;
  int last;
};

// Seeds use entries 1..4 of the Brazil and Argentina lists, and the second cup uses entries 5..8,
// so the two cups draw on different list positions.
constexpr std::array<Places, 2> kLibertadoresSeeds = {{{"Brasil", 1, 4}, {"Argentina", 1, 4}}};
constexpr std::array<Places, 2> kSulAmericanaSeeds = {{{"Brasil", 5, 8}, {"Argentina", 5, 8}}};
constexpr std::array<std::string_view, 5> kSouthAmericanMiddle = {"Uruguai", "Paraguai", "Chile",
                                                                  "Colômbia", "México"};
constexpr std::array<std::string_view, 3> kSouthAmericanSmall = {"Peru", "Bolivia", "Venezuela"};

constexpr std::array<Places, 4> kChampionsSeeds = {
    {{"Inglaterra", 1, 2}, {"Espanha", 1, 2}, {"Itália", 1, 2}, {"Alemanha", 1, 2}}};
// These rows give 22 clubs: England, Spain and Italy 2 each, Germany 1, France 3, Holland and
// Portugal 2 each, then 8 countries with 1. The two shared places bring the total to the 24
// others.
constexpr std::array<Places, 15> kChampionsOthers = {{
    {"Inglaterra", 3, 4},
    {"Espanha", 3, 4},
    {"Itália", 3, 4},
    {"Alemanha", 3, 3},
    {"França", 1, 3},
    {"Holanda", 1, 2},
    {"Portugal", 1, 2},
    {"Rússia", 1, 1},
    {"Ucrânia", 1, 1},
    {"Grécia", 1, 1},
    {"Romênia", 1, 1},
    {"Escócia", 1, 1},
    {"Bélgica", 1, 1},
    {"Rep. Tcheca", 1, 1},
    {"Turquia", 1, 1},
}};
constexpr std::array<std::string_view, 3> kSharedPlaceA = {"Dinamarca", "Croácia", "Bulgaria"};
constexpr std::array<std::string_view, 4> kSharedPlaceB = {"Hungria", "Sérvia", "Suécia",
                                                           "Áustria"};
constexpr std::array<Places, 4> kEuropaSeeds = {
    {{"Inglaterra", 5, 6}, {"Espanha", 5, 6}, {"Itália", 5, 6}, {"Alemanha", 4, 5}}};
// 24 rows' worth of clubs in all. Germany's entries 4..5 and 6 follow its entries 1..3 used in the
// first cup, and Holland adds entry 4 after entry 3.
constexpr std::array<Places, 20> kEuropaOthers = {{
    {"Inglaterra", 7, 7}, {"Espanha", 7, 7},  {"Itália", 7, 7},  {"França", 4, 5},
    {"Holanda", 3, 3},    {"Portugal", 3, 4}, {"Rússia", 2, 3},  {"Ucrânia", 2, 2},
    {"Grécia", 2, 2},     {"Romênia", 2, 2},  {"Escócia", 2, 2}, {"Bélgica", 2, 2},
    {"Turquia", 2, 3},    {"Polônia", 1, 1},  {"Suiça", 1, 1},   {"Georgia", 1, 1},
    {"Noruega", 1, 1},    {"Bosnia", 1, 1},   {"Holanda", 4, 4}, {"Alemanha", 6, 6},
}};

// Collects club indices in call order from ranges of country lists. A position past a list's end
// adds -1, which later becomes an empty slot in a group.
class Entrants {
 public:
  explicit Entrants(const QualifierTable& lists) : lists_(lists) {}

  std::vector<int>& clubs() { return clubs_; }

  void add(std::string_view country, int first, int last) {
    const QualifierList& list = lists_[CountryCodeOf(country)];
    for (int n = first; n <= last; ++n)
      clubs_.push_back(list.at(n));
  }

  template <std::size_t N>
  void add(const std::array<Places, N>& places) {
    for (const Places& p : places)
      add(p.country, p.first, p.last);
  }

  void addClub(int club) { clubs_.push_back(club); }

  // -1 when the country's list is empty.
  int head(std::string_view country) const { return lists_[CountryCodeOf(country)].at(1); }

 private:
  const QualifierTable& lists_;
  std::vector<int> clubs_;
};

struct ZoneDraw {
  std::vector<int> seeds;
  std::vector<int> others;
};

// holder is the previous champion of this cup, or -1. When present, he takes Ecuador's third
// place. Either way the others total 24: 15 from the middle countries, 3 from Ecuador or the
// holder, and 6 from the small countries.
ZoneDraw Libertadores(const QualifierTable& lists, int holder) {
  Entrants seeds(lists), others(lists);
  seeds.add(kLibertadoresSeeds);
  for (std::string_view country : kSouthAmericanMiddle)
    others.add(country, 1, 3);
  others.add("Equador", 1, 2);
  if (holder >= 0)
    others.addClub(holder);
  else
    others.add("Equador", 3, 3);
  for (std::string_view country : kSouthAmericanSmall)
    others.add(country, 1, 2);
  return {seeds.clubs(), others.clubs()};
}

ZoneDraw SulAmericana(const QualifierTable& lists, int holder) {
  Entrants seeds(lists), others(lists);
  seeds.add(kSulAmericanaSeeds);
  for (std::string_view country : kSouthAmericanMiddle)
    others.add(country, 4, 6);
  // Ecuador's third club was skipped in the Libertadores when there is a holder, so here its range
  // starts at 3. Otherwise it starts at 4. Either way three Ecuador clubs join.
  const int equador = holder >= 0 ? 3 : 4;
  others.add("Equador", equador, equador + 2);
  for (std::string_view country : kSouthAmericanSmall)
    others.add(country, 3, 4);
  return {seeds.clubs(), others.clubs()};
}

// The first of the countries whose list head is human-coached; otherwise
// the head of one drawn at random, drawn again while missing.
template <std::size_t N>
int SharedPlace(World& w, const Entrants& entrants,
                const std::array<std::string_view, N>& countries) {
  // A head of list coached by a human takes the shared place outright, checked in the array's
  // order.
  for (std::string_view country : countries) {
    const int head = entrants.head(country);
    if (head >= 0 && w.clubs[head].humano) return head;
  }
  int club = -1;
  // Each draw picks one country uniformly by index and takes its head, stopping at the first
  // country that has one.
  for (int draw = 0; draw < kSharedPlaceDraws && club < 0; ++draw)
    club = entrants.head(countries[w.rng.Random(static_cast<int>(N))]);
  return club;
}

ZoneDraw Champions(World& w, const QualifierTable& lists) {
  Entrants seeds(lists), others(lists);
  seeds.add(kChampionsSeeds);
  others.add(kChampionsOthers);
  // The shared places are appended after the 22 fixed others, which brings the pot to 24.
  others.addClub(SharedPlace(w, others, kSharedPlaceA));
  others.addClub(SharedPlace(w, others, kSharedPlaceB));
  return {seeds.clubs(), others.clubs()};
}

ZoneDraw Europa(const QualifierTable& lists) {
  Entrants seeds(lists), others(lists);
  seeds.add(kEuropaSeeds);
  others.add(kEuropaOthers);
  return {seeds.clubs(), others.clubs()};
}

// Swaps each position in turn with a position drawn from the whole pot, using the world's
// generator.
void Shuffle(World& w, std::vector<int>& pot) {
  const int n = static_cast<int>(pot.size());
  for (int i = 0; i < n; ++i)
    std::swap(pot[i], pot[w.rng.Random(n)]);
}

void FormGroups(World& w, ZoneDraw draw, ContinentalGroups& groups, int competition) {
  // Padding happens before shuffling, so the empty slots land in random groups.
  draw.seeds.resize(kSeeds, -1);
  draw.others.resize(kOthers, -1);
  Shuffle(w, draw.seeds);
  Shuffle(w, draw.others);
  const bool first = competition == kEvCont1;
  // Group g takes seed g and others 3g..3g+2. For example, group 2 takes others 6, 7 and 8.
  for (int g = 0; g < kContinentalGroups; ++g) {
    groups[g][0] = draw.seeds[g];
    for (int k = 1; k <= 3; ++k)
      groups[g][k] = draw.others[3 * g + k - 1];
    for (int club : groups[g]) {
      if (club < 0) continue;
      Club& c = w.clubs[club];
      (first ? c.cont1Group : c.cont2Group) = g + 1;
      (first ? c.inCont1 : c.inCont2) = 1;
    }
  }
}

// Clears every club's continental flags before a new draw, so last season's groups and entries
// can't carry over. It also restarts both cups' turn, round and leg counters and the club world
// championship stage at 1.
void ResetContinental(World& w) {
  for (Club& c : w.clubs) {
    c.cont1Group = c.cont2Group = 0;
    c.inCont1 = c.inCont2 = c.inClubWorldCup = 0;
  }
  GameState& gs = w.gs;
  gs.cont1Turn = gs.cont1Round = gs.cont1Leg = 1;
  gs.cont2Turn = gs.cont2Round = gs.cont2Leg = 1;
  gs.clubWorldCupStage = 1;
}

}  // namespace

void DrawContinentalCups(World& w, const QualifierTable& lists, int finishedSeason) {
  ResetContinental(w);
  // A Libertadores holder is looked up only when finishedSeason is at least 2. Before that no
  // champion is recorded.
  const int holder = finishedSeason + 1 >= 3
                         ? ContinentalWinner(w, kEvCont1, kZoneSouthAmerica, finishedSeason)
                         : -1;
  FormGroups(w, Libertadores(lists, holder), w.gs.libertadoresGroups, kEvCont1);
  FormGroups(w, Champions(w, lists), w.gs.championsGroups, kEvCont1);
  // Without the second cup its flags and groups stay as ResetContinental left them.
  if (!w.gs.continental2Enabled) return;
  FormGroups(w, SulAmericana(lists, holder), w.gs.sulAmericanaGroups, kEvCont2);
  FormGroups(w, Europa(lists), w.gs.europaGroups, kEvCont2);
}

void PrepareContinental(World& w, int finishedSeason, bool draw) {
  // The lists are built even when no draw follows, and building the lists of countries not played
  // uses random numbers.
  const QualifierTable lists = BuildQualifiers(w, finishedSeason);
  if (!draw || !w.gs.continental1Enabled) return;
  DrawContinentalCups(w, lists, finishedSeason);
  // Super cups need the second cup and a season's winners, so there are none after the first
  // season.
  if (finishedSeason > 1 && w.gs.continental2Enabled) SetUpSuperCups(w, finishedSeason);
  GenerateContinentalFixtures(w, kEvCont1);
  if (w.gs.continental2Enabled) GenerateContinentalFixtures(w, kEvCont2);
}

}  // namespace tornelio::competitions
