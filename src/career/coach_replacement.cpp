#include <array>

#include "career/coach_market.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

bool IsFreeComputerCoach(const Coach& k) {
  return k.clube < 0 && !k.humano && !k.nome.empty();
}

template <typename Pred>
int FirstCoach(const World& w, Pred pred) {
  for (int k = 0; k < static_cast<int>(w.coaches.size()); ++k)
    if (pred(w.coaches[k])) return k;
  return -1;
}

int FreeCoachOf(const World& w, int country, int division) {
  return FirstCoach(w, [&](const Coach& k) {
    return IsFreeComputerCoach(k) && k.pais == country && (division < 0 || k.divisao == division);
  });
}

int AnyFreeCoach(const World& w) {
  return FirstCoach(w, IsFreeComputerCoach);
}

// Whether the league-day redraw of the swap direction applies, with its
// threshold: the worse the place, the likelier a coach from the division
// below.
int SwapThreshold(const World& w, int place) {
  if (w.gs.formato == kTenClubFormat) return place > 5 ? 20 : -1;
  if (place >= 16) return 20;
  if (place >= 11) return 50;
  if (place >= 6) return 70;
  return -1;
}

// The first coach of a club of `division` between table places `from` and
// `to` (either direction) who may be taken: not human, not just hired, not
// the sacking club's.
Replacement TakeFromTable(const World& w, int league, int division, int from, int to, int sacking) {
  const int step = from <= to ? 1 : -1;
  for (int place = from; place != to + step; place += step) {
    if (place < 1 || place > kDivisionSlots) continue;
    const int club = w.countryLeagues[league].standings[division - 1][place - 1];
    if (club < 0 || club == sacking) continue;
    const int coach = w.clubs[club].tecnico;
    if (coach < 0 || w.coaches[coach].humano || w.coaches[coach].contratado) continue;
    return {coach, club};
  }
  return {};
}

Replacement SwapCoach(World& w, int club) {
  const Club& c = w.clubs[club];
  const int league = FindCountryLeague(w, c.pais);
  if (league < 0 || c.divisao < 1) return {};
  const bool ten = w.gs.formato == kTenClubFormat;
  const int i = ten ? 10 : 17 + w.rng.Random(3);
  const int e = ten ? 3 : 5;
  const int j = ten ? 2 : 2 + w.rng.Random(3);
  int f = w.rng.Random(2);
  if (w.gs.phase == kEvLeague) {
    const int t = SwapThreshold(w, c.compPosition[kEvLeague]);
    if (t >= 0) f = w.rng.Random(100) > t ? 1 : 0;
  }
  const int lastDivision = ten ? 4 : 2;
  if (c.divisao >= lastDivision || w.countryLeagues[league].divisionCount <= c.divisao) f = 0;
  if (f == 1) return TakeFromTable(w, league, c.divisao + 1, j, i, club);
  return TakeFromTable(w, league, c.divisao, i, e, club);
}

// A coach of a club of the country that plays no national division.
Replacement CoachOfClubWithoutDivision(const World& w, int club) {
  const int country = w.clubs[club].pais;
  for (int other = 0; other < w.gs.numclubesliga; ++other) {
    const Club& o = w.clubs[other];
    if (other == club || o.pais != country || o.divisao != 0 || o.tecnico < 0) continue;
    if (w.coaches[o.tecnico].humano) continue;
    return {o.tecnico, other};
  }
  return {};
}

constexpr std::array<std::string_view, 11> kFirstNames = {
    "Adalberto", "Benedito",    "Claudionor", "Djalma",   "Evaristo", "Fausto",
    "Gervásio",  "Hildebrando", "Ivo",        "Jurandir", "Lourival"};
constexpr std::array<std::string_view, 11> kSurnames = {
    "Albuquerque", "Barreto", "Cavalcanti", "Damasceno", "Esteves", "Figueiredo",
    "Guimarães",   "Holanda", "Itaboraí",   "Junqueira", "Lacerda"};

int CreateCoach(World& w, int club) {
  Coach k{};
  // Two statements: the operands of one "+" may be drawn in either order,
  // and the game must be the same whichever compiler built it.
  const std::string_view first = kFirstNames[w.rng.Random(11)];
  const std::string name = std::string(first) + " " + std::string(kSurnames[w.rng.Random(11)]);
  k.nome.assignUtf8(name);
  k.clube = -1;
  k.clubeanterior = -1;
  k.pais = w.clubs[club].pais;
  k.divisao = w.clubs[club].divisao;
  w.coaches.push_back(k);
  return static_cast<int>(w.coaches.size()) - 1;
}

}  // namespace

Replacement FindReplacementCoach(World& w, int club) {
  const Club& c = w.clubs[club];
  if (int k = FreeCoachOf(w, c.pais, c.divisao); k >= 0) return {k, -1};
  if (Replacement r = SwapCoach(w, club); r.coach >= 0) return r;
  if (int k = FreeCoachOf(w, c.pais, -1); k >= 0) return {k, -1};
  return {AnyFreeCoach(w), -1};
}

Replacement FindHumanReplacement(World& w, int club) {
  const Club& c = w.clubs[club];
  if (int k = FreeCoachOf(w, c.pais, c.divisao); k >= 0) return {k, -1};
  if (int k = FreeCoachOf(w, c.pais, -1); k >= 0) return {k, -1};
  if (c.divisao > 1) {
    if (Replacement r = CoachOfClubWithoutDivision(w, club); r.coach >= 0) return r;
  }
  if (int k = AnyFreeCoach(w); k >= 0) return {k, -1};
  return {CreateCoach(w, club), -1};
}

}  // namespace tornelio
