/*
 * Prices and runs stadium expansions. StadiumBudget checks each sector's request against its
 * headroom, then prices the seats from the step the capacity after the works falls in, times the
 * division factor, plus the project cost. StartStadiumWorks re-checks the quote, appends a running
 * row to w.stadiumWorks, and pays and books the cost. CompleteStadiumWorks later adds a due row's
 * seats to the capacity.
 */
#include "club/stadium_works.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <numeric>
#include <span>

#include "club/finances.h"
#include "market/market_accounts.h"
#include "world/money_format.h"

namespace tornelio {
namespace {

// The price of each new seat while the sector's capacity after the works
// stays below `below`; the last step of a sector has no bound.
struct SeatPriceStep {
  int below;
  int price;
};

constexpr int kNoBound = std::numeric_limits<int>::max();

// Steps are searched in order, and the first bound above the capacity after the works prices every
// new seat. Ending at 12 000 seats in G costs 75 a seat.
constexpr SeatPriceStep kGPrices[] = {
    {10'000, 50}, {15'000, 75}, {20'000, 100}, {30'000, 200}, {kNoBound, 0}};
constexpr SeatPriceStep kAPrices[] = {{10'000, 80},  {20'000, 85},  {40'000, 100},
                                      {60'000, 150}, {80'000, 250}, {kNoBound, 300}};
constexpr SeatPriceStep kCPrices[] = {
    {10'000, 150}, {15'000, 200}, {20'000, 250}, {30'000, 300}, {kNoBound, 0}};
constexpr SeatPriceStep kCmPrices[] = {{100, 800}, {200, 1'200}, {400, 1'500}, {kNoBound, 2'000}};

constexpr std::array<std::span<const SeatPriceStep>, kSectorCount> kSeatPrices = {
    kGPrices, kAPrices, kCPrices, kCmPrices};

constexpr int kBuildDays = 3;
constexpr int kSeatsPerDay = 1'000;

int SeatPrice(int sector, std::int64_t capacityAfter) {
  for (const SeatPriceStep& step : kSeatPrices[sector])
    if (capacityAfter < step.below) return step.price;
  // Reached only when the 64-bit capacity after the works is at least kNoBound. The last step's
  // price applies then as well.
  return kSeatPrices[sector].back().price;
}

std::int64_t ApplyDivisionFactor(std::int64_t cost, int division) {
  switch (division) {
    case 1:
      return cost * 4;
    case 2:
      return cost * 3;
    case 3:
      return Round(static_cast<double>(cost) * 1.5);
    default:
      return cost;
  }
}

// 3 days plus one per 1 000 seats, rounded halves to even, at least one.
int BuildDays(int totalSeats) {
  const std::int64_t extra =
      totalSeats <= kSeatsPerDay ? 1 : Round(static_cast<double>(totalSeats) / kSeatsPerDay);
  return kBuildDays + static_cast<int>(extra);
}

std::string OfferText(std::int64_t cost, Date completion) {
  return "Custo total da obra, incluindo o custo do projeto inicial: " + FormatMoneyDollar(cost) +
         "\nData prevista para o fim da obra:" + FormatDate(completion);
}

}  // namespace

int ParseSeatRequest(std::string_view field) {
  int seats = 0;
  const char* end = field.data() + field.size();
  const auto [last, error] = std::from_chars(field.data(), end, seats);
  // Returns 0 for a parse error, any trailing or leading character such as "5x" or " 5", and any
  // value of zero or below.
  if (error != std::errc{} || last != end || seats <= 0) return 0;
  return seats;
}

std::int64_t SeatCost(int sector, int seats, int capacity, int division) {
  // The sum is taken in 64 bits, so a big request on a big capacity cannot overflow int before the
  // step lookup.
  const std::int64_t after = std::int64_t{capacity} + seats;
  return ApplyDivisionFactor(std::int64_t{seats} * SeatPrice(sector, after), division);
}

StadiumQuote StadiumBudget(const World& w, int club, const SectorSeats& requested) {
  StadiumQuote quote;
  quote.completion = Today(w);
  for (int sector = 0; sector < kSectorCount; ++sector)
    quote.seats[sector] = std::max(0, requested[sector]);
  // A sector already above its ceiling has no headroom, but blocks only a
  // request for that sector.
  for (int sector = 0; sector < kSectorCount; ++sector) {
    if (quote.seats[sector] > SectorHeadroom(w, club, sector)) {
      quote.status = StadiumQuote::Status::kRefused;
      quote.message = kNoTechnologyMessage;
      return quote;
    }
  }
  // Each count is at most its headroom at this point, so the int total stays within the sum of the
  // ceilings.
  const int total = std::accumulate(quote.seats.begin(), quote.seats.end(), 0);
  // A request of nothing leaves a kEmpty quote with cost 0, today's date and no message.
  if (total == 0) return quote;
  const Club& c = w.clubs[club];
  quote.cost = kStadiumProjectCost;
  for (int sector = 0; sector < kSectorCount; ++sector)
    if (quote.seats[sector] > 0)
      quote.cost += SeatCost(sector, quote.seats[sector], c.capacidade[sector], c.divisao);
  quote.completion += BuildDays(total);
  quote.status = StadiumQuote::Status::kOffered;
  quote.message = OfferText(quote.cost, quote.completion);
  return quote;
}

const StadiumWork* RunningStadiumWorks(const World& w, int club) {
  for (const StadiumWork& works : w.stadiumWorks)
    if (works.clube == club && works.emobras) return &works;
  return nullptr;
}

WorksStart CheckStadiumWorks(const World& w, int club, const StadiumQuote& quote) {
  if (quote.status != StadiumQuote::Status::kOffered) return WorksStart::kNotOffered;
  if (RunningStadiumWorks(w, club) != nullptr) return WorksStart::kAlreadyRunning;
  if (w.clubs[club].dinheiro < UnitsToMoney(quote.cost)) return WorksStart::kNoMoney;
  return WorksStart::kStarted;
}

WorksStart StartStadiumWorks(World& w, int club, const StadiumQuote& quote) {
  const WorksStart check = CheckStadiumWorks(w, club, quote);
  if (check != WorksStart::kStarted) return check;
  Club& c = w.clubs[club];
  StadiumWork works{};
  works.clube = club;
  works.fim = quote.completion;
  std::copy(quote.seats.begin(), quote.seats.end(), works.lugares);
  works.emobras = 1;
  w.stadiumWorks.push_back(works);
  AddCash(c, -quote.cost);
  // The cash is paid even when AccountsOf finds no account. In that case the expense is simply not
  // booked.
  if (ClubAccount* account = AccountsOf(w, club)) AddToAccount(account->stadium, quote.cost);
  return WorksStart::kStarted;
}

bool CompleteStadiumWorks(World& w, int club) {
  const Date today = Today(w);
  for (StadiumWork& works : w.stadiumWorks) {
    if (works.clube != club || !works.emobras || works.fim > today) continue;
    works.emobras = 0;
    int32* capacity = w.clubs[club].capacidade;
    for (int sector = 0; sector < kSectorCount; ++sector)
      if (works.lugares[sector] > 0)
        capacity[sector] = ClampToInt32(std::int64_t{capacity[sector]} + works.lugares[sector]);
    return true;
  }
  return false;
}

}  // namespace tornelio
