#pragma once
// The main management screen of one human coach's turn, without Qt: what
// the header, the squad grid, the panels and the next match show, and the
// actions on the selected player and the club's colours.

#include <utility>
#include <vector>

#include "screens/common/command_runner.h"
#include "screens/main_screen/head_to_head_panel.h"
#include "screens/main_screen/main_header.h"
#include "screens/main_screen/player_actions.h"
#include "screens/main_screen/player_panel.h"
#include "screens/main_screen/season_tallies.h"
#include "screens/main_screen/squad_grid.h"
#include "world/world.h"

namespace tornelio::screens {

class MainScreenModel {
 public:
  // Changes to the world go through `run`.
  MainScreenModel(const World& w, CommandRunner run) : w_(w), run_(std::move(run)) {}

  // The turn of `club`: its players' characteristics repaired and their
  // season goals and games collected; no player selected.
  void LoadTurn(int club);
  int Club() const { return club_; }
  // The screen's way to change the world, for the dialogs it opens.
  const CommandRunner& Runner() const { return run_; }

  MainHeader Header() { return MainHeaderOf(w_, club_); }
  NextMatch Next() const { return NextMatchOf(w_, club_); }
  HeadToHeadPanel HeadToHead() const;

  const std::vector<SquadRow>& Rows() const { return rows_; }
  // Refills the rows, as after a change to the squad.
  void RefreshRows();
  void ClickHeader(SquadSortColumn column);
  SquadOrder Order() const { return order_; }

  void Select(int player) { selected_ = player; }
  int Selected() const { return selected_; }
  PlayerPanel Panel() const { return PlayerPanelOf(w_, selected_, tallies_); }
  PlayerButtons Buttons() const { return PlayerButtonsOf(w_, club_, selected_, locks_); }
  SquadMenu Menu() const { return SquadMenuOf(w_, club_, selected_, locks_); }

  // What the turn's own screens did, each keeping some actions off until
  // the next turn: a sale from the sell screen, a new contract, a
  // retirement (whose youth player takes the selection).
  const TurnLocks& Locks() const { return locks_; }
  void NoteSale();
  void NoteContract();
  void NoteRetirement(int youth);

  // "Retirar da lista de venda" on the selected player.
  void RemoveSelectedFromSale();
  // "Pôr para empréstimo" / "Não pôr para empréstimo".
  void SetSelectedOfferedForLoan(bool offered);
  // "Cancelar Empréstimo" / "Comprar jogador" on the selected borrowed player.
  void EndSelectedLoan();
  void BuySelectedLoaned();

  // "Cores do time" "OK": stores both colours; false when neither changed.
  bool SetColours(const Rgb& main, const Rgb& second);

 private:
  const World& w_;
  CommandRunner run_;
  int club_ = -1;
  int selected_ = 0;
  SquadOrder order_ = SquadOrder::kLineup;
  TurnLocks locks_;
  SeasonTallies tallies_;
  std::vector<SquadRow> rows_;
};

}  // namespace tornelio::screens
