#pragma once
// The takers' order screen of a shootout: the club's on-pitch players on the
// left, its takers on the right in kicking order.
#include <span>
#include <string>
#include <vector>

#include "screens/penalties/taker_rows.h"
#include "world/world.h"

namespace tornelio::screens {

class TakersOrderModel {
 public:
  // Starts a club's list: every candidate on the left, none on the right.
  void Begin(const World& w, int club, std::span<const int> candidates);

  int Club() const { return club_; }
  const std::string& ClubName() const { return clubName_; }
  const std::vector<TakerRow>& Left() const { return left_; }
  const std::vector<TakerRow>& Right() const { return right_; }

  // ">>": the left row `row` becomes the next taker.
  bool CanMove(int row) const;
  void Move(int row);

  // "Automático": every player left, from the last listed to the first.
  bool CanMoveAll() const { return !left_.empty(); }
  void MoveAll();

  // "Próximo >>": the list is made once every player is on it.
  bool Complete() const { return left_.empty() && !right_.empty(); }
  std::vector<int> Takers() const;

 private:
  int club_ = -1;
  std::string clubName_;
  std::vector<TakerRow> left_;
  std::vector<TakerRow> right_;
};

}  // namespace tornelio::screens
