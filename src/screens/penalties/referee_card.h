#pragma once
// The referee card: the name and the two grades, each as a number and a bar
// of five steps.
#include <string>

namespace tornelio::screens {

inline constexpr int kGradeSteps = 5;

struct GradeBar {
  std::string label;  // "Técnica:" or "Rigor:"
  int grade = 0;
  int filled = 0;  // steps lit, 0..kGradeSteps
};

struct RefereeCard {
  std::string title = "Árbitro";
  std::string name;
  GradeBar tecnica;
  GradeBar rigor;
};

// The card of referee `number` (1..42); false when there is none to show.
bool HasRefereeCard(int number);
RefereeCard BuildRefereeCard(int number);

}  // namespace tornelio::screens
