// Invitations to employed human coaches during and at the end of the season.

#include <algorithm>
#include <functional>

#include "career/job_offers.h"
#include "competitions/state_groups.h"
#include "world/countries.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

constexpr int kContentBoard = 80;

// A table scan for the inviting club: a division of a country, from place
// `from` to place `to` (either direction).
struct Scan {
  int country;
  int division;
  int from, to;
};

// The first club of the scan not coached by a human and accepted by `also`.
int FirstComputerClub(
    const World& w, const Scan& s,
    const std::function<bool(int)>& also = [](int) { return true; }) {
  const int league = FindCountryLeague(w, s.country);
  if (league < 0 || s.division < 1 || s.division > kMaxDivisions) return -1;
  const int step = s.from <= s.to ? 1 : -1;
  for (int place = s.from; place != s.to + step; place += step) {
    if (place < 1 || place > kDivisionSlots) return -1;
    const int club = w.countryLeagues[league].standings[s.division - 1][place - 1];
    if (club >= 0 && !w.clubs[club].humano && also(club)) return club;
  }
  return -1;
}

// The first place scanned in a first division by a promising club: later
// for a club doing well in the state championship or the cup.
int FirstPlace(const Club& k) {
  if (k.compPosition[kEvState] == 3) return 5;
  if (k.compPosition[kEvCup] == 2) return 4;
  if (k.compPosition[kEvLeague] > 1) return 1;
  return 3;
}

int RandomCountry(World& w) {
  return w.countryLeagues[w.rng.Random(static_cast<int>(w.countryLeagues.size()))].countryCode;
}

int OtherCountry(World& w, int own) {
  std::vector<int> others;
  for (const CountryLeague& l : w.countryLeagues)
    if (l.countryCode != own) others.push_back(l.countryCode);
  return others.empty() ? -1 : others[w.rng.Random(static_cast<int>(others.size()))];
}

int LowPlace(World& w) {
  constexpr int kPlaces[] = {19, 18, 16, 13, 10};
  return kPlaces[w.rng.Random(5)];
}

using ScanOf = std::function<Scan(World&, const Club&)>;

// Who may be invited (format, division, highest place) and where the
// inviting club is looked for.
struct InvitationRule {
  int format;
  int division;
  int maxPlace;
  bool abroad;  // needs two or more league countries
  ScanOf scan;
};

const std::vector<InvitationRule>& Rules() {
  static const std::vector<InvitationRule> rules = {
      {4, 4, 2, false,
       [](World& w, const Club&) {
         const int u = RandomCountry(w);
         const int division = w.rng.Random(100) == 99 ? 1 : w.rng.Random(100) < 31 ? 2 : 3;
         return Scan{u, division, 6, 1};
       }},
      {4, 3, 2, false,
       [](World& w, const Club&) {
         const int u = RandomCountry(w);
         return Scan{u, w.rng.Random(100) < 11 ? 1 : 2, 6, 1};
       }},
      {4, 2, 3, false,
       [](World& w, const Club& k) {
         return Scan{RandomCountry(w), 1, FirstPlace(k), 10};
       }},
      {4, 1, 2, true,
       [](World& w, const Club& k) {
         const int first = w.rng.Random(100) == 0 ? 2 : FirstPlace(k);
         return Scan{OtherCountry(w, k.pais), 1, first, 10};
       }},
      {2, 4, 3, false,
       [](World& w, const Club&) {
         return Scan{RandomCountry(w), 3, LowPlace(w), 4};
       }},
      {2, 3, 4, false,
       [](World& w, const Club&) {
         return Scan{RandomCountry(w), 2, LowPlace(w), 4};
       }},
      {2, 2, 4, false,
       [](World& w, const Club&) {
         const int u = RandomCountry(w);
         const int from = w.rng.Random(100) < 81 ? 14 + w.rng.Random(6) : 8 + w.rng.Random(8);
         return Scan{u, 1, from, 5};
       }},
      {2, 1, 3, true,
       [](World& w, const Club& k) {
         const int from = 2 + w.rng.Random(2 + k.compPosition[kEvLeague]);
         return Scan{OtherCountry(w, k.pais), 1, from, 10};
       }},
  };
  return rules;
}

bool InvitationRound(const World& w) {
  const int round = w.gs.leagueRound;
  return w.gs.temporada > 1 && w.gs.leagueTurn == 2 && round >= 4 && round <= 16 && round % 2 == 0;
}

// The inviting club of the coach's club, -1 when none.
int InvitingClub(World& w, const Club& k) {
  const int format = w.gs.formato == kTenClubFormat ? kTenClubFormat : kTwentyClubFormat;
  for (const InvitationRule& r : Rules()) {
    if (r.format != format || r.division != k.divisao) continue;
    if (k.confiancadiretoria <= kContentBoard || k.compPosition[kEvLeague] > r.maxPlace) return -1;
    if (r.abroad && w.countryLeagues.size() < 2) return -1;
    return FirstComputerClub(w, r.scan(w, k));
  }
  return -1;
}

// The first place of the scan abroad: later for a club that did well in the
// state championship or the cup.
int SeasonEndFirstPlace(World& w, const Club& k) {
  if (w.rng.Random(100) == 0) return w.rng.Random(2);
  if (k.compPosition[kEvState] <= 3 || !PlaysStateChampionship(w, k)) return w.rng.Random(6);
  if (k.compPosition[kEvCup] == 2) return w.rng.Random(4);
  return w.rng.Random(3);
}

std::vector<int> SeasonEndClubs(World& w, const Club& k) {
  std::vector<int> offers;
  auto offer = [&](const Scan& s, const std::function<bool(int)>& also) {
    const int club = FirstComputerClub(
        w, s, [&](int c) { return std::ranges::find(offers, c) == offers.end() && also(c); });
    if (club >= 0) offers.push_back(club);
  };
  auto any = [](int) { return true; };
  const int place = k.compPosition[kEvLeague];
  if (w.rng.Random(100) > 10 && k.divisao == 1 && w.countryLeagues.size() >= 2 &&
      k.confiancadiretoria >= 81 && place <= 4) {
    offer({OtherCountry(w, k.pais), 1, SeasonEndFirstPlace(w, k) + 1, 10}, any);
  }
  const int league = FindCountryLeague(w, k.pais);
  const bool fourDivisions = league >= 0 && w.countryLeagues[league].divisionCount == 4;
  if (k.pais != kBrasil || !fourDivisions || k.divisao != 1 || place > 10) return offers;
  const bool states = StateChampionshipsPlayed(w);
  offer({k.pais, 4, 10 + w.rng.Random(5), 4},
        [&](int c) { return !states || PlaysStateChampionship(w, w.clubs[c]); });
  if (place == 1 && w.rng.Random(100) > 30) offer({k.pais, 1, 2 + w.rng.Random(4), 20}, any);
  if (w.rng.Random(100) > 30) offer({k.pais, 1, 12 + w.rng.Random(7), 20}, any);
  return offers;
}

}  // namespace

void SeasonEndOffers(World& w, CareerDecisions& decisions) {
  if (w.gs.formato == kTenClubFormat || w.countryLeagues.empty()) return;
  for (int coach : w.gs.humanCoachIds) {
    if (coach < 0 || w.coaches[coach].clube < 0) continue;
    const std::vector<int> clubs = SeasonEndClubs(w, w.clubs[w.coaches[coach].clube]);
    if (clubs.empty()) continue;
    FillInvitationSlots(w, clubs);
    PresentInvitations(w, coach, decisions);
  }
}

void MidSeasonInvitations(World& w, CareerDecisions& decisions) {
  if (!InvitationRound(w) || w.countryLeagues.empty()) return;
  for (int coach : w.gs.humanCoachIds) {
    if (coach < 0 || w.coaches[coach].clube < 0 || !w.coaches[coach].convidavel) continue;
    const int club = InvitingClub(w, w.clubs[w.coaches[coach].clube]);
    if (club < 0) continue;
    w.invitationSlots = {club, -1, -1, -1};
    PresentInvitations(w, coach, decisions);
  }
}

}  // namespace tornelio
