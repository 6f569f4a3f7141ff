#pragma once
// The club view ("Ver todos os times") without its widgets: the list of
// clubs, the chosen club's information and squad, the selected player's
// panel, the buttons "Comprar", "Fazer uma oferta" and "Pegar por
// empréstimo" with their states, and the message line. The buyer is the
// club whose turn it is.
#include <cstdint>
#include <string>
#include <vector>

#include "screens/club_view/club_info.h"
#include "screens/club_view/club_list.h"
#include "screens/club_view/club_squad.h"
#include "screens/common/command_runner.h"

namespace tornelio::screens {

struct MarketButtons {
  bool buy = false;     // "Comprar"
  bool offer = false;   // "Fazer uma oferta"
  bool borrow = false;  // "Pegar por empréstimo"
};

// What a purchase or a loan ended in beyond the message line: whether the
// player moved (the main screen refreshes) and the text of a box to show,
// empty for none.
struct MarketAction {
  bool moved = false;
  std::string box;
};

class ClubViewModel {
 public:
  // Opens on `club`; the message line tells a buyer with a full squad.
  ClubViewModel(const World& w, CommandRunner run, int club);

  const std::vector<ClubListGroup>& Groups() const { return groups_; }
  int Club() const { return club_; }
  int Buyer() const { return w_.gs.humanClub; }
  // Shows another club, no player selected.
  void ChooseClub(int club);

  ClubInfo Info() const { return ClubInfoOf(w_, club_, Buyer()); }
  const std::vector<ClubSquadRow>& Rows() const { return rows_; }

  // 0 for none.
  void Select(int player);
  int Selected() const { return selected_; }
  ClubPlayerPanel Panel() const { return ClubPlayerPanelOf(w_, selected_, tallies_); }
  MarketButtons Buttons() const;

  const std::string& Message() const { return message_; }

  // "Comprar", "Pegar por empréstimo", and "Propor compra" of the offer
  // screen for the selected player; an offer in money units.
  MarketAction Buy();
  MarketAction Borrow();
  MarketAction Offer(std::int64_t price);

  inline static constexpr const char* kTitle = "Ver todos os times";

 private:
  MarketAction Run(const Command& command);
  void Refresh();

  const World& w_;
  CommandRunner run_;
  std::vector<ClubListGroup> groups_;
  int club_;
  int selected_ = 0;
  SeasonTallies tallies_;
  std::vector<ClubSquadRow> rows_;
  std::string message_;
};

}  // namespace tornelio::screens
