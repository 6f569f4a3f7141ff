/*
 * Keeps one club's shootout list as two row vectors: Begin fills the left side from the
 * candidates, Move and MoveAll append rows to the end of the right side, and Takers reads the
 * right side's player numbers in kicking order.
 */
#include "screens/penalties/takers_order.h"

namespace tornelio::screens {

void TakersOrderModel::Begin(const World& w, int club, std::span<const int> candidates) {
  club_ = club;
  clubName_ = w.clubs[club].nome.utf8();
  left_ = TakerRows(w, candidates);
  right_.clear();
}

bool TakersOrderModel::CanMove(int row) const {
  return row >= 0 && row < static_cast<int>(left_.size());
}

void TakersOrderModel::Move(int row) {
  if (!CanMove(row)) return;
  right_.push_back(left_[row]);
  left_.erase(left_.begin() + row);
}

void TakersOrderModel::MoveAll() {
  // Reverse iterators are used here, so left rows A, B, C are appended to the right side as C, B,
  // A.
  right_.insert(right_.end(), left_.rbegin(), left_.rend());
  left_.clear();
}

std::vector<int> TakersOrderModel::Takers() const {
  std::vector<int> takers;
  for (const TakerRow& row : right_)
    takers.push_back(row.player);
  return takers;
}

}  // namespace tornelio::screens
