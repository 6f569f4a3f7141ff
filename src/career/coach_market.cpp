/*
 * Links coaches to clubs and unlinks them. HireCoach sets both sides of the link, resets
 * confidence, loan and ticket prices, and draws the club's starting cash by division. For a human
 * coach it calls BecomeHuman, which takes a free slot in gs.humanClubs, recomputes the country and
 * state human marks and resets the squad. FireCoach clears the link, records the coach's previous
 * club and the division he will be offered jobs from. For a human coach, StopBeingHuman also
 * cancels the club's friendlies and deletes its news.
 */
#include "career/coach_market.h"

#include <algorithm>
#include <array>

#include "career/friendlies.h"
#include "chronicle/news.h"
#include "club/stadium.h"
#include "world/countries.h"
#include "world/player_rules.h"
#include "world/squad.h"

namespace tornelio {
namespace {

constexpr int kHiredMark = 5;
constexpr int kHiredBoard = 100;
constexpr int kHiredFans = 80;
constexpr int kOfferedForLoan = 1;

// The cash a club starts with under a new coach, by division 0..4: base and
// random extra.
struct CashRange {
  std::int64_t base, extra;
};
// A club in division 2, for example, gets 4,000,000 plus a random draw below the 1,000,000 extra,
// passed through UnitsToMoney.
constexpr std::array<CashRange, 5> kHiringCash = {{{500'000, 200'000},
                                                   {6'000'000, 2'000'000},
                                                   {4'000'000, 1'000'000},
                                                   {2'000'000, 1'000'000},
                                                   {1'000'000, 500'000}}};

bool IsHuman(const World& w, int coach) {
  // A coach of -1 gives false without indexing the coach list.
  return coach >= 0 && w.coaches[coach].humano;
}

// The squad's resets when a human coach arrives or leaves.
void ResetSquad(World& w, int club) {
  const Date today = Today(w);
  for (int i : SquadOf(w, club)) {
    Player& p = w.players[i];
    p.avenda = 0;
    p.moral = kContentMorale;
    p.semjogar = 1;
    if (p.emprestimo == kOfferedForLoan) p.emprestimo = 0;
    // For example, a draw of 5 sets the contract end to today + 7 × 15 = today + 105.
    p.fimcontrato = today + 7 * (10 + w.rng.Random(30));
  }
}

bool AnyHumanClub(const World& w, auto sameArea) {
  // Entries below zero are empty slots and are skipped.
  return std::ranges::any_of(w.gs.humanClubs,
                             [&](int c) { return c >= 0 && sameArea(w.clubs[c]); });
}

// The country and state marks follow the human clubs.
void MarkHumanAreas(World& w, const Club& club) {
  const int league = FindCountryLeague(w, club.pais);
  // A country without a league gets no country mark.
  if (league >= 0) {
    w.countryLeagues[league].hasHumanClub =
        AnyHumanClub(w, [&](const Club& c) { return c.pais == club.pais; });
  }
  // The state mark exists only for Brazilian clubs whose estado is inside 0..kStateCount-1.
  if (club.estado >= 0 && club.estado < kStateCount && club.pais == kBrasil) {
    w.states[club.estado].temhumano = AnyHumanClub(
        w, [&](const Club& c) { return c.pais == club.pais && c.estado == club.estado; });
  }
}

void BecomeHuman(World& w, int club) {
  Club& c = w.clubs[club];
  c.humano = 1;
  // Takes the first empty (-1) slot; if none is left, the list stays unchanged.
  auto* slot = std::ranges::find(w.gs.humanClubs, -1);
  if (slot != std::end(w.gs.humanClubs)) *slot = club;
  // The marks are recomputed after the slot is filled, so AnyHumanClub already sees this club.
  MarkHumanAreas(w, c);
  ResetSquad(w, club);
}

void StopBeingHuman(World& w, int club) {
  Club& c = w.clubs[club];
  c.humano = 0;
  // The marks are recomputed after the club is removed, so an area's mark clears only when no
  // other human club remains there.
  std::ranges::replace(w.gs.humanClubs, club, -1);
  MarkHumanAreas(w, c);
  ResetSquad(w, club);
  CancelClubFriendlies(w, club);
  DeleteClubNews(w, club);
}

// The division a fired coach is offered jobs from: a second division of only
// two counts as the last one in the four-division format.
int DivisionAfter(const World& w, const Club& club) {
  const int league = FindCountryLeague(w, club.pais);
  const bool shortLeague = league >= 0 && w.countryLeagues[league].divisionCount == 2;
  // For example, in the ten-club format a league of two divisions sends a fired division-2 coach
  // to offers from division 4.
  if (w.gs.formato == kTenClubFormat && shortLeague && club.divisao == 2) return 4;
  return club.divisao;
}

}  // namespace

void HireCoach(World& w, int club, int coach) {
  Club& c = w.clubs[club];
  Coach& k = w.coaches[coach];
  c.tecnico = coach;
  k.clube = club;
  k.empregado = 1;
  k.contratado = kHiredMark;
  c.confiancadiretoria = kHiredBoard;
  c.confiancatorcida = kHiredFans;
  // clubAccounts may be shorter than clubs, and clubs past its end have no loan to clear.
  if (club < static_cast<int>(w.clubAccounts.size())) w.clubAccounts[club].bankloan = 0;
  ApplyReferenceTicketPrices(w, club);
  if (k.humano) BecomeHuman(w, club);
  // Divisions outside 0..4 are clamped, so -1 uses the division-0 cash.
  const int division = std::clamp(c.divisao, 0, 4);
  const CashRange cash = kHiringCash[division];
  c.dinheiro = UnitsToMoney(cash.base + w.rng.Random(static_cast<int>(cash.extra)));
  w.coachHires.push_back({coach, w.gs.temporada, club});
}

void FireCoach(World& w, int club, int coach) {
  Club& c = w.clubs[club];
  c.tecnico = -1;
  // The club loses its coach even when it had none (-1).
  if (coach < 0) return;
  Coach& k = w.coaches[coach];
  k.divisao = DivisionAfter(w, c);
  k.clube = -1;
  k.clubeanterior = club;
  k.empregado = 0;
  if (IsHuman(w, coach)) StopBeingHuman(w, club);
}

}  // namespace tornelio
