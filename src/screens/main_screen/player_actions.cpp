/*
 * Decides what the coach may do with the selected player from the world and the turn locks. The
 * buttons combine the market rules with the locks, and the nine-entry popup menu takes its sell,
 * contract and retire entries from those buttons. The menu entries follow SquadAction order, so
 * callers can index the menu by an action's value. Each entry separates "shown" from "enabled".
 */
#include "screens/main_screen/player_actions.h"

#include "market/loans.h"
#include "market/selling.h"
#include "market/youth.h"
#include "world/player_rules.h"

namespace tornelio::screens {
namespace {

bool Selected(const World& w, int player) {
  // Index 0 counts as no selection, so valid players run from 1 to size - 1.
  return player >= 1 && player < static_cast<int>(w.players.size());
}

}  // namespace

PlayerButtons PlayerButtonsOf(const World& w, int club, int player, const TurnLocks& locks) {
  if (!Selected(w, player)) return {};
  const Player& p = w.players[player];
  // Values follow the field order: sell (off after a sale or a contract this turn), contract (off
  // for a borrowed player or after a contract), retire, then whether the player is on sale.
  return {CanSell(w, club, player) && !locks.sold && !locks.contracted,
          p.emprestimo != kBorrowed && !locks.contracted, CanRetire(p) && !locks.retired,
          p.avenda != 0};
}

SquadMenu SquadMenuOf(const World& w, int club, int player, const TurnLocks& locks) {
  const bool selected = Selected(w, player);
  // With no selection p is null, so borrowed and offered are both false.
  const Player* p = selected ? &w.players[player] : nullptr;
  const bool borrowed = p && p->emprestimo == kBorrowed;
  const bool offered = p && p->emprestimo == kOfferedForLoan;
  const PlayerButtons buttons = PlayerButtonsOf(w, club, player, locks);
  // A borrowed player shows cancel and buy, an offered player shows withdraw, and any other player
  // shows "Pôr para empréstimo"; the first five entries are always shown.
  return {{
      {SquadAction::kProposeContract, "Propor contrato", true, buttons.contract},
      {SquadAction::kSell, "Vender jogador", true, buttons.sell},
      {SquadAction::kRetire, "Aposentar jogador", true, buttons.retire},
      {SquadAction::kChooseNumber, "Escolher número", true, selected},
      {SquadAction::kHistory, "Histórico do Jogador", true, selected},
      {SquadAction::kCancelLoan, "Cancelar Empréstimo", borrowed, borrowed},
      {SquadAction::kBuyLoaned, "Comprar jogador", borrowed,
       borrowed && CanBuyLoanedPlayer(w, club, player)},
      {SquadAction::kOfferForLoan, "Pôr para empréstimo", !borrowed && !offered,
       selected && CanOfferForLoan(w, club, player)},
      {SquadAction::kWithdrawLoanOffer, "Não pôr para empréstimo", offered, offered},
  }};
}

}  // namespace tornelio::screens
