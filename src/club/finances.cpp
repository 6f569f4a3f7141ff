/*
 * Moves money for match days and season starts between clubs' cash (dinheiro, in money scale) and
 * their account lines (in units). After each match, SettleMatchFinances pays wages and then ticket
 * receipts and interest, depending on the competition and the weekday. ResetSeasonAccounts clears
 * the season lines but keeps the bank loan. StartSeasonFinances gives human clubs their
 * sponsorship and replaces a computer club's cash with a fresh amount.
 */
#include "club/finances.h"

#include <array>
#include <cstdlib>

#include "market/market_accounts.h"
#include "world/event_codes.h"
#include "world/squad.h"

namespace tornelio {
namespace {

constexpr int kSunday = 0;
constexpr int kLastPreSeasonDay = 9;
constexpr int kConfidenceFloor = 80;

// Fresh cash of a computer club at season start: a base (another with state
// championships) plus a random part.
struct FreshCash {
  // Used when state championships are off.
  std::int64_t base;
  std::int64_t baseWithStates;
  int spread;
};

// Indexed by division, 0 = none.
constexpr std::array<FreshCash, 5> kFreshCash = {{
    {200'000, 200'000, 200'000},
    {10'000'000, 12'000'000, 1'000'000},
    {5'000'000, 9'000'000, 1'000'000},
    {2'000'000, 4'000'000, 1'000'000},
    {500'000, 1'000'000, 500'000},
}};

constexpr std::array<std::int64_t, 5> kSponsorship = {0, 3'000'000, 1'500'000, 1'000'000, 800'000};

bool IsDivision(int division) {
  return division >= 1 && division <= 4;
}

bool IsWeeklyPayDay(const World& w, int competition) {
  return (competition == kEvLeague || competition == kEvState) && Weekday(Today(w)) == kSunday;
}

void PayWages(World& w, int club) {
  ClubAccount* account = AccountsOf(w, club);
  if (account == nullptr) return;
  // The cash always goes down by the absolute wage bill, whatever its sign. The salaries line adds
  // the bill as it is stored.
  AddCash(w.clubs[club], -std::llabs(account->wagebill));
  AddToAccount(account->salaries, account->wagebill);
}

void ReceiveTickets(World& w, int club, std::int64_t receipts) {
  ClubAccount* account = AccountsOf(w, club);
  if (account == nullptr) return;
  AddCash(w.clubs[club], receipts);
  AddToAccount(account->tickets, receipts);
}

void PayInterest(World& w, int club) {
  ClubAccount* account = AccountsOf(w, club);
  if (account == nullptr || account->bankloan <= 0) return;
  const std::int64_t interest = WeeklyInterest(account->bankloan);
  AddCash(w.clubs[club], -interest);
  // Overwrites the line with this week's interest (clamped to int32) instead of adding to it.
  account->interest = ClampToInt32(interest);
}

void ClearSeasonAccounts(ClubAccount& account) {
  // The bank loan carries over between seasons; every other line goes back to its default value.
  const int32 loan = account.bankloan;
  account = ClubAccount{};
  account.bankloan = loan;
}

std::int64_t FreshComputerCash(World& w, int division) {
  const FreshCash& row = kFreshCash[IsDivision(division) ? division : 0];
  const std::int64_t base = w.gs.stateChampsEnabled ? row.baseWithStates : row.base;
  // For example, division 2 with state championships gives 9 000 000 plus w.rng.Random(1 000 000).
  return base + w.rng.Random(row.spread);
}

}  // namespace

void AddCash(Club& club, std::int64_t units) {
  club.dinheiro += UnitsToMoney(units);
}

std::int64_t WeeklyInterest(std::int64_t loan) {
  // The weekly rate is 3 %; for example, a loan of 1 000 000 costs 30 000 a week.
  return Round(static_cast<double>(loan) * 0.03);
}

std::int64_t SeasonSponsorship(int division) {
  return IsDivision(division) ? kSponsorship[division] : 0;
}

void SettleMatchFinances(World& w, const MatchFinances& match) {
  const int clubs[2] = {match.home, match.away};
  const bool weekly = IsWeeklyPayDay(w, match.competition);
  // Friendlies up to day 9 also pay wages, so the pre-season weeks are charged before league
  // Sundays start.
  const bool preSeason = match.competition == kEvFriendly && w.gs.currentDay <= kLastPreSeasonDay;
  for (int club : clubs)
    if (weekly || preSeason) PayWages(w, club);
  if (match.competition == kEvCup) {
    for (int club : clubs)
      ReceiveTickets(w, club, match.gateReceipts / 2);
  } else if (!IsNtTournamentCode(match.competition)) {
    // National-team tournaments give no receipts; every other competition pays the whole gate to
    // the home club.
    ReceiveTickets(w, match.home, match.gateReceipts);
  }
  if (weekly)
    for (int club : clubs)
      PayInterest(w, club);
}

void ResetSeasonAccounts(World& w) {
  const std::vector<std::vector<int>> squads = SquadsByClub(w);
  for (std::size_t club = 0; club < w.clubAccounts.size(); ++club) {
    ClearSeasonAccounts(w.clubAccounts[club]);
    RecomputeWageBill(w, static_cast<int>(club), squads[club]);
    Club& c = w.clubs[club];
    // Board and fan confidence start each season at 80 or more; higher values are kept.
    if (c.confiancadiretoria < kConfidenceFloor) c.confiancadiretoria = kConfidenceFloor;
    if (c.confiancatorcida < kConfidenceFloor) c.confiancatorcida = kConfidenceFloor;
  }
}

void StartSeasonFinances(World& w) {
  for (std::size_t i = 0; i < w.clubAccounts.size(); ++i) {
    Club& club = w.clubs[i];
    if (club.humano) {
      const std::int64_t sponsorship = SeasonSponsorship(club.divisao);
      AddCash(club, sponsorship);
      AddToAccount(w.clubAccounts[i].sponsorship, sponsorship);
    } else {
      // The cash is replaced, not added to, so a computer club's money from last season is
      // dropped.
      club.dinheiro = UnitsToMoney(FreshComputerCash(w, club.divisao));
    }
  }
}

}  // namespace tornelio
