#pragma once
// What the club view shows of the chosen club beside its crest: name,
// coach, reputation, standing, the two confidences, and the buyer's cash.
#include <string>

#include "world/world.h"

namespace tornelio::screens {

inline constexpr const char* kInterimCoach = "(técnico interino)";

struct ClubInfo {
  std::string name;
  int coach = -1;          // the coach's record link; -1 without a coach
  std::string coachName;   // or "(técnico interino)"
  std::string reputation;  // "Municipal" .. "Mundial"
  std::string standing;
  int boardConfidence = 0;  // percent
  int fansConfidence = 0;
  std::string buyerCash;  // "Dinheiro em caixa do seu time", in words
};

// "2ª divisão - 3º colocado"; "2ª divisão" before the first table;
// "Divisão regional" for a league country's club in no division; empty for
// the clubs of the countries without a league.
std::string StandingText(const World& w, int club);

ClubInfo ClubInfoOf(const World& w, int club, int buyer);

}  // namespace tornelio::screens
