/*
 * Settles two-legged knockout ties for the national cup and both continental cups and moves the
 * winners on. AdvanceKnockout reads the current round from GameState, decides each tie with
 * TieWinner (legs won, aggregate, away goals, then a random shoot-out), clears the losers' flags
 * and records their exit, then writes the winners in pairs into the next round's empty ties. In
 * the final it passes champion and runner-up to CloseFinal for records, titles, prizes and ranking
 * points. StepCupCounters moves the cup's leg and round on.
 */
#include "competitions/national_cup.h"

#include <array>
#include <string>
#include <vector>

#include "chronicle/history.h"
#include "competitions/competition_rewards.h"
#include "competitions/continental.h"
#include "competitions/fixtures.h"
#include "world/competition_shape.h"
#include "world/countries.h"
#include "world/event_codes.h"

namespace tornelio::competitions {
namespace {

// The continental bracket's last round; the ties per round halve up to it.
constexpr int kContinentalFinalRound = 7;
constexpr std::int64_t kCupTopScorerPrize = 1'000'000;

struct FinalRewards {
  std::int64_t winnerMoney;
  std::int64_t runnerUpMoney;
  int winnerPoints;
  int runnerUpPoints;
};

constexpr FinalRewards kCupRewards = {4'000'000, 2'000'000, 10, 7};
constexpr FinalRewards kFirstCupEurope = {7'000'000, 4'000'000, 20, 15};
constexpr FinalRewards kFirstCupSouthAmerica = {5'000'000, 3'000'000, 20, 15};
constexpr FinalRewards kSecondCupRewards = {3'000'000, 1'500'000, 12, 10};

int Compare(int a, int b) {
  // Returns 1 when a is larger, 2 when b is and 0 when they are equal, the side codes DecideTie
  // and TieWinner use.
  return a > b ? 1 : (b > a ? 2 : 0);
}

int CurrentRound(const GameState& gs, int competition) {
  if (competition == kEvCont1) return gs.cont1Round;
  if (competition == kEvCont2) return gs.cont2Round;
  return gs.cupRound;
}

byte* CompetitionFlag(Club& club, int competition) {
  switch (competition) {
    case kEvCup:
      return &club.inCup;
    case kEvCont1:
      return &club.inCont1;
    case kEvCont2:
      return &club.inCont2;
    default:
      // Other competitions have no flag, so LeaveCompetition leaves them untouched.
      return nullptr;
  }
}

void LeaveCompetition(World& w, int club, int competition) {
  if (byte* flag = CompetitionFlag(w.clubs[club], competition)) *flag = 0;
}

// The national cup records its round 1 as 0.
int EliminationPlace(int competition, int round) {
  return competition == kEvCup && round == 1 ? 0 : round;
}

const FinalRewards& RewardsOf(int competition, int zone) {
  if (competition == kEvCup) return kCupRewards;
  if (competition == kEvCont2) return kSecondCupRewards;
  // Every competition other than the cup and kEvCont2 takes the first-cup rewards of its zone.
  return zone == kZoneEurope ? kFirstCupEurope : kFirstCupSouthAmerica;
}

// Continental prizes go to league clubs only.
void PayFinalPrize(World& w, int competition, int club, std::int64_t units) {
  if (competition == kEvCup)
    PayPrize(w, club, units);
  else
    PayLeagueClubPrize(w, club, units);
}

void SetTie(World& w, int leg1, int home, int away) {
  w.fixtures[leg1].homeClub = home;
  w.fixtures[leg1].awayClub = away;
  w.fixtures[leg1 + 1].homeClub = away;
  w.fixtures[leg1 + 1].awayClub = home;
}

}  // namespace

// a1 and b1 are leg 1 with A at home, b2 and a2 leg 2 with B at home, so the last check compares
// goals each side scored away. E.g. A wins 1-0, then loses 2-1 away: one leg each, 2-2 on
// aggregate, and A's away goal beats B's none, giving 1.
int DecideTie(int a1, int b1, int b2, int a2) {
  const int aLegs = (a1 > b1) + (a2 > b2);
  const int bLegs = (b1 > a1) + (b2 > a2);
  if (const int r = Compare(aLegs, bLegs)) return r;
  if (const int r = Compare(a1 + a2, b1 + b2)) return r;
  return Compare(a2, b1);
}

void SettleShootout(World& w, Fixture& leg1) {
  const int x = w.rng.Random(8);
  const int y = w.rng.Random(8);
  // The winner scores one more than the larger draw, and equal draws go to leg 1's home club; x =
  // 4 and y = 6 give 6 to 7.
  if (x >= y) {
    leg1.homePenalties = x + 1;
    leg1.awayPenalties = x;
  } else {
    leg1.homePenalties = y;
    leg1.awayPenalties = y + 1;
  }
}

int TieWinner(World& w, int leg1) {
  Fixture& first = w.fixtures[leg1];
  const Fixture& second = w.fixtures[leg1 + 1];
  // A bye: the drawn side goes through unplayed, and a tie with both sides empty yields -1.
  if (first.homeClub < 0 || first.awayClub < 0)
    return first.homeClub >= 0 ? first.homeClub : first.awayClub;
  int side = DecideTie(first.homeGoals, first.awayGoals, second.homeGoals, second.awayGoals);
  if (side == 0) {
    // A shoot-out already stored is reused, so asking again gives the same winner.
    if (first.homePenalties == first.awayPenalties) SettleShootout(w, first);
    side = first.homePenalties > first.awayPenalties ? 1 : 2;
  }
  return side == 1 ? first.homeClub : first.awayClub;
}

int FinalRound(int competition) {
  return competition == kEvCup ? kCupFinalRound : kContinentalFinalRound;
}

int TiesInRound(int competition, int round) {
  const int stagesLeft = FinalRound(competition) - round;
  // Rounds more than four before the final, or after it, have no ties; continental round 4 has 1
  // << 3 = 8.
  if (stagesLeft < 0 || stagesLeft > 4) return 0;
  return 1 << stagesLeft;
}

void AdvanceKnockout(World& w, int competition, int key) {
  const int round = CurrentRound(w.gs, competition);
  const int first = FindFixture(w, key, competition, round);
  if (first < 0) return;
  std::vector<int> winners;
  int lastLoser = -1;
  for (int t = 0; t < TiesInRound(competition, round); ++t) {
    const int leg1 = first + 2 * t;
    // A bracket cut short (a damaged save) ends the round where it ends.
    if (leg1 + 1 >= static_cast<int>(w.fixtures.size())) break;
    const Fixture& f = w.fixtures[leg1];
    const int winner = TieWinner(w, leg1);
    const int loser = winner == f.homeClub ? f.awayClub : f.homeClub;
    winners.push_back(winner);
    lastLoser = loser;
    // Empty sides from byes leave no record.
    if (loser < 0) continue;
    LeaveCompetition(w, loser, competition);
    AddClubPosition(w, loser, EliminationPlace(competition, round), competition, -1);
  }
  if (round == FinalRound(competition)) {
    // In the final round the one tie's winner is the champion.
    const int champion = winners.empty() ? -1 : winners.front();
    if (champion < 0) return;
    LeaveCompetition(w, champion, competition);
    AddClubPosition(w, champion, round + 1, competition, -1);
    CloseFinal(w, competition, key, champion, lastLoser);
    return;
  }
  const int next = FindFixture(w, key, competition, round + 1);
  if (next < 0) return;
  // Winners of ties 2j and 2j+1 meet in next-round tie j, pairs being taken while two winners
  // remain.
  for (std::size_t j = 0; 2 * j + 1 < winners.size(); ++j)
    SetTie(w, next + 2 * static_cast<int>(j), winners[2 * j], winners[2 * j + 1]);
}

void StepCupCounters(World& w) {
  // Leg 1 moves to leg 2 of the same round, and leg 2 to leg 1 of the next round.
  if (w.gs.cupLeg == 1) {
    w.gs.cupLeg = 2;
    return;
  }
  ++w.gs.cupRound;
  w.gs.cupLeg = 1;
}

void CloseFinal(World& w, int competition, int key, int winner, int runnerUp) {
  const bool cup = competition == kEvCup;
  // A continental cup is recorded by its zone, whatever the clubs' countries.
  const int country = cup ? w.countryLeagues[key].countryCode
                          : (key == kZoneEurope ? EuropeanZone()[0] : SouthAmericanZone()[0]);
  RecordFinalists(w, {competition, country, -1, -1, -1, cup ? 0 : key}, winner, runnerUp);
  const int scorer = RecordTopScorer(w, FindCompetition(w, competition, country, -1, -1, -1));
  // The scorer prize goes to the top scorer's club, and only in the national cup.
  if (cup && scorer >= 0) PayPrize(w, w.seasonGoals[scorer].clube, kCupTopScorerPrize);

  AddCoachTitle(w, w.clubs[winner].tecnico, competition);

  const FinalRewards& rewards = RewardsOf(competition, key);
  PayFinalPrize(w, competition, winner, rewards.winnerMoney);
  PayFinalPrize(w, competition, runnerUp, rewards.runnerUpMoney);
  AddRankingPoints(w, winner, competition, rewards.winnerPoints);
  AddRankingPoints(w, runnerUp, competition, rewards.runnerUpPoints);
}

std::string TieScoreText(const Fixture& leg1, const Fixture& leg2) {
  // Leg 2 is written with leg 1's home club first, so both halves read from the same side, as in
  // 2x1-0x1;P:5x4, and penalties appear only when some are stored.
  if (!leg1.played) return "";
  std::string text = std::to_string(leg1.homeGoals) + "x" + std::to_string(leg1.awayGoals);
  if (!leg2.played) return text;
  text += "-" + std::to_string(leg2.awayGoals) + "x" + std::to_string(leg2.homeGoals);
  if (leg1.homePenalties + leg1.awayPenalties > 0) {
    text += ";P:" + std::to_string(leg1.homePenalties) + "x" + std::to_string(leg1.awayPenalties);
  }
  return text;
}

std::string CupName(int countryCode) {
  return "Copa " + std::string(CountryOfPhrase(countryCode));
}

std::string CupBracketTitle(int countryCode) {
  return "Tabela da Copa " + std::string(CountryName(countryCode));
}

}  // namespace tornelio::competitions
