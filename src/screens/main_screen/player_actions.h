#pragma once
// What the coach may do with the selected player: the buttons under the
// squad grid and the grid's popup menu.

#include <array>
#include <string_view>

#include "world/world.h"

namespace tornelio::screens {

struct PlayerButtons {
  bool sell = false;                 // "vender"
  bool contract = false;             // "contrato"
  bool retire = false;               // "aposentar"
  bool removeFromSaleShown = false;  // "Retirar da lista de venda"
};

// What the coach already did in this turn: a sale from the sell screen
// keeps "vender" off for the rest of the turn, a new contract "vender" and
// "contrato", a retirement "aposentar".
struct TurnLocks {
  bool sold = false;
  bool contracted = false;
  bool retired = false;
};

// All off when no player is selected (`player` < 1).
PlayerButtons PlayerButtonsOf(const World& w, int club, int player, const TurnLocks& locks = {});

enum class SquadAction {
  kProposeContract,
  kSell,
  kRetire,
  kChooseNumber,
  kHistory,
  kCancelLoan,
  kBuyLoaned,
  kOfferForLoan,
  kWithdrawLoanOffer,
};

struct SquadMenuEntry {
  SquadAction action;
  std::string_view text;
  bool shown = true;
  bool enabled = true;
};

inline constexpr std::size_t kSquadMenuSize = 9;
using SquadMenu = std::array<SquadMenuEntry, kSquadMenuSize>;

// The popup menu of a grid row, in its fixed order; its selling, contract
// and retirement entries follow the buttons.
SquadMenu SquadMenuOf(const World& w, int club, int player, const TurnLocks& locks = {});

}  // namespace tornelio::screens
