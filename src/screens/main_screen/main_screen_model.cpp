#include "screens/main_screen/main_screen_model.h"

#include "market/selling.h"
#include "world/player_rules.h"

namespace tornelio::screens {
namespace {}  // namespace

void MainScreenModel::LoadTurn(int club) {
  club_ = club;
  selected_ = 0;
  order_ = SquadOrder::kLineup;
  RepairCharacteristics(w_, club);
  tallies_ = CollectSeasonTallies(w_, club);
  RefreshRows();
}

HeadToHeadPanel MainScreenModel::HeadToHead() const {
  const int opponent = Next().opponent;
  if (opponent < 0) return {};
  return HeadToHeadPanelOf(w_, club_, opponent);
}

void MainScreenModel::RefreshRows() {
  rows_ = SquadGrid(w_, club_, tallies_, order_);
}

void MainScreenModel::ClickHeader(SquadSortColumn column) {
  order_ = NextOrder(order_, column);
  RefreshRows();
}

void MainScreenModel::RemoveSelectedFromSale() {
  if (!Buttons().removeFromSaleShown) return;
  RemoveFromSale(w_, selected_);
  RefreshRows();
}

void MainScreenModel::SetSelectedOfferedForLoan(bool offered) {
  const SquadMenu menu = Menu();
  const SquadMenuEntry& entry = menu[static_cast<std::size_t>(
      offered ? SquadAction::kOfferForLoan : SquadAction::kWithdrawLoanOffer)];
  if (!entry.shown || !entry.enabled) return;
  w_.players[selected_].emprestimo = offered ? kOfferedForLoan : kNotOnLoan;
  RefreshRows();
}

bool MainScreenModel::SetColours(const Rgb& main, const Rgb& second) {
  tornelio::Club& c = w_.clubs[club_];
  if (FromStoredColour(c.corfundo) == main && FromStoredColour(c.cortexto) == second) return false;
  c.corfundo = ToStoredColour(main);
  c.cortexto = ToStoredColour(second);
  return true;
}

}  // namespace tornelio::screens
