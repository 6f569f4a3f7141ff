#pragma once
// The question the match engine asks the human coach during a match: who
// replaces an injured player. The match-day runner supplies the answer (a
// screen, or an automatic choice when the day plays without screens).

#include <string>
#include <vector>

#include "world/world.h"

namespace tornelio {

// An injured player of a human club while the side still has substitutions.
struct InjuryReplacementRequest {
  int match = 0;  // slot in the day's matches
  int side = 0;   // 1 home, 2 away
  int club = -1;
  int injured = -1;
  std::string title;   // name + " - " + position letter + " - " + club name
  std::string prompt;  // "Selecione o jogador para substituí-lo:" or "Improvisar como goleiro:"
  std::vector<int> candidates;  // bench players that may come on, in the order listed
};

class MatchDecisions {
 public:
  virtual ~MatchDecisions() = default;

  // The bench player chosen among `request.candidates`, or -1 for none. With
  // no candidates the side has no substitutions left for the match.
  virtual int ChooseInjuryReplacement(const World& world,
                                      const InjuryReplacementRequest& request) = 0;
};

}  // namespace tornelio
