#include "screens/club_view/club_view_model.h"

#include <algorithm>

#include "market/buying.h"

namespace tornelio::screens {

ClubViewModel::ClubViewModel(const World& w, CommandRunner run, int club)
    : w_(w), run_(std::move(run)), groups_(ClubListGroups(w)), club_(club) {
  if (!SquadHasRoom(w_)) message_ = kSquadFullMessage;
  Refresh();
}

void ClubViewModel::ChooseClub(int club) {
  club_ = club;
  selected_ = 0;
  Refresh();
}

void ClubViewModel::Refresh() {
  tallies_ = CollectSeasonTallies(w_, club_);
  rows_ = ClubSquadRows(w_, club_, tallies_);
  const bool shown =
      std::ranges::any_of(rows_, [this](const ClubSquadRow& r) { return r.player == selected_; });
  if (!shown) selected_ = 0;
}

void ClubViewModel::Select(int player) {
  const bool shown =
      std::ranges::any_of(rows_, [player](const ClubSquadRow& r) { return r.player == player; });
  selected_ = shown ? player : 0;
}

MarketButtons ClubViewModel::Buttons() const {
  if (selected_ <= 0) return {};
  return {CanBuyAtAskingPrice(w_, selected_, club_), CanMakeOffer(w_, selected_, club_),
          CanBorrow(w_, selected_, club_)};
}

MarketAction ClubViewModel::Buy() {
  return Run(cmd::Buy{selected_});
}

MarketAction ClubViewModel::Borrow() {
  return Run(cmd::Borrow{selected_});
}

MarketAction ClubViewModel::Offer(std::int64_t price) {
  return Run(cmd::Offer{selected_, price});
}

// The message line tells what came of the action. An offer the club turns
// down, or a player who will not play for a small club, is told in a box
// instead; a player who refuses after his club agreed, in both.
MarketAction ClubViewModel::Run(const Command& command) {
  const CommandResult r = run_(command);
  const bool offer = std::holds_alternative<cmd::Offer>(command);
  MarketAction action{r.buy.moved, {}};
  message_ = r.message;
  if (offer && r.ok && !r.buy.moved && !r.buy.refused) {
    action.box = r.message;
    message_.clear();
  } else if (offer && r.buy.refused) {
    action.box = r.message;
  }
  Refresh();
  return action;
}

}  // namespace tornelio::screens
