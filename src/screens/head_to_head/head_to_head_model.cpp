/*
 * Lists the league and extra clubs by name in two selections and fetches the recorded matches
 * between the two chosen clubs. Selecting only moves an index. ShowMatches must be called to
 * rebuild the match list and its per-club summaries.
 */
#include "screens/head_to_head/head_to_head_model.h"

#include <algorithm>

namespace tornelio::screens {

HeadToHeadModel::HeadToHeadModel(const World& w, int first, int second) : w_(w) {
  // The count is capped at the size of the club table.
  const int count = std::min<int>(w.gs.numclubesliga + w.gs.numclubesextra, w.clubs.size());
  for (int c = 0; c < count; ++c)
    clubs_.push_back({c, w.clubs[c].nome.utf8()});
  std::stable_sort(clubs_.begin(), clubs_.end(),
                   [](const ClubItem& a, const ClubItem& b) { return a.name < b.name; });
  // An unknown first club falls back to item 0.
  first_ = std::max(ItemOf(first), 0);
  second_ = ItemOf(second);
  // An unknown second club takes item 1 when the first is item 0 and there are at least two clubs,
  // and item 0 otherwise. With the first at item 3, the second becomes 0.
  if (second_ < 0) second_ = clubs_.size() > 1 && first_ == 0 ? 1 : 0;
  ShowMatches();
}

// The shown matches do not change until ShowMatches is called.
void HeadToHeadModel::SelectFirst(int item) {
  if (item >= 0 && item < static_cast<int>(clubs_.size())) first_ = item;
}

void HeadToHeadModel::SelectSecond(int item) {
  if (item >= 0 && item < static_cast<int>(clubs_.size())) second_ = item;
}

void HeadToHeadModel::ShowMatches() {
  list_ = clubs_.empty() ? HeadToHeadList{}
                         : HeadToHeadOf(w_, clubs_[first_].club, clubs_[second_].club);
}

const std::vector<std::string>& HeadToHeadModel::Headers() {
  static const std::vector<std::string> headers{"Ano", "Local", "", "", "", "Competição"};
  return headers;
}

std::vector<std::string> HeadToHeadModel::Summaries() const {
  if (clubs_.empty()) return {};
  std::vector<std::string> lines;
  // The summaries follow the list last shown, first club then second, and may differ from the
  // current selection.
  for (const HeadToHeadSummary* s : {&list_.first, &list_.second})
    lines.push_back(w_.clubs[s->club].nome.utf8() + ": " + HeadToHeadSummaryText(*s));
  return lines;
}

int HeadToHeadModel::ItemOf(int club) const {
  for (int i = 0; i < static_cast<int>(clubs_.size()); ++i)
    if (clubs_[i].club == club) return i;
  return -1;
}

}  // namespace tornelio::screens
