// The crowd of a match: a fill percentage of each stadium sector by the
// competition and the two clubs, more tickets sold where a human club's
// price is below the reference, and the gate receipts.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>

#include "matchday/results.h"
#include "world/event_codes.h"
#include "world/money.h"

namespace tornelio {

namespace {

// The sector order matches the club's capacidade and preco arrays and the match's setores.
enum Sector { kG = 0, kA = 1, kCd = 2, kCm = 3 };
constexpr int kSectors = 4;
using Sectors = std::array<std::int64_t, kSectors>;

// Holds the working state for one match's crowd. capacity may be cut for lower divisions, while
// uncut keeps the real ground size. priceDiff is the reference price minus the home price per
// sector, so it is positive when the club sells cheaper. a holds the attendance being built, in 64
// bits until ComputeCrowd narrows it.
struct Crowd {
  World& w;
  const Club& s;       // home
  const Club& o;       // away
  Sectors capacity{};  // after the cuts of the lower divisions, where they apply
  Sectors uncut{};
  Sectors priceDiff{};
  Sectors a{};

  // Every draw advances the world's generator, so changing the order of the steps changes the
  // crowds drawn.
  int Random(int n) { return w.rng.Random(n); }
  bool TenClubs() const { return w.gs.formato == kTenClubFormat; }
  bool TwentyClubs() const { return w.gs.formato == kTwentyClubFormat; }

  // Every sector filled to a percentage drawn per sector.
  void Fill(const std::function<double()>& percent) {
    // percent is called once per sector, so each sector gets its own draw: 60 percent of a 20000
    // capacity gives 12000.
    for (int i = 0; i < kSectors; ++i)
      a[i] = Round(percent() / 100.0 * capacity[i]);
  }
};

bool In(int v, std::initializer_list<int> values) {
  for (int x : values) {
    if (v == x) return true;
  }
  return false;
}

Sectors Uncut(const Club& club) {
  Sectors c{};
  for (int i = 0; i < kSectors; ++i)
    c[i] = club.capacidade[i];
  return c;
}

// Lower divisions play in smaller grounds: capacities above a limit are cut
// to a random figure just below it.
void CutCapacities(Crowd& cr) {
  struct Cut {
    std::int64_t above;
    int base;
    int spread;
  };
  static constexpr std::array<std::array<Cut, kSectors>, 2> kCuts = {{
      {{{15000, 13000, 2000}, {35000, 30000, 5000}, {4000, 3000, 1000}, {500, 300, 200}}},  // 3
      {{{3000, 2000, 1000}, {15000, 13000, 2000}, {1000, 900, 100}, {150, 100, 50}}},       // 4
  }};
  const int division = cr.s.divisao;
  // Division 2 only cuts sector A, and only above 70000.
  if (division == 2 && cr.capacity[kA] > 70000) cr.capacity[kA] = 60000 + cr.Random(10000);
  if (division != 3 && division != 4) return;
  // Divisions 3 and 4 use rows 0 and 1 of kCuts: in division 3 a G sector of 20000 exceeds 15000
  // and becomes 13000 plus Random(2000).
  for (int i = 0; i < kSectors; ++i) {
    const Cut& cut = kCuts[division - 3][i];
    if (cr.capacity[i] > cut.above) cr.capacity[i] = cut.base + cr.Random(cut.spread);
  }
}

void ReplaceNegatives(Crowd& cr, int cmValue = 0) {
  if (cr.a[kA] < 0) cr.a[kA] = 50 + cr.Random(200);
  if (cr.a[kCd] < 0) cr.a[kCd] = 50 + cr.Random(50);
  if (cr.a[kG] < 0) cr.a[kG] = 50 + cr.Random(100);
  if (cr.a[kCm] < 0) cr.a[kCm] = cmValue;
}

// A human club selling below the reference price sells 12 % more tickets per
// unit of difference (fewer above it), within the stadium's real size.
void PriceStep(Crowd& cr) {
  if (!cr.s.humano) return;
  for (int i = 0; i < kSectors; ++i) {
    if (cr.priceDiff[i] == 0) continue;
    // With 1000 sold and a difference of 2, this gives 1000 + 240 = 1240; with a difference of -1
    // it gives 880. The result stays between 0 and the uncut size.
    std::int64_t v = cr.a[i] + Round(cr.a[i] * 0.12 * cr.priceDiff[i]);
    if (v < 0) v = 0;
    if (v > cr.uncut[i]) v = cr.uncut[i];
    cr.a[i] = v;
  }
}

void Cap(Crowd& cr) {
  for (int i = 0; i < kSectors; ++i) {
    if (cr.a[i] > cr.capacity[i]) cr.a[i] = cr.capacity[i];
  }
}

// Small sectors are raised to a random figure: G under 50, A under 100 and Cd under 10. A negative
// Cm becomes 0, or Random(20) with cmRandom.
void Floors(Crowd& cr, bool cmRandom = false) {
  if (cr.a[kG] < 50) cr.a[kG] = 50 + cr.Random(100);
  if (cr.a[kA] < 100) cr.a[kA] = 50 + cr.Random(200);
  if (cr.a[kCd] < 10) cr.a[kCd] = 50 + cr.Random(50);
  if (cr.a[kCm] < 0) cr.a[kCm] = cmRandom ? cr.Random(20) : 0;
}

// The common close of most competitions.
void Finish(Crowd& cr) {
  // Negatives are replaced before the price step, the price effect is then capped at the ground's
  // capacity, and the floors come last.
  ReplaceNegatives(cr);
  PriceStep(cr);
  Cap(cr);
  Floors(cr);
}

void AddPercent(std::int64_t& value, double percent) {
  value += Round(value * percent / 100.0);
}

void LeagueCrowd(Crowd& cr) {
  CutCapacities(cr);
  // Only the first round of the first turn fills at 50 plus Random(30) percent. Otherwise the fill
  // follows fan confidence, e.g. confidence 75 gives 60 plus Random(20).
  const bool openingDay = cr.w.gs.leagueRound == 1 && cr.w.gs.leagueTurn == 1;
  const double conf = cr.s.confiancatorcida;
  if (openingDay) {
    cr.Fill([&] { return 50.0 + cr.Random(30); });
  } else {
    cr.Fill([&] { return cr.Random(20) + 0.8 * conf; });
  }
  // A visitor of higher nivel adds 15 % to G and A, e.g. 10000 becomes 11500.
  if (cr.o.nivel > cr.s.nivel) {
    AddPercent(cr.a[kG], 15);
    AddPercent(cr.a[kA], 15);
  }
  constexpr int kBrazil = 29;
  // A same-state match between two clubs whose pais is kBrazil adds to G, A and Cd; these
  // additions compound on the one above.
  if (cr.s.pais == kBrazil && cr.o.pais == kBrazil && cr.s.estado == cr.o.estado) {
    AddPercent(cr.a[kG], 25);
    AddPercent(cr.a[kA], 35);
    AddPercent(cr.a[kCd], 10);
  }
  Finish(cr);
}

void CupCrowd(Crowd& cr) {
  struct Band {
    int low, mid, high, spread;
  };
  static constexpr std::array<Band, 5> kBands = {
      {{40, 65, 55, 25}, {70, 90, 85, 10}, {80, 95, 90, 5}, {90, 100, 100, 1}, {95, 100, 100, 1}}};
  // cupRound is clamped, so rounds past 5 use the last band.
  const int round = std::clamp(cr.w.gs.cupRound, 1, 5);
  const Band& b = kBands[round - 1];
  const int sd = cr.s.divisao;
  const int od = cr.o.divisao;
  // Up to three matchups apply by format and divisions, and a later matching Fill replaces an
  // earlier one. With the ten-club format, home in division 3 and visitor in division 1, in round
  // 2 each sector fills at 90 plus Random(10) percent.
  if ((cr.TenClubs() && In(sd, {3, 4, 5}) && In(od, {1, 2})) ||
      (cr.TwentyClubs() && In(sd, {2, 3, 5}) && od == 1)) {
    cr.Fill([&] { return b.mid + cr.Random(b.spread); });
  }
  if ((cr.TenClubs() && In(sd, {1, 2}) && In(od, {4, 5})) ||
      (cr.TwentyClubs() && sd == 1 && In(od, {2, 3}))) {
    cr.Fill([&] { return b.low + cr.Random(15); });
  }
  if ((cr.TenClubs() && In(sd, {1, 2}) && In(od, {1, 2})) ||
      (cr.TwentyClubs() && sd == 1 && od == 1)) {
    cr.Fill([&] { return b.high + cr.Random(b.spread); });
  }
  // When no matchup applied, a is still all zero and the fill falls back to confidence.
  if (cr.a[kG] == 0 && cr.a[kA] == 0) {
    cr.Fill([&] { return cr.Random(30) + 0.5 * cr.s.confiancatorcida; });
  }
  Finish(cr);
}

// Column of the continental tables by the competition's round counter.
int RoundColumn(int round) {
  // Rounds 1 to 3 share column 0; round 4 gives 1, 5 gives 2, 6 gives 3, and 7 or later gives 4.
  if (round <= 3) return 0;
  return std::min(round, 7) - 3;
}

int ConfidenceRow(int conf) {
  // Confidence up to 50 is row 0, 51 to 80 is row 1, and anything above is row 2.
  if (conf <= 50) return 0;
  if (conf <= 80) return 1;
  return 2;
}

int ZoneOf(const World& w, const Match& m) {
  if (m.jogo < 0 || m.jogo >= static_cast<int>(w.fixtures.size())) return 0;
  // The fixture's key serves as the zone; it is 0 when the slot has no fixture.
  return w.fixtures[m.jogo].key;
}

void FirstContinentalCrowd(Crowd& cr, int zone) {
  static constexpr std::array<std::array<int, 5>, 3> kBase = {
      {{30, 50, 60, 70, 80}, {40, 60, 70, 80, 85}, {45, 60, 70, 80, 85}}};
  // Confidence 60 in round 5 picks row 1, column 2, which is 70, or 65 in zone 1; the fill is then
  // 65 plus Random(15) percent.
  int base = kBase[ConfidenceRow(cr.s.confiancatorcida)][RoundColumn(cr.w.gs.cont1Round)];
  if (zone == 1) base -= 5;
  cr.Fill([&] { return base + cr.Random(15); });
  Finish(cr);
}

void SecondContinentalCrowd(Crowd& cr, int zone) {
  struct Pair {
    int sameCountry, otherCountry;
  };
  static constexpr std::array<std::array<Pair, 5>, 3> kBase = {{
      {{{15, 25}, {20, 30}, {30, 40}, {45, 50}, {60, 60}}},
      {{{20, 30}, {25, 30}, {35, 40}, {55, 55}, {65, 65}}},
      {{{25, 35}, {30, 40}, {40, 45}, {60, 60}, {65, 75}}},
  }};
  Pair base = kBase[ConfidenceRow(cr.s.confiancatorcida)][RoundColumn(cr.w.gs.cont2Round)];
  if (zone == 2) {
    base.sameCountry += 5;
    base.otherCountry += 10;
  }
  // Zone 2 raises both bases above; the same-country base applies when both clubs share pais.
  const int fill = cr.s.pais == cr.o.pais ? base.sameCountry : base.otherCountry;
  cr.Fill([&] { return fill + cr.Random(15); });
  // A home club outside divisions 1 to 4 gets no price effect.
  if (cr.s.divisao < 1 || cr.s.divisao > 4) cr.priceDiff = {};
  Finish(cr);
}

void StateOrSuperCupCrowd(Crowd& cr) {
  CutCapacities(cr);
  const double conf = cr.s.confiancatorcida;
  const int sd = cr.s.divisao;
  const int od = cr.o.divisao;
  // A confidence fill comes first and is replaced by any matchup that applies; after state round 5
  // every match is refilled at 70 plus Random(30). The close here runs the floors first and
  // replaces negatives last, unlike Finish.
  cr.Fill([&] { return cr.Random(20) + 0.5 * conf; });
  if ((cr.TenClubs() && In(sd, {0, 4}) && In(od, {1, 2})) ||
      (cr.TwentyClubs() && In(sd, {2, 3}) && od == 1)) {
    cr.Fill([&] { return 70.0 + cr.Random(30); });
  }
  if ((cr.TenClubs() && In(sd, {1, 2}) && In(od, {4, 0})) ||
      (cr.TwentyClubs() && sd == 1 && In(od, {2, 3}))) {
    cr.Fill([&] { return cr.Random(30) + 0.2 * conf; });
  }
  if ((cr.TenClubs() && In(sd, {1, 2}) && In(od, {1, 2})) ||
      (cr.TwentyClubs() && sd == 1 && od == 1)) {
    cr.Fill([&] { return 70.0 + cr.Random(30); });
  }
  if (cr.w.gs.stateRound > 5) cr.Fill([&] { return 70.0 + cr.Random(30); });
  Floors(cr, true);
  PriceStep(cr);
  Cap(cr);
  ReplaceNegatives(cr);
}

void FriendlyCrowd(Crowd& cr) {
  const bool same = cr.s.pais == cr.o.pais;
  // Fill as (base, spread) for clubs of the same country and of different ones.
  auto fill = [&](int sameBase, int sameSpread, int otherBase, int otherSpread) {
    cr.Fill([&] {
      return same ? sameBase + cr.Random(sameSpread) : otherBase + cr.Random(otherSpread);
    });
  };
  if (same) {
    cr.Fill([&] { return cr.Random(20) + 0.2 * cr.s.confiancatorcida; });
  } else {
    cr.Fill([&] { return 30.0 + cr.Random(20); });
  }
  const int sn = cr.s.nivel;
  const int on = cr.o.nivel;
  // Each later condition that holds refills the sectors, so the last one wins: levels 13 and 18
  // for clubs of different countries end at 65 plus Random(35).
  if (sn > on + 3) fill(10, 10, 10, 20);
  if (cr.s.divisao == 1 && cr.o.divisao > 1) fill(5, 10, 5, 15);
  if (sn <= 12 && on > 16) fill(50, 20, 70, 35);
  if ((sn == 13 || sn == 14) && on > 16) fill(40, 20, 65, 35);
  if (sn > 14 && on > 16) fill(20, 10, 60, 40);
  Finish(cr);
}

// The club world championship and the national-team tournaments have no rule
// of their own: a big occasion, the ground nearly full.
void ShowcaseCrowd(Crowd& cr) {
  cr.Fill([&] { return 70.0 + cr.Random(30); });
  // Ticket prices have no effect on this crowd.
  cr.priceDiff = {};
  Finish(cr);
}

}  // namespace

std::array<int32, 4> ComputeCrowd(World& w, int slot) {
  const Match& m = w.jogos[slot];
  const Club& home = w.clubs[m.mandante];
  Crowd cr{w, home, w.clubs[m.visitante]};
  cr.uncut = Uncut(home);
  cr.capacity = cr.uncut;
  // The home division is clamped to the rows of the ticket price table before its reference prices
  // are read.
  const int division = std::clamp(home.divisao, 0, kTicketPriceRows - 1);
  for (int i = 0; i < kSectors; ++i) {
    cr.priceDiff[i] = w.ticketPrices[division].setor[i] - home.preco[i];
  }
  // Any phase code not listed takes the showcase rule.
  switch (w.gs.phase) {
    case kEvLeague:
      LeagueCrowd(cr);
      break;
    case kEvCup:
      CupCrowd(cr);
      break;
    case kEvCont1:
      FirstContinentalCrowd(cr, ZoneOf(w, m));
      break;
    case kEvCont2:
      SecondContinentalCrowd(cr, ZoneOf(w, m));
      break;
    case kEvState:
    case kEvSuperCup:
      StateOrSuperCupCrowd(cr);
      break;
    case kEvFriendly:
      FriendlyCrowd(cr);
      break;
    default:
      ShowcaseCrowd(cr);
      break;
  }
  std::array<int32, 4> result{};
  for (int i = 0; i < kSectors; ++i)
    result[i] = static_cast<int32>(cr.a[i]);
  return result;
}

void SetCrowd(World& w, int slot) {
  Match& m = w.jogos[slot];
  const std::array<int32, 4> sectors = ComputeCrowd(w, slot);
  const Club& home = w.clubs[m.mandante];
  m.publico = 0;
  std::int64_t renda = 0;
  for (int i = 0; i < kSectors; ++i) {
    m.setores[i] = sectors[i];
    m.publico += sectors[i];
    // Receipts are each sector's attendance times the home price, rounded per sector and summed in
    // 64 bits before narrowing.
    renda += Round(static_cast<double>(sectors[i]) * home.preco[i]);
  }
  m.renda = static_cast<int32>(renda);
}

}  // namespace tornelio
