/*
 * Finds clubs that invite a human coach, shows the invitations and moves the coach to the club he
 * picks. OffersForUnemployed runs an OfferSearch. The search draws random table places of a
 * division and keeps at most one club per draw, and the chosen clubs go into the shared
 * invitationSlots, which hold up to four. PresentInvitations reads those slots, empties them, asks
 * CareerDecisions and calls TakeNewClub. The slots must be filled before PresentInvitations runs,
 * as OfferJobsToUnemployed and PresentJobOffers do.
 */
#include "career/job_offers.h"

#include <algorithm>

#include "career/coach_market.h"
#include "chronicle/news.h"
#include "competitions/state_groups.h"
#include "world/countries.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

constexpr int kSearchAttempts = 100;
constexpr int kStateChampionshipDivisions = 4;

// A range of table places an offer is drawn from.
struct Places {
  int first, last;
};

// Uniform over the inclusive range: Places{10, 20} adds Random(11) to 10.
int DrawPlace(World& w, Places p) {
  return p.first + w.rng.Random(p.last - p.first + 1);
}

int LastDivisionOf(const World& w, int country) {
  const int league = FindCountryLeague(w, country);
  return league < 0 ? 0 : w.countryLeagues[league].divisionCount;
}

// The division offers come from: the last club's, 0 meaning the country's
// lowest (Brasil with state championships: the fourth).
int OfferDivision(const World& w, const Coach& k) {
  // A nonzero division is used as it stands. Zero falls back to Brasil's fourth division when
  // state championships are played, otherwise to the country's lowest; a country without a league
  // gives 0, which Draw rejects.
  if (k.divisao != 0) return k.divisao;
  if (k.pais == kBrasil && StateChampionshipsPlayed(w)) return kStateChampionshipDivisions;
  return LastDivisionOf(w, k.pais);
}

// Collects at most one club per Draw call. Clubs already offered are refused, so the offers never
// repeat a club.
class OfferSearch {
 public:
  OfferSearch(World& w, int coach) : w_(w), coach_(w.coaches[coach]) {}

  // Up to 100 draws of a place of the division; the first acceptable club.
  template <typename Extra>
  void Draw(int country, int division, Places places, Extra extra) {
    const int league = FindCountryLeague(w_, country);
    if (league < 0 || division < 1 || division > kMaxDivisions) return;
    // A draw that finds nothing acceptable in 100 tries adds no offer, so the final count can be
    // lower than the number of draws.
    for (int attempt = 0; attempt < kSearchAttempts; ++attempt) {
      const int place = DrawPlace(w_, places);
      // Places outside the table are skipped. The standings are indexed from zero by division and
      // by place.
      if (place < 1 || place > kDivisionSlots) continue;
      const int club = w_.countryLeagues[league].standings[division - 1][place - 1];
      if (Acceptable(club) && extra(w_.clubs[club])) {
        offers_.push_back(club);
        return;
      }
    }
  }

  const std::vector<int>& offers() const { return offers_; }

 private:
  // Refuses empty table cells, clubs coached by humans and the coach's previous club.
  bool Acceptable(int club) const {
    return club >= 0 && !w_.clubs[club].humano && club != coach_.clubeanterior &&
           std::ranges::find(offers_, club) == offers_.end();
  }

  World& w_;
  const Coach& coach_;
  std::vector<int> offers_;
};

void StateDayOffers(World& w, const Coach& k, OfferSearch& search) {
  const int count = w.rng.Random(2) + 1;
  // In the twenty-club format, only the lower half of the table (places 10 to 20) is searched.
  const Places places = w.gs.formato == kTenClubFormat ? Places{4, 10} : Places{10, 20};
  const int d = OfferDivision(w, k);
  for (int n = 0; n < count; ++n)
    search.Draw(k.pais, d, places, [&](const Club& c) { return PlaysStateChampionship(w, c); });
}

// The division of one offer: mostly the coach's own, sometimes one better
// or one worse, within the country's divisions.
int TargetDivision(World& w, int d, int country) {
  int target = d;
  // The division shifts on draws 0 to 30 out of 100. It moves up only for divisions 1 to 3 and on
  // a further 20-in-100 draw; otherwise it moves down.
  if (w.rng.Random(100) <= 30) {
    const bool up = w.rng.Random(100) < 20 && d <= 3;
    target = up ? d - 1 : d + 1;
  }
  // Clamped to the target country's divisions. A shift from 1 up gives 0, which becomes 1; a shift
  // from 4 down gives 5, which becomes 4 in a four-division league.
  return std::min(std::max(target, 1), LastDivisionOf(w, country));
}

Places BottomPlaces(const World& w, int division) {
  if (w.gs.formato == kTenClubFormat) return {4, 10};
  if (division != 4) return {10, 20};
  // The fourth division narrows its range after the first league turn: places 6 to 15, then 7 to
  // 12.
  return w.gs.leagueTurn <= 1 ? Places{6, 15} : Places{7, 12};
}

void LeagueDayOffers(World& w, const Coach& k, OfferSearch& search) {
  const bool twenty = w.gs.formato != kTenClubFormat;
  int count = w.rng.Random(4) + 1;
  // In the twenty-club format, coaches whose last club was below the third division, or who had
  // none, get at most two draws.
  if (twenty && (k.divisao == 0 || k.divisao > 3)) count = std::min(count, 2);
  const bool stayHome = twenty && (k.divisao == 0 || k.divisao > 2);
  const int d = OfferDivision(w, k);
  for (int n = 0; n < count; ++n) {
    int country = k.pais;
    // The first offer always comes from the coach's own country. Later ones come from a random
    // league country unless the coach's last club was outside the top two divisions.
    if (n > 0 && !stayHome && !w.countryLeagues.empty()) {
      const int league = w.rng.Random(static_cast<int>(w.countryLeagues.size()));
      country = w.countryLeagues[league].countryCode;
    }
    const int division = TargetDivision(w, d, country);
    search.Draw(country, division, BottomPlaces(w, division), [](const Club&) { return true; });
  }
}

}  // namespace

void FillInvitationSlots(World& w, const std::vector<int>& clubs) {
  // Cleared first so no club from an earlier round is left behind.
  w.invitationSlots.fill(-1);
  for (std::size_t i = 0; i < clubs.size() && i < w.invitationSlots.size(); ++i)
    w.invitationSlots[i] = clubs[i];
}

bool StateChampionshipsPlayed(const World& w) {
  return std::ranges::any_of(w.states, [](const State& s) { return s.disputado != 0; });
}

std::string InvitationChoice(const World& w, int club) {
  const Club& c = w.clubs[club];
  const std::string division =
      c.divisao > 0 ? std::to_string(c.divisao) + "ª divisão" : "Divisão regional";
  return c.nome.utf8() + " (" + std::string(CountryName(c.pais)) + ") - " + division;
}

int OffersForUnemployed(World& w, int coach) {
  const Coach& k = w.coaches[coach];
  OfferSearch search(w, coach);
  if (w.gs.phase == kEvState)
    StateDayOffers(w, k, search);
  else
    LeagueDayOffers(w, k, search);
  FillInvitationSlots(w, search.offers());
  return static_cast<int>(search.offers().size());
}

void TakeNewClub(World& w, int coach, int club) {
  const int previous = w.coaches[coach].clube;
  // When the coach already has a club, the two coaches swap clubs: the club's coach takes over the
  // one the human leaves.
  const int itsCoach = w.clubs[club].tecnico;
  FireCoach(w, club, itsCoach);
  if (previous >= 0) {
    FireCoach(w, previous, coach);
    if (itsCoach >= 0) HireCoach(w, previous, itsCoach);
  }
  HireCoach(w, club, coach);
  AddNews(w, club, kNewsWelcome, 1);
}

int PresentInvitations(World& w, int coach, CareerDecisions& decisions) {
  // A copy is taken before the slots are cleared, so they are empty on every return, including the
  // early ones.
  const std::array<int, kInvitationSlots> slots = w.invitationSlots;
  w.invitationSlots.fill(-1);
  // Nothing is shown when the first slot is empty or its club's country has no league.
  if (slots[0] < 0 || FindCountryLeague(w, w.clubs[slots[0]].pais) < 0) return -1;
  // Cleared before the answer, so even a declined invitation stops MidSeasonInvitations from
  // inviting this coach.
  w.coaches[coach].convidavel = 0;
  const int choice = decisions.ChooseInvitation(coach, slots);
  if (choice < 0 || choice >= kInvitationSlots || slots[choice] < 0) return -1;
  TakeNewClub(w, coach, slots[choice]);
  return slots[choice];
}

void OfferJobsToUnemployed(World& w, CareerDecisions& decisions) {
  // Rounds that skip offers: every round in automatic-continue mode, and otherwise those that fail
  // the two-in-three chance.
  if (w.gs.autoContinue || !w.rng.Chance(2, 3)) return;
  for (int coach : w.gs.humanCoachIds) {
    if (coach < 0 || w.coaches[coach].nome.empty() || w.coaches[coach].clube >= 0) continue;
    if (OffersForUnemployed(w, coach) > 0) PresentInvitations(w, coach, decisions);
  }
}

void PresentJobOffers(World& w, CareerDecisions& decisions) {
  // The list is moved out and cleared before any invitation is shown, so each offer is presented
  // once.
  const std::vector<JobOffer> offers = std::move(w.jobOffers);
  w.jobOffers.clear();
  for (const JobOffer& offer : offers) {
    w.invitationSlots = {offer.club, -1, -1, -1};
    PresentInvitations(w, offer.coach, decisions);
  }
}

}  // namespace tornelio
