/*
 * Builds a referee's card from the built-in referee table, with both grades turned into labelled
 * bars.
 */
#include "screens/penalties/referee_card.h"

#include <algorithm>

#include "world/referees.h"

namespace tornelio::screens {
namespace {

GradeBar Bar(std::string label, int grade) {
  // The number keeps the raw grade while the bar is clamped: a grade of 7 shows 7 with all 5 steps
  // lit, and -1 shows no step lit.
  return {std::move(label), grade, std::clamp(grade, 0, kGradeSteps)};
}

}  // namespace

bool HasRefereeCard(int number) {
  // Referee numbers of 0 or below have no card, and a built-in referee with an empty name has none
  // either.
  return number > 0 && !Referee(number).nome.empty();
}

RefereeCard BuildRefereeCard(int number) {
  const BuiltInReferee& r = Referee(number);
  RefereeCard card;
  card.name = std::string(r.nome);
  card.tecnica = Bar("Técnica:", r.tecnica);
  card.rigor = Bar("Rigor:", r.rigor);
  return card;
}

}  // namespace tornelio::screens
