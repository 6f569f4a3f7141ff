#include "screens/transfer_history/transfer_history_model.h"

#include <algorithm>

#include "market/transfer_history.h"

namespace tornelio::screens {

TransferHistoryModel::TransferHistoryModel(const World& w, TransferHistoryMode mode, int club)
    : w_(w), mode_(mode), club_(mode == TransferHistoryMode::kClub ? club : -1) {
  choices_.push_back({-1, kAllClubs});
  for (int c = 0; c < w_.gs.numclubesliga; ++c)
    choices_.push_back({c, w_.clubs[c].nome.utf8()});
  std::stable_sort(choices_.begin() + 1, choices_.end(),
                   [](const auto& a, const auto& b) { return a.name < b.name; });
}

std::string TransferHistoryModel::Title() const {
  return kHistoryTitle;
}

std::string TransferHistoryModel::Subtitle() const {
  switch (mode_) {
    case TransferHistoryMode::kAllPlayers:
      return kHistoryAllPlayers;
    case TransferHistoryMode::kCoaches:
      return kHistoryCoaches;
    case TransferHistoryMode::kClub:
      return ClubHistorySubtitle(w_, club_);
  }
  // Reached only for a value outside the enum.
  return {};
}

std::vector<std::string> TransferHistoryModel::Headers() const {
  if (mode_ == TransferHistoryMode::kCoaches)
    return {"Data", "Técnico", "Clube em que foi admitido"};
  return {"Data", "Jogador", "Clube de Origem", "Clube de Destino", "Valor"};
}

std::vector<std::vector<std::string>> TransferHistoryModel::Rows() const {
  std::vector<std::vector<std::string>> rows;
  if (mode_ == TransferHistoryMode::kCoaches) {
    // Coach rows have three cells, matching the three coach headers.
    for (const TransferHistoryRow& r : CoachHireHistory(w_))
      rows.push_back({r.date, r.player, r.to});
    return rows;
  }
  for (const TransferHistoryRow& r : TransferHistory(w_, club_))
    rows.push_back({r.date, r.player, r.from, r.to, r.value});
  return rows;
}

int TransferHistoryModel::ChoiceIndex() const {
  for (int i = 0; i < static_cast<int>(choices_.size()); ++i)
    if (choices_[i].club == club_) return i;
  return 0;
}

void TransferHistoryModel::Choose(int index) {
  // Refused in coach mode, so a choice never leaves the coaches' history.
  if (!SelectorShown() || index < 0 || index >= static_cast<int>(choices_.size())) return;
  club_ = choices_[index].club;
  mode_ = club_ < 0 ? TransferHistoryMode::kAllPlayers : TransferHistoryMode::kClub;
}

}  // namespace tornelio::screens
