/*
 * Serves the stadium screens. It holds the sector labels, the capacity ceilings per season and the
 * headroom left under them. It keeps the human coach's ticket prices within bounds, or resets them
 * to the division's reference row. It also builds the title, running-works and current-capacity
 * lines.
 */
#include "club/stadium.h"

#include <algorithm>

#include "club/stadium_works.h"
#include "world/money_format.h"

namespace tornelio {
namespace {

constexpr std::array<std::string_view, kSectorCount> kSectorLabels = {
    "Ger.:", "Arq.:", "Cad.:", "Cam.:"};

// Ceilings from the first season of each row on.
struct CeilingRow {
  int fromSeason;
  SectorSeats seats;
};

// Rows are ordered from the latest season down, so the first row the season reaches wins. Season 7
// skips the 20 and 10 rows and takes the 6 row.
constexpr std::array<CeilingRow, 5> kCeilings = {{
    {20, {30'000, 125'000, 10'000, 800}},
    {10, {25'000, 120'000, 10'000, 700}},
    {6, {22'000, 110'000, 10'000, 600}},
    {2, {20'000, 100'000, 10'000, 500}},
    {0, {18'000, 80'000, 9'000, 500}},
}};

constexpr int kMaxTicketPrice = 100;

}  // namespace

TicketPriceBounds TicketPriceBoundsOf(int sector) {
  return {sector == kSectorG ? 1 : 0, kMaxTicketPrice};
}

std::string_view SectorLabel(int sector) {
  return kSectorLabels[sector];
}

SectorSeats CapacityCeilings(int temporada) {
  for (const CeilingRow& row : kCeilings)
    if (temporada >= row.fromSeason) return row.seats;
  // Reached only for a negative season, which then gets the season-0 row.
  return kCeilings.back().seats;
}

int SectorHeadroom(const World& w, int club, int sector) {
  const int ceiling = CapacityCeilings(w.gs.temporada)[sector];
  // A sector already above its ceiling gives 0, not a negative headroom.
  return std::max(0, ceiling - w.clubs[club].capacidade[sector]);
}

SectorSeats ReferenceTicketPrices(const World& w, int division) {
  // The division is clamped into the table. A division past the last row takes the last row's
  // prices, and a negative one takes row 0.
  const TicketPriceRow& row = w.ticketPrices[std::clamp(division, 0, kTicketPriceRows - 1)];
  return {row.setor[0], row.setor[1], row.setor[2], row.setor[3]};
}

void ApplyReferenceTicketPrices(World& w, int club) {
  Club& c = w.clubs[club];
  const SectorSeats prices = ReferenceTicketPrices(w, c.divisao);
  std::copy(prices.begin(), prices.end(), c.preco);
}

int StepTicketPrice(World& w, int club, int sector, int delta) {
  int32& price = w.clubs[club].preco[sector];
  const TicketPriceBounds bounds = TicketPriceBoundsOf(sector);
  // The clamp applies after the step, so a large delta lands on the bound. G at 3 with delta -5
  // becomes 1.
  price = std::clamp(price + delta, bounds.lowest, bounds.highest);
  return price;
}

std::string StadiumTitle(const World& w, int club) {
  const Club& c = w.clubs[club];
  std::int64_t total = 0;
  for (int32 seats : c.capacidade)
    total += seats;
  return c.estadio.utf8() + " - " + FormatMoneyGrouped(total) + " lugares";
}

std::string RunningWorksLine(const World& w, int club) {
  const StadiumWork* works = RunningStadiumWorks(w, club);
  if (works == nullptr) return {};
  return "Expansão em andamento, previsão de término:" + FormatDate(works->fim);
}

std::string CurrentCapacityLine(const World& w, int club) {
  const int32* seats = w.clubs[club].capacidade;
  return "Capacidade atual:G:" + std::to_string(seats[kSectorG]) +
         " A:" + std::to_string(seats[kSectorA]) + " C:" + std::to_string(seats[kSectorC]) +
         " Cm:" + std::to_string(seats[kSectorCm]);
}

std::string SectorHeadroomText(const World& w, int club, int sector) {
  return "(máximo + " + FormatMoneyGrouped(SectorHeadroom(w, club, sector)) + ")";
}

}  // namespace tornelio
