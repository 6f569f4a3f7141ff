#pragma once
// The shootout screen: each side's takers with "Gol" or "Perdeu", the
// running score and, at the end, the winner's text.
#include <array>
#include <string>
#include <vector>

#include "engine/penalties.h"
#include "world/world.h"

namespace tornelio::screens {

struct ShootoutLine {
  std::string taker;
  std::string result;  // "Gol" or "Perdeu"
  bool scored = false;
};

class ShootoutBoard {
 public:
  // The two clubs of the day's match in slot `match`, club A first.
  ShootoutBoard(const World& w, int match);

  void AddKick(const World& w, const ShootoutKick& kick);
  void Finish(std::string winnerText) { winnerText_ = std::move(winnerText); }

  int Club(int side) const { return clubs_[side - 1]; }
  const std::string& Name(int side) const { return names_[side - 1]; }
  const std::vector<ShootoutLine>& Lines(int side) const { return lines_[side - 1]; }
  int Goals(int side) const { return goals_[side - 1]; }
  const std::string& WinnerText() const { return winnerText_; }  // empty while running

 private:
  std::array<int, 2> clubs_{};
  std::array<std::string, 2> names_;
  std::array<std::vector<ShootoutLine>, 2> lines_;
  std::array<int, 2> goals_{};
  std::string winnerText_;
};

}  // namespace tornelio::screens
