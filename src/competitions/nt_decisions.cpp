/*
 * Answers the national-team questions without a person: it takes the offered team with the highest
 * nivel and calls up in the computer's strength-then-goals order, within the human limits.
 */
#include "competitions/nt_decisions.h"

#include <algorithm>
#include <array>

#include "competitions/nt_call_ups.h"
#include "world/player_tables.h"

namespace tornelio {
int AutomaticNtDecisions::ChooseNationalTeam(const World& w, int /*coach*/,
                                             const std::vector<int>& candidates) {
  // max_element keeps the first of equal maxima, so a tie goes to the earlier candidate; an empty
  // list gives -1.
  const auto strongest = std::max_element(candidates.begin(), candidates.end(), [&](int a, int b) {
    return w.clubs[a].nivel < w.clubs[b].nivel;
  });
  return strongest == candidates.end() ? -1 : *strongest;
}

// The computer's order and quotas, stopping at the human limit of outfield
// players: the weakest ones the quotas would take are left out.
std::vector<int> AutomaticNtDecisions::ChooseCallUps(const World& w, int nationalTeam) {
  std::vector<int> candidates = competitions::CallUpCandidates(w, nationalTeam);
  std::stable_sort(candidates.begin(), candidates.end(), [&](int a, int b) {
    const Player& pa = w.players[a];
    const Player& pb = w.players[b];
    if (pa.forca != pb.forca) return pa.forca > pb.forca;
    return pa.gols > pb.gols;
  });
  std::array<int, 5> open = competitions::kCallUpQuotas;
  // The goalkeeper quota is capped at 3 and outfield picks at 20, while the outfield quotas add up
  // to 4+4+8+6 = 22. So the two weakest outfield players the computer would take are left out.
  open[kGoleiro] = std::min(open[kGoleiro], competitions::kHumanCallUpGoalkeepers);
  int outfieldOpen = competitions::kHumanCallUpOutfield;
  std::vector<int> chosen;
  for (int i : candidates) {
    const int position = w.players[i].posicao;
    if (position < 0 || position >= static_cast<int>(open.size()) || open[position] == 0) continue;
    const bool outfield = position != kGoleiro;
    if (outfield && outfieldOpen == 0) continue;
    --open[position];
    if (outfield) --outfieldOpen;
    chosen.push_back(i);
  }
  return chosen;
}

}  // namespace tornelio
