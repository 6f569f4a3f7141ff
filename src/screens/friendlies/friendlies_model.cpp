/*
 * Keeps the state of the friendly booking screen: the free dates, the opponents, the chosen
 * indices, the home or away choice and a status line. Book asks the opponent through
 * ProposeFriendly without changing anything. Confirm then runs a Friendly command and, on success,
 * rebuilds the dates. PreSeasonBooking supplies a runner that checks and books directly in the
 * world for the human club.
 */
#include "screens/friendlies/friendlies_model.h"

#include <algorithm>

#include "career/friendlies.h"

namespace tornelio::screens {

FriendliesModel::FriendliesModel(const World& w, int club, bool preSeason, CommandRunner run)
    : w_(w), club_(club), preSeason_(preSeason), run_(std::move(run)) {
  FillDates();
  // The opponent list is built once. Only the dates are rebuilt after a booking.
  for (int c : FriendlyOpponents(w_, club_))
    opponents_.push_back({c, w_.clubs[c].nome.utf8()});
}

std::string FriendliesModel::Title() const {
  return preSeason_ ? "Marcar amistosos pré-temporada" : "Marcar amistoso";
}

std::string FriendliesModel::ClubLine() const {
  return "(" + w_.clubs[club_].nome.utf8() + ")";
}

std::string FriendliesModel::LimitNote() const {
  return FriendlyDateLimit(w_, preSeason_).note;
}

void FriendliesModel::FillDates() {
  dates_.clear();
  // Calendar days are 1-based, so day d reads calendar entry d - 1.
  for (int day : FriendlyDates(w_, club_, preSeason_))
    dates_.push_back({day, FormatDate(w_.calendar[day - 1].date)});
}

void FriendliesModel::ChooseDate(int index) {
  if (index < 0 || index >= static_cast<int>(dates_.size())) return;
  date_ = index;
  // Clearing booked_ makes the opponents and the booking available again after a booking.
  booked_ = false;
}

void FriendliesModel::ChooseOpponent(int index) {
  if (index < 0 || index >= static_cast<int>(opponents_.size())) return;
  opponent_ = index;
}

FriendlyAsk FriendliesModel::Book() {
  // When booking is not possible, it returns no question and no lines and leaves the status
  // untouched.
  if (!BookEnabled()) return {};
  const FriendlyProposal proposal =
      ProposeFriendly(w_, club_, opponents_[opponent_].value, dates_[date_].value, atHome_);
  const bool confirm = proposal.answer == FriendlyAnswer::kConfirm;
  // A refusal's first line becomes the status, and a confirmation clears it.
  status_ = confirm ? "" : proposal.lines.front();
  return {confirm, proposal.lines};
}

bool FriendliesModel::Confirm(bool yes) {
  if (!BookEnabled()) return false;
  if (!yes) {
    status_ = kFriendlyDeclined;
    return false;
  }
  const CommandResult result =
      run_(cmd::Friendly{opponents_[opponent_].value, dates_[date_].value, atHome_});
  status_ = result.message;
  if (!result.ok) return false;
  booked_ = true;
  // The date index is dropped because FillDates rebuilds the list, and the old index could then
  // name another day.
  date_ = -1;
  FillDates();
  return true;
}

CommandRunner PreSeasonBooking(World& w) {
  // The World is captured by reference, so it must outlive the runner.
  return [&w](const Command& command) {
    CommandResult result;
    const auto* friendly = std::get_if<cmd::Friendly>(&command);
    const int club = w.gs.humanClub;
    const std::vector<int> days = FriendlyDates(w, club, true);
    const std::vector<int> clubs = FriendlyOpponents(w, club);
    // The day and opponent are checked against freshly computed lists. Any command that is not a
    // Friendly is refused with kActionUnavailable.
    if (!friendly || std::find(days.begin(), days.end(), friendly->day) == days.end() ||
        std::find(clubs.begin(), clubs.end(), friendly->opponent) == clubs.end()) {
      result.message = kActionUnavailable;
      return result;
    }
    const FriendlyProposal proposal =
        ProposeFriendly(w, club, friendly->opponent, friendly->day, friendly->atHome);
    if (proposal.answer != FriendlyAnswer::kConfirm) {
      result.message = proposal.lines.front();
      return result;
    }
    result.ok = true;
    // The result's index holds what BookFriendly returns.
    result.index = BookFriendly(w, club, friendly->opponent, friendly->day, friendly->atHome);
    result.message = kFriendlyBooked;
    return result;
  };
}

}  // namespace tornelio::screens
