/*
 * Carries out one player move: TransferPlayer checks the indices, changes the club, works out a
 * human seller's termination fine from the old contract, gives a new contract, moves the wage bill
 * and books fee and fine. FinishMove then does the history, news, resets and recounts, and the
 * buyer's star count is checked last.
 */
#include "market/transfers.h"

#include <algorithm>
#include <array>

#include "market/league_clubs.h"
#include "market/market_accounts.h"
#include "market/market_news.h"
#include "world/player_rules.h"
#include "world/squad.h"

namespace tornelio {
namespace {

constexpr int kContractWeeksTwentyClubs = 24;
constexpr int kContractWeeksTenClubs = 10;
constexpr int kStarNewsLevel = 22;
constexpr int kStarsBeforeSplit = 3;
constexpr int kStarSplitDraw = 20;

// Fine percentages by the days of contract left, shortest first.
struct FineTier {
  int maxDays;
  int percent;
};
// Example: 45 days left falls in the 60-day tier, 15%; more than 360 days gives 30%.
constexpr std::array<FineTier, 6> kFineTiers = {{
    {30, 12},
    {60, 15},
    {90, 20},
    {180, 22},
    {360, 25},
    {1'000'000, 30},
}};

int CountStars(const World& w, int club) {
  int stars = 0;
  for (int i : SquadOf(w, club))
    if (w.players[i].estrela != 0) ++stars;
  return stars;
}

// Too many stars split the human club's squad now and then.
void CheckStarSplit(World& w, int player, int toClub) {
  if (w.players[player].estrela == 0 || !IsHumanClub(w, toClub)) return;
  // The split needs more than three stars in the squad and a Random(100) draw above 20.
  if (CountStars(w, toClub) <= kStarsBeforeSplit || w.rng.Random(100) <= kStarSplitDraw) return;
  --w.clubs[toClub].moraltime;
  SendTooManyStarsNews(w, toClub, player);
}

void BookMoney(World& w, int fromClub, int toClub, std::int64_t price, std::int64_t fine) {
  const std::int64_t net = price - fine;
  // A fine that would eat the whole price is dropped: the seller then gets the full price and no
  // fine is booked.
  const bool finePaid = fine > 0 && net > 0;
  if (fromClub >= 0) {
    // Example: price 1,000,000 with a 25% fine credits 750,000 to dinheiro but books 1,000,000 as
    // a sale and 250,000 as fines; the buyer pays the full 1,000,000.
    w.clubs[fromClub].dinheiro += UnitsToMoney(finePaid ? net : price);
    if (ClubAccount* a = AccountsOf(w, fromClub)) {
      AddToAccount(a->playersales, price);
      if (finePaid) AddToAccount(a->fines, fine);
    }
  }
  w.clubs[toClub].dinheiro -= UnitsToMoney(price);
  if (ClubAccount* a = AccountsOf(w, toClub)) AddToAccount(a->playerbuys, price);
}

}  // namespace

int TerminationFinePercent(int daysLeft) {
  if (daysLeft <= 0) return 0;
  for (const FineTier& tier : kFineTiers)
    if (daysLeft <= tier.maxDays) return tier.percent;
  return kFineTiers.back().percent;
}

int ContractDaysLeft(const World& w, const Player& player) {
  const double left = player.fimcontrato - Today(w);
  return left > 0 ? static_cast<int>(Round(left)) : 0;
}

void SetContractWeeks(World& w, int weeks, Player& player) {
  player.fimcontrato = Today(w) + weeks * 7.0;
  player.avisocontrato = 0;
}

void SetContractMonths(World& w, int months, Player& player) {
  const CivilDate today = ToCivil(Today(w));
  const int monthIndex = today.year * 12 + (today.month - 1) + months;
  const int year = monthIndex / 12;
  // Example: 31 January plus one month points to February; its length, 1 March minus 1 February,
  // clamps the day, so in 2020 the end is 29 February.
  const int month = monthIndex % 12 + 1;
  const int monthLength =
      static_cast<int>(MakeDate(month == 12 ? year + 1 : year, month == 12 ? 1 : month + 1, 1) -
                       MakeDate(year, month, 1));
  player.fimcontrato = MakeDate(year, month, std::min(today.day, monthLength));
  player.avisocontrato = 0;
}

void MoveWageBill(World& w, const Player& player, int fromClub, int toClub) {
  const std::int64_t wage = MoneyToUnits(player.salario);
  if (ClubAccount* a = AccountsOf(w, toClub)) AddToAccount(a->wagebill, wage);
  if (ClubAccount* a = AccountsOf(w, fromClub)) AddToAccount(a->wagebill, -wage);
}

void FinishMove(World& w, int player, int fromClub, int toClub, std::int64_t price) {
  Player& p = w.players[player];
  if (IsHumanClub(w, fromClub) && IsHumanClub(w, toClub)) p.recemchegado = 1;

  Transfer row{};
  row.player = player;
  row.date = Today(w);
  row.from = fromClub;
  row.to = toClub;
  row.price = ClampToInt32(price);
  w.transfers.push_back(row);

  const int human = w.gs.humanClub;
  // Star news reaches the human club only for stars joining another club above level 22, and only
  // when a human club exists.
  if (p.estrela != 0 && toClub != human && w.clubs[toClub].nivel > kStarNewsLevel && human >= 0)
    SendStarMoveNews(w, human, toClub, player);

  p.moral = kContentMorale;
  p.semjogar = 0;
  p.reclamou = 0;
  p.reserved244 = 0;
  p.reserved245 = 0;
  p.avenda = 0;
  p.preco = p.passe;

  if (fromClub >= 0) {
    if (w.clubs[fromClub].batedor == player) ChooseSetPieceTaker(w, fromClub, SquadOf(w, fromClub));
    RecountSquad(w, fromClub);
  }
  RecountSquad(w, toClub);
}

void TransferPlayer(World& w, int player, int toClub, std::int64_t price, FineRule fine) {
  // Player 0 and clubs outside the table are rejected before anything changes.
  if (player < 1 || player >= static_cast<int>(w.players.size())) return;
  if (toClub < 0 || toClub >= static_cast<int>(w.clubs.size())) return;
  Player& p = w.players[player];
  const int fromClub = p.clube;
  SetPlayerClub(w, player, toClub);
  p.numero = 0;
  p.emprestimo = 0;

  std::int64_t fineAmount = 0;
  // The fine is worked out before SetContractWeeks replaces the contract end, so it uses the old
  // contract's days left; e.g. price 2,000,000 with 100 days left gives 22%, 440,000.
  if (fine == FineRule::kApply && IsHumanClub(w, fromClub)) {
    const int percent = TerminationFinePercent(ContractDaysLeft(w, p));
    fineAmount = Round(static_cast<double>(price) * percent / 100.0);
  }

  // Every transfer gets a fresh contract: 24 weeks in the twenty-club format, 10 otherwise.
  SetContractWeeks(
      w, w.gs.formato == kTwentyClubFormat ? kContractWeeksTwentyClubs : kContractWeeksTenClubs, p);
  MoveWageBill(w, p, fromClub, toClub);
  BookMoney(w, fromClub, toClub, price, fineAmount);
  FinishMove(w, player, fromClub, toClub, price);
  CheckStarSplit(w, player, toClub);
}

}  // namespace tornelio
