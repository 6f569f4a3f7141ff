/*
 * Turns the world's transfer and coach-hire records into display rows, walking each list from its
 * end so the newest entry comes first. Club, player and coach indices outside their tables become
 * empty text instead of being read.
 */
#include "market/transfer_history.h"

#include "world/money_format.h"

namespace tornelio {
namespace {

std::string ClubName(const World& w, int club) {
  // An index outside the table, such as a negative seller for a move with no previous club, gives
  // an empty name.
  if (club < 0 || club >= static_cast<int>(w.clubs.size())) return {};
  return w.clubs[club].nome.utf8();
}

std::string PlayerName(const World& w, int player) {
  if (player < 0 || player >= static_cast<int>(w.players.size())) return {};
  return w.players[player].nome.utf8();
}

TransferHistoryRow RowOf(const World& w, const Transfer& t) {
  return {FormatDate(t.date), PlayerName(w, t.player), ClubName(w, t.from), ClubName(w, t.to),
          "$" + FormatMoneyGrouped(t.price)};
}

}  // namespace

std::string ClubHistorySubtitle(const World& w, int club) {
  return "Jogadores - " + ClubName(w, club);
}

std::vector<TransferHistoryRow> TransferHistory(const World& w, int club) {
  std::vector<TransferHistoryRow> rows;
  for (auto it = w.transfers.rbegin(); it != w.transfers.rend(); ++it) {
    // The kHistoryRows cap applies only to the all-clubs mode; one club's list keeps every move in
    // which it is seller or buyer.
    if (club < 0 && rows.size() == kHistoryRows) break;
    if (club >= 0 && it->from != club && it->to != club) continue;
    rows.push_back(RowOf(w, *it));
  }
  return rows;
}

std::vector<TransferHistoryRow> CoachHireHistory(const World& w) {
  std::vector<TransferHistoryRow> rows;
  for (auto it = w.coachHires.rbegin(); it != w.coachHires.rend() && rows.size() < kHistoryRows;
       ++it) {
    const bool known = it->coach >= 0 && it->coach < static_cast<int>(w.coaches.size());
    rows.push_back({std::to_string(2010 + it->season),
                    known ? w.coaches[it->coach].nome.utf8() : "", "", ClubName(w, it->club), ""});
  }
  return rows;
}

}  // namespace tornelio
