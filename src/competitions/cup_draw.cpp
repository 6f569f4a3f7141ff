/*
 * Chooses each country's national cup entrants, shuffles them and writes them into the empty
 * two-legged ties of the cup's first drawn round, flagging them inCup. ChooseEntrants picks a pot
 * rule by format, division count, country and season, and PotFiller builds pots of up to 16 clubs.
 * A 32-club cup pairs pot a with pot b tie by tie, and a 16-club cup pairs the two halves of pot
 * a. The cup's fixtures must already exist, since the ties are found with FindFixture and filled
 * in place.
 */
#include "competitions/cup_draw.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "competitions/country_clubs.h"
#include "competitions/fixtures.h"
#include "world/countries.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

constexpr int kPotSize = 16;

// Collects a cup's entrants in pot order.
class PotFiller {
 public:
  // Every adder stops at capacity, so the order of calls sets priority: clubs asked for later only
  // get the places still left.
  PotFiller(const World& w, const CountryLeague& league, std::size_t capacity = kPotSize)
      : w_(w), league_(league), capacity_(capacity) {}

  std::vector<int>& pot() { return pot_; }

  // Slots first..last (1-based) of a division, empty slots skipped.
  void slots(int division, int first, int last) {
    // Empty slots (-1) are dropped by add, so a range can yield fewer clubs than it spans.
    for (int s = first; s <= last && !full(); ++s)
      add(league_.divisionClubs[division - 1][s - 1]);
  }

  // The clubs of a division that are (or are not) human-controlled.
  void division(int division, bool human) {
    // A division past the country's count adds nothing, which lets the pot rules name divisions 3
    // and 4 unconditionally.
    if (division > league_.divisionCount) return;
    for (int s = 1; s <= kDivisionSlots && !full(); ++s) {
      const int club = league_.divisionClubs[division - 1][s - 1];
      if (club >= 0 && (w_.clubs[club].humano != 0) == human) add(club);
    }
  }

  // The country's clubs in no division.
  void withoutDivision(int first, int count) {
    for (int c = first; c < first + count && !full(); ++c) {
      // divisao 0 marks the clubs seeded below the last division.
      if (w_.clubs[c].divisao == 0) add(c);
    }
  }

  // Division slots in order, skipping clubs of the first continental cup.
  void outsideContinental(int divisions) {
    for (int d = 0; d < divisions; ++d) {
      for (int s = 0; s < kDivisionSlots && !full(); ++s) {
        const int club = league_.divisionClubs[d][s];
        if (club >= 0 && !w_.clubs[club].inCont1) add(club);
      }
    }
  }

 private:
  bool full() const { return pot_.size() >= capacity_; }

  void add(int club) {
    if (club >= 0) pot_.push_back(club);
  }

  const World& w_;
  const CountryLeague& league_;
  std::size_t capacity_;
  std::vector<int> pot_;
};

struct Pots {
  std::vector<int> a;
  std::vector<int> b;  // empty in a 16-club cup
};

// Example with four divisions: pot a is division 1's 10 clubs plus division 2 slots 1..6, 16 in
// all; pot b is slots 7..10, then the human clubs of divisions 3 and 4, then the other clubs of 3
// and 4, until it holds 16.
Pots TenClubPots(const World& w, const CountryLeague& league, int first) {
  PotFiller a(w, league);
  a.slots(1, 1, 10);
  a.slots(2, 1, 6);
  PotFiller b(w, league);
  b.slots(2, 7, 10);
  b.division(3, true);
  b.division(4, true);
  b.division(3, false);
  if (league.divisionCount == 4) b.division(4, false);
  // With three divisions, clubs in no division fill what pot b still lacks.
  if (league.divisionCount == 3) b.withoutDivision(first, league.clubCount);
  return {a.pot(), b.pot()};
}

Pots TwentyClubPots(const World& w, const CountryLeague& league) {
  PotFiller a(w, league);
  a.slots(1, 1, 16);
  PotFiller b(w, league);
  b.slots(1, 17, 20);
  b.division(2, true);
  b.division(2, false);
  return {a.pot(), b.pot()};
}

// Brazil from the second season: the best clubs outside the Libertadores.
Pots BrazilPots(const World& w, const CountryLeague& league) {
  // Up to 32 clubs of the top two divisions that are not in the first continental cup; the first
  // 16 gathered form pot a and the rest pot b, so 27 gathered gives pots of 16 and 11.
  PotFiller all(w, league, 2 * kPotSize);
  all.outsideContinental(2);
  std::vector<int>& clubs = all.pot();
  const auto middle = clubs.begin() + std::min<std::ptrdiff_t>(kPotSize, clubs.size());
  return {std::vector<int>(clubs.begin(), middle), std::vector<int>(middle, clubs.end())};
}

Pots SingleRoundPot(const World& w, const CountryLeague& league) {
  const bool tenClubs = w.gs.formato == kTenClubFormat;
  PotFiller pot(w, league);
  // Human clubs are added before the others so that they keep a place when the divisions hold more
  // than 16 clubs.
  pot.division(1, true);
  if (tenClubs) pot.division(2, true);
  pot.division(1, false);
  if (tenClubs) pot.division(2, false);
  return {pot.pot(), {}};
}

Pots ChooseEntrants(const World& w, const CountryLeague& league, int first) {
  if (!CupHasFirstRound(w.gs, league)) return SingleRoundPot(w, league);
  if (w.gs.formato == kTenClubFormat) return TenClubPots(w, league, first);
  if (league.countryCode == kBrasil && w.gs.temporada >= 2) return BrazilPots(w, league);
  return TwentyClubPots(w, league);
}

// A pot of 16 entries (missing clubs as -1), each position exchanged in
// turn with a random one.
std::vector<int> Shuffled(World& w, std::vector<int> pot) {
  // A short pot is padded with -1, and those entries become byes.
  pot.resize(kPotSize, -1);
  for (int i = 0; i < kPotSize; ++i)
    std::swap(pot[i], pot[w.rng.Random(kPotSize)]);
  return pot;
}

void SetTie(World& w, int leg1, int home, int away) {
  w.fixtures[leg1].homeClub = home;
  w.fixtures[leg1].awayClub = away;
  w.fixtures[leg1 + 1].homeClub = away;
  w.fixtures[leg1 + 1].awayClub = home;
  // A -1 side gets no flag; TieWinner later lets the other club of the tie through unplayed.
  for (int club : {home, away}) {
    if (club >= 0) w.clubs[club].inCup = 1;
  }
}

}  // namespace

void DrawCup(World& w, int countryLeague) {
  const CountryLeague& league = w.countryLeagues[countryLeague];
  const int first = FirstClubOf(w, countryLeague);
  // Last draw's flags are cleared for every club of the entry, even when no cup fixtures are found
  // below.
  for (int c = first; c < first + league.clubCount; ++c)
    w.clubs[c].inCup = 0;

  const bool thirtyTwo = CupHasFirstRound(w.gs, league);
  // Ties are stored as consecutive leg pairs, so tie k's first leg sits at leg1 + 2k.
  const int leg1 = FindFixture(w, countryLeague, kEvCup, thirtyTwo ? 1 : 2);
  if (leg1 < 0) return;

  Pots pots = ChooseEntrants(w, league, first);
  const std::vector<int> a = Shuffled(w, std::move(pots.a));
  if (thirtyTwo) {
    const std::vector<int> b = Shuffled(w, std::move(pots.b));
    for (int k = 0; k < kPotSize; ++k)
      SetTie(w, leg1 + 2 * k, a[k], b[k]);
  } else {
    // Eight ties, in which a[k] meets a[k + 8].
    for (int k = 0; k < kPotSize / 2; ++k)
      SetTie(w, leg1 + 2 * k, a[k], a[k + kPotSize / 2]);
  }
}

void DrawAllCups(World& w) {
  bool anyFirstRound = false;
  for (int i = 0; i < static_cast<int>(w.countryLeagues.size()); ++i) {
    DrawCup(w, i);
    anyFirstRound = anyFirstRound || FindFixture(w, i, kEvCup, 1) >= 0;
  }
  // With no round 1 in any country, the season's cup starts at round 2.
  if (!anyFirstRound) w.gs.cupRound = 2;
}

}  // namespace tornelio
