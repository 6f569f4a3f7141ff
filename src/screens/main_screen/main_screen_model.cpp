/*
 * Holds one coach's turn state: the club, the selected player, the grid order, the turn locks, the
 * season tallies and the built rows. The world is only read here, and every change goes through
 * the command runner. Each player action first checks the same button or menu rule the view shows,
 * then runs its command and rebuilds the rows so the grid shows the result. LoadTurn sets the club
 * that the other methods index with, so it comes first.
 */
#include "screens/main_screen/main_screen_model.h"

#include "market/selling.h"
#include "world/player_rules.h"

namespace tornelio::screens {
namespace {}  // namespace

void MainScreenModel::LoadTurn(int club) {
  club_ = club;
  selected_ = 0;
  order_ = SquadOrder::kLineup;
  locks_ = {};
  // Tallies are collected only here, so the grid and panel keep these figures until the next
  // LoadTurn.
  tallies_ = CollectSeasonTallies(w_, club);
  RefreshRows();
}

HeadToHeadPanel MainScreenModel::HeadToHead() const {
  const int opponent = Next().opponent;
  // A negative opponent means no next match, which gives an empty panel.
  if (opponent < 0) return {};
  return HeadToHeadPanelOf(w_, club_, opponent);
}

void MainScreenModel::RefreshRows() {
  // A player who left the club (sold, lent back, retired) is no longer selected.
  const bool left = selected_ > 0 && selected_ < static_cast<int>(w_.players.size()) &&
                    w_.players[selected_].clube != club_;
  // 0 is the "nothing selected" value, because the button and menu rules treat any player below 1
  // as none.
  if (left) selected_ = 0;
  rows_ = SquadGrid(w_, club_, tallies_, order_);
}

void MainScreenModel::ClickHeader(SquadSortColumn column) {
  order_ = NextOrder(order_, column);
  RefreshRows();
}

void MainScreenModel::RemoveSelectedFromSale() {
  // The button shows only for a selected player whose avenda is nonzero, so the command never runs
  // otherwise.
  if (!Buttons().removeFromSaleShown) return;
  run_(cmd::RemoveFromSale{selected_});
  RefreshRows();
}

void MainScreenModel::SetSelectedOfferedForLoan(bool offered) {
  const SquadMenu menu = Menu();
  // The menu lists its entries in SquadAction order, so the enum value works directly as the
  // index.
  const SquadMenuEntry& entry = menu[static_cast<std::size_t>(
      offered ? SquadAction::kOfferForLoan : SquadAction::kWithdrawLoanOffer)];
  // An entry can be shown yet disabled, so both flags must hold.
  if (!entry.shown || !entry.enabled) return;
  if (offered) {
    run_(cmd::OfferForLoan{selected_});
  } else {
    run_(cmd::WithdrawLoanOffer{selected_});
  }
  RefreshRows();
}

void MainScreenModel::NoteSale() {
  // The lock changes what Buttons and Menu allow for the rest of the turn.
  locks_.sold = true;
  RefreshRows();
}

void MainScreenModel::NoteContract() {
  locks_.contracted = true;
  RefreshRows();
}

void MainScreenModel::NoteRetirement(int youth) {
  locks_.retired = true;
  // The youth player takes the selection, so the panel and actions move to them.
  selected_ = youth;
  RefreshRows();
}

void MainScreenModel::EndSelectedLoan() {
  if (!Menu()[static_cast<std::size_t>(SquadAction::kCancelLoan)].enabled) return;
  run_(cmd::EndLoan{selected_});
  RefreshRows();
}

void MainScreenModel::BuySelectedLoaned() {
  if (!Menu()[static_cast<std::size_t>(SquadAction::kBuyLoaned)].enabled) return;
  run_(cmd::BuyLoaned{selected_});
  RefreshRows();
}

bool MainScreenModel::SetColours(const Rgb& main, const Rgb& second) {
  const tornelio::Club& c = w_.clubs[club_];
  // Colours are compared after conversion; when both match, no command runs and false is returned.
  if (FromStoredColour(c.corfundo) == main && FromStoredColour(c.cortexto) == second) return false;
  return run_(cmd::Colours{ToStoredColour(main), ToStoredColour(second)}).ok;
}

}  // namespace tornelio::screens
