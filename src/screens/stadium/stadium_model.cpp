/*
 * Backs the stadium screen and its expansion dialog. StadiumModel lists each sector's seats,
 * ticket price and reference price, and sends the price commands. ExpansionModel parses the
 * requested seats into a budget quote that Start later sends as the works command, so
 * RequestBudget must run first. Each command reply becomes an empty string on success or the
 * refusal message.
 */
#include "screens/stadium/stadium_model.h"

#include "world/money_format.h"

namespace tornelio::screens {
namespace {

std::string StadiumRefusal(const CommandResult& result) {
  return result.ok ? std::string() : result.message;
}

std::string Dollars(int amount) {
  return "$" + std::to_string(amount);
}

}  // namespace

StadiumModel::StadiumModel(const World& w, int club, CommandRunner run)
    : w_(w), club_(club), run_(std::move(run)) {}

std::string StadiumModel::Title() const {
  return StadiumTitle(w_, club_);
}

std::vector<StadiumSectorRow> StadiumModel::Sectors() const {
  const Club& c = w_.clubs[club_];
  // The reference prices depend on the club's division.
  const SectorSeats reference = ReferenceTicketPrices(w_, c.divisao);
  std::vector<StadiumSectorRow> rows;
  for (int sector = 0; sector < kSectorCount; ++sector) {
    const TicketPriceBounds bounds = TicketPriceBoundsOf(sector);
    const int price = c.preco[sector];
    rows.push_back({std::string(SectorLabel(sector)), FormatMoneyGrouped(c.capacidade[sector]),
                    Dollars(price), price<bounds.highest, price> bounds.lowest,
                    Dollars(reference[sector])});
  }
  return rows;
}

std::string StadiumModel::RunningWorks() const {
  return RunningWorksLine(w_, club_);
}

bool StadiumModel::ExpandShown() const {
  // Expansion is offered only while no works are running for the club.
  return RunningStadiumWorks(w_, club_) == nullptr;
}

std::string StadiumModel::StepPrice(int sector, int delta) {
  return StadiumRefusal(run_(cmd::TicketPrice{sector, delta}));
}

std::string StadiumModel::UseReferencePrices() {
  return StadiumRefusal(run_(cmd::ReferencePrices{}));
}

ExpansionModel::ExpansionModel(const World& w, int club, CommandRunner run)
    : w_(w), club_(club), run_(std::move(run)) {}

std::string ExpansionModel::CapacityLine() const {
  return CurrentCapacityLine(w_, club_);
}

std::string ExpansionModel::HeadroomText(int sector) const {
  return SectorHeadroomText(w_, club_, sector);
}

void ExpansionModel::RequestBudget(const SeatFields& fields) {
  SectorSeats seats{};
  for (int sector = 0; sector < kSectorCount; ++sector)
    seats[sector] = ParseSeatRequest(fields[sector]);
  quote_ = StadiumBudget(w_, club_, seats);
}

std::string ExpansionModel::Start() {
  // When StartShown is false, no command runs and kActionUnavailable is returned.
  if (!StartShown()) return std::string(kActionUnavailable);
  return StadiumRefusal(run_(cmd::StadiumWorks{quote_.seats}));
}

}  // namespace tornelio::screens
