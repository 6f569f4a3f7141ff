/*
 * Builds the season's fixture list by appending to w.fixtures: double round robins for league
 * divisions, state levels and continental groups, and empty two-legged knockout ties whose clubs
 * are written in later. Each round-robin round comes from the 4-club table or the Berger table,
 * and each match day takes its date by index from the competition's calendar. Ties are appended as
 * leg 1 then leg 2, so a round's ties form consecutive pairs that can be walked from FindFixture's
 * first hit.
 */
#include "competitions/fixtures.h"

#include <array>
#include <utility>
#include <vector>

#include "competitions/country_clubs.h"
#include "competitions/state_groups.h"
#include "world/calendar.h"
#include "world/competition_shape.h"
#include "world/event_codes.h"
#include "world/records/competitions.h"

namespace tornelio {
namespace {

// Over the three rounds each pair of the four clubs meets exactly once.
constexpr std::array<std::array<Pairing, 2>, 3> kFourClubTable = {{
    {{{1, 2}, {3, 4}}},
    {{{1, 3}, {4, 2}}},
    {{{4, 1}, {2, 3}}},
}};

// Ties per cup round 1..5 and the first tie number of a bracket.
constexpr std::array<int, 5> kCupTies = {16, 8, 4, 2, 1};
// Numbering counts down across rounds: with a round 1 the 31 ties run 31..1, without it the 15
// ties run 31..17.
constexpr int kFirstTieNumber = 31;

// Continental knockout: rounds 4..7 and their ties.
constexpr std::array<int, 4> kKnockoutTies = {8, 4, 2, 1};

// The n-th date of a competition, 0 when its calendar has no such date.
Date DateAt(const std::vector<Date>& dates, int n) {
  // A position beyond the calendar gives date 0 instead of reading out of range.
  return n >= 0 && n < static_cast<int>(dates.size()) ? dates[n] : Date{0};
}

struct FixtureSpec {
  int home;
  int away;
  int round;
  Date date;
  int tieNumber;
  int turn;
  int key;
  int competition;
};

int Append(World& w, const FixtureSpec& s) {
  return AppendFixture(w, s.home, s.away, s.round, s.date, s.tieNumber, s.turn, s.key,
                       s.competition);
}

// A round-robin match between two entries of a club list, the clubs
// exchanged in the second turn; an empty slot (-1) plays no match.
void AppendPairing(World& w, const int32* clubs, Pairing p, FixtureSpec spec) {
  int home = clubs[p.home - 1];
  int away = clubs[p.away - 1];
  if (home < 0 || away < 0) return;
  // The second turn swaps home and away, so each pair meets once at each ground.
  if (spec.turn == 2) std::swap(home, away);
  spec.home = home;
  spec.away = away;
  Append(w, spec);
}

// Every match of one round of an n-club list (the 4-club table or Berger).
void AppendRound(World& w, const int32* clubs, int n, const FixtureSpec& spec) {
  for (int m = 1; m <= n / 2; ++m) {
    const Pairing p = n == 4 ? FourClubPairing(spec.round, m) : BergerPairing(n, spec.round, m);
    AppendPairing(w, clubs, p, spec);
  }
}

// The two fixtures of a tie whose clubs are drawn later.
void AppendEmptyTie(World& w, FixtureSpec leg1, Date leg2Date, int leg2Turn) {
  leg1.home = leg1.away = -1;
  Append(w, leg1);
  // Leg 2 copies leg 1 and changes only its date and turn.
  FixtureSpec leg2 = leg1;
  leg2.date = leg2Date;
  leg2.turn = leg2Turn;
  Append(w, leg2);
}

void GenerateContinentalZone(World& w, int competition, int zone, const ContinentalGroups& groups,
                             const std::vector<Date>& dates) {
  for (int g = 0; g < kContinentalGroups; ++g) {
    for (int turn = 1; turn <= 2; ++turn) {
      for (int round = 1; round <= 3; ++round) {
        // Group dates 0..2 hold turn 1 and dates 3..5 turn 2; the bracket takes its dates from
        // index 6 on.
        const Date date = DateAt(dates, turn == 1 ? round - 1 : round + 2);
        AppendRound(w, groups[g], 4, {-1, -1, round, date, -1, turn, zone, competition});
      }
    }
  }
}

void GenerateContinentalBracket(World& w, int competition, int zone,
                                const std::vector<Date>& dates) {
  for (int i = 0; i < static_cast<int>(kKnockoutTies.size()); ++i) {
    const int round = kFirstKnockoutRound + i;
    for (int tie = 0; tie < kKnockoutTies[i]; ++tie) {
      // The i-th knockout round uses dates 6+2i and 7+2i, so the fourth and last is on dates 12
      // and 13.
      AppendEmptyTie(w, {-1, -1, round, DateAt(dates, 6 + 2 * i), -1, 1, zone, competition},
                     DateAt(dates, 7 + 2 * i), 2);
    }
  }
}

}  // namespace

Pairing BergerPairing(int n, int round, int match) {
  // s is the position that meets club n: odd rounds give s = (r+1)/2 with n away, even rounds s =
  // n/2 + r/2 with n at home, and the other matches pair positions around s. For n = 6, round 1
  // gives 1-6, 2-5, 3-4 and round 2 gives 6-4, 5-3, 1-2.
  const int s = round % 2 == 1 ? (round + 1) / 2 : n / 2 + round / 2;
  if (match == 1) return round % 2 == 1 ? Pairing{s, n} : Pairing{n, s};
  const int h = (s + match - 2) % (n - 1) + 1;
  // Adding n-1 keeps the remainder non-negative, since % of a negative number is negative in C++;
  // a result of 0 stands for position n-1.
  int a = ((round + 1 - h) % (n - 1) + (n - 1)) % (n - 1);
  if (a == 0) a = n - 1;
  return {h, a};
}

Pairing FourClubPairing(int round, int match) {
  return kFourClubTable[round - 1][match - 1];
}

bool CupHasFirstRound(const GameState& gs, const CountryLeague& league) {
  // Any formato other than these two constants gives no round 1.
  return (gs.formato == kTenClubFormat && league.divisionCount >= 3) ||
         (gs.formato == kTwentyClubFormat && league.divisionCount >= 2);
}

int AppendFixture(World& w, int home, int away, int round, Date date, int tieNumber, int turn,
                  int key, int competition) {
  // Fields not set below, such as the goals, are value-initialised to zero.
  Fixture f{};
  f.homeClub = home;
  f.awayClub = away;
  f.competition = competition;
  f.round = round;
  f.turn = turn;
  f.tieNumber = tieNumber;
  f.date = date;
  f.key = key;
  w.fixtures.push_back(f);
  return static_cast<int>(w.fixtures.size()) - 1;
}

void GenerateLeagueFixtures(World& w, int countryLeague) {
  const CountryLeague& league = w.countryLeagues[countryLeague];
  const int clubs = ClubsPerDivision(w.gs);
  // E.g. 20 clubs: 19 rounds per turn, with turn 1 on league dates 0..18 and turn 2 on dates
  // 19..37.
  const int rounds = clubs - 1;
  const std::vector<Date> dates = DatesOf(w, kEvLeague);
  for (int turn = 1; turn <= 2; ++turn) {
    for (int round = 1; round <= rounds; ++round) {
      const Date date = DateAt(dates, turn == 1 ? round - 1 : rounds + round - 1);
      for (int d = 0; d < league.divisionCount; ++d) {
        AppendRound(w, league.divisionClubs[d], clubs,
                    {-1, -1, round, date, -1, turn, countryLeague, kEvLeague});
      }
    }
  }
}

void GenerateCupFixtures(World& w, int countryLeague) {
  const std::vector<Date> dates = DatesOf(w, kEvCup);
  const int firstRound = CupHasFirstRound(w.gs, w.countryLeagues[countryLeague]) ? 1 : 2;
  int tieNumber = kFirstTieNumber;
  for (int round = firstRound; round <= static_cast<int>(kCupTies.size()); ++round) {
    // The turn field of both legs carries the tie's position within its round, so the two legs
    // differ only by date.
    for (int tie = 1; tie <= kCupTies[round - 1]; ++tie, --tieNumber) {
      // Round r's legs use cup dates 2(r-1) and 2(r-1)+1, so a cup starting at round 2 leaves
      // dates 0 and 1 unused.
      const FixtureSpec leg1{-1,        -1,  round,         DateAt(dates, 2 * (round - 1)),
                             tieNumber, tie, countryLeague, kEvCup};
      AppendEmptyTie(w, leg1, DateAt(dates, 2 * (round - 1) + 1), tie);
    }
  }
}

void GenerateStateChampionship(World& w, int state) {
  const State& s = w.states[state];
  const std::vector<Date> dates = DatesOf(w, kEvState);
  constexpr int kRounds = kStateGroupSize - 1;
  for (int turn = 1; turn <= 2; ++turn) {
    for (int round = 1; round <= kRounds; ++round) {
      const Date date = DateAt(dates, turn == 1 ? round - 1 : round + kRounds - 1);
      for (int g = 0; g < s.numgrupos; ++g) {
        AppendRound(w, s.grupos[g], kStateGroupSize,
                    {-1, -1, round, date, -1, turn, state, kEvState});
      }
    }
  }
}

void GenerateStateFixtures(World& w) {
  for (int state = 0; state < kStateCount; ++state) {
    if (w.states[state].disputado) GenerateStateChampionship(w, state);
  }
}

void GenerateContinentalFixtures(World& w, int competition) {
  const bool first = competition == kEvCont1;
  // Zone 1 takes libertadoresGroups or sulAmericanaGroups and zone 2 championsGroups or
  // europaGroups; the zone is stored as the fixtures' key.
  const std::array<const ContinentalGroups*, kContinentalZones> groups = {
      first ? &w.gs.libertadoresGroups : &w.gs.sulAmericanaGroups,
      first ? &w.gs.championsGroups : &w.gs.europaGroups};
  const std::vector<Date> dates = DatesOf(w, competition);
  for (int zone = 1; zone <= kContinentalZones; ++zone) {
    GenerateContinentalZone(w, competition, zone, *groups[zone - 1], dates);
  }
  // All group matches of both zones are appended before any bracket tie, which keeps each zone's
  // bracket contiguous.
  for (int zone = 1; zone <= kContinentalZones; ++zone)
    GenerateContinentalBracket(w, competition, zone, dates);
}

void GenerateLateDivision(World& w, int countryLeague) {
  // The clubs come from the last division row, always played as kDivisionSlots clubs whatever the
  // format.
  const int32* clubs = w.countryLeagues[countryLeague].divisionClubs[kMaxDivisions - 1];
  const std::vector<Date> dates = DatesOf(w, kEvLeague);
  constexpr int kRounds = kDivisionSlots - 1;
  for (int turn = 1; turn <= 2; ++turn) {
    for (int round = 1; round <= kRounds; ++round) {
      const Date date = DateAt(dates, turn == 1 ? round - 1 : round + kRounds - 1);
      AppendRound(w, clubs, kDivisionSlots,
                  {-1, -1, round, date, -1, turn, countryLeague, kEvLeague});
    }
  }
}

void GenerateFixtures(World& w, int competition, int key) {
  switch (competition) {
    case kEvLeague:
      GenerateLeagueFixtures(w, key);
      break;
    case kEvCup:
      GenerateCupFixtures(w, key);
      break;
    case kEvState:
      GenerateStateChampionship(w, key);
      break;
    case kEvCont1:
    case kEvCont2:
      GenerateContinentalFixtures(w, competition);
      break;
    default:
      break;
  }
}

void GenerateDomesticFixtures(World& w) {
  const int countries = static_cast<int>(w.countryLeagues.size());
  for (int i = 0; i < countries; ++i)
    GenerateLeagueFixtures(w, i);
  // Leagues come first, then states, then cup brackets, and this is also the order in which they
  // sit in the list.
  if (w.gs.stateChampsEnabled) GenerateStateFixtures(w);
  if (w.gs.cupEnabled) {
    for (int i = 0; i < countries; ++i)
      GenerateCupFixtures(w, i);
  }
}

int FindFixture(const World& w, int key, int competition, int round) {
  for (std::size_t i = 0; i < w.fixtures.size(); ++i) {
    const Fixture& f = w.fixtures[i];
    // A linear scan from the start; for a knockout round this hit is leg 1 of the round's first
    // tie.
    if (f.key == key && f.competition == competition && f.round == round) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int FixtureOf(const World& w, int club, Date date) {
  if (club < 0) return -1;  // undrawn ties hold -1, which is no club
  for (std::size_t i = 0; i < w.fixtures.size(); ++i) {
    const Fixture& f = w.fixtures[i];
    // A club with two fixtures on the same date is found in the one appended first.
    if (f.date == date && (f.homeClub == club || f.awayClub == club)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace tornelio
