#pragma once
// The national-team invitation ("Escolha da seleção para treinar na …")
// without its widgets: the offered teams, the first one chosen.
#include <string>
#include <vector>

#include "world/world.h"

namespace tornelio::screens {

struct NtCandidate {
  int team = -1;
  int country = -1;
  std::string name;
  std::string level;  // "Nível 18"
};

class NtInvitationModel {
 public:
  NtInvitationModel(const World& w, const std::vector<int>& candidates);

  // The title of the tournament of the season.
  std::string Title() const { return title_; }
  const std::vector<NtCandidate>& Candidates() const { return candidates_; }
  int Selected() const { return selected_; }
  void Select(int row) { selected_ = row; }
  // "OK": the chosen team (the screen is left only with a choice).
  int Chosen() const { return candidates_.empty() ? -1 : candidates_[selected_].team; }

 private:
  std::string title_;
  std::vector<NtCandidate> candidates_;
  int selected_ = 0;
};

}  // namespace tornelio::screens
