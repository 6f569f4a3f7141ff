/*
 * Keeps the state of a national-team call-up. Search replaces the found list and its status text.
 * Add moves a found player into the chosen list after checking the limit on a trial copy, and
 * Remove drops a chosen player. ChosenRows and CanConfirm read the chosen list back. Chosen
 * players are kept as player numbers, so they survive later searches.
 */
#include "screens/national_team/call_up_model.h"

#include <algorithm>

#include "world/player_tables.h"

namespace tornelio::screens {
namespace {

constexpr int kFewestPlayers = 11;

}  // namespace

CallUpModel::CallUpModel(const World& w, int team) : w_(w), team_(team) {}

void CallUpModel::Search(const competitions::CallUpFilter& filter) {
  found_ = competitions::SearchCallUpCandidates(w_, team_, filter);
  status_ = competitions::CallUpSearchStatus(found_.size());
}

std::string CallUpModel::Add(int foundRow) {
  if (foundRow < 0 || foundRow >= static_cast<int>(found_.size())) return "";
  const int player = found_[foundRow].player;
  // A player who is already chosen is a silent no-op, not an error.
  if (std::ranges::find(chosen_, player) != chosen_.end()) return "";
  // The limit is checked on a copy, so a refused player leaves chosen_ unchanged.
  std::vector<int> trial = chosen_;
  trial.push_back(player);
  if (!competitions::FitsHumanCallUp(w_, trial)) return kLimitMessage;
  chosen_ = std::move(trial);
  return "";
}

void CallUpModel::Remove(int chosenRow) {
  if (chosenRow >= 0 && chosenRow < static_cast<int>(chosen_.size()))
    chosen_.erase(chosen_.begin() + chosenRow);
}

std::vector<competitions::CallUpRow> CallUpModel::ChosenRows() const {
  std::vector<competitions::CallUpRow> rows;
  // Rows come from an unfiltered search, so players chosen under an earlier filter still get rows;
  // a chosen player this search no longer returns gets no row.
  const auto all = competitions::SearchCallUpCandidates(w_, team_, {});
  for (int player : chosen_) {
    const auto row = std::ranges::find(all, player, &competitions::CallUpRow::player);
    if (row != all.end()) rows.push_back(*row);
  }
  return rows;
}

std::string CallUpModel::CanConfirm() const {
  const bool keeper =
      std::ranges::any_of(chosen_, [this](int p) { return w_.players[p].posicao == kGoleiro; });
  // Both conditions are needed: eleven outfield players without a goalkeeper still get
  // kTooFewMessage.
  return chosen_.size() >= kFewestPlayers && keeper ? "" : kTooFewMessage;
}

std::string CallUpModel::TeamName() const {
  return w_.clubs[team_].nome.utf8();
}

}  // namespace tornelio::screens
