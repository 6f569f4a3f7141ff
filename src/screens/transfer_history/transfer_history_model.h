#pragma once
// The transfer-history screen ("Últimas transferências") without its
// widgets, in its three modes: every player's moves, the coaches' hirings,
// and one club's moves; the club selector switches between the first and
// the last.
#include <string>
#include <vector>

#include "world/world.h"

namespace tornelio::screens {

enum class TransferHistoryMode { kAllPlayers, kCoaches, kClub };

struct TransferHistoryChoice {
  int club = -1;  // -1 for "Todos"
  std::string name;
};

class TransferHistoryModel {
 public:
  // `club` is the club of kClub mode.
  TransferHistoryModel(const World& w, TransferHistoryMode mode, int club = -1);

  TransferHistoryMode Mode() const { return mode_; }
  std::string Title() const;
  std::string Subtitle() const;

  // The shown columns' headers and, for each row, its cells in that order.
  std::vector<std::string> Headers() const;
  std::vector<std::vector<std::string>> Rows() const;

  // "Todos" and the league clubs by name; hidden in the coaches' mode.
  bool SelectorShown() const { return mode_ != TransferHistoryMode::kCoaches; }
  const std::vector<TransferHistoryChoice>& Choices() const { return choices_; }
  int ChoiceIndex() const;
  // A club shows that club's moves, "Todos" every player's.
  void Choose(int index);

  inline static constexpr const char* kAllClubs = "Todos";

 private:
  const World& w_;
  TransferHistoryMode mode_;
  int club_;
  std::vector<TransferHistoryChoice> choices_;
};

}  // namespace tornelio::screens
