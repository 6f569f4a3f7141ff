// The title of a watched group: competition, stage and round or leg.
#include <fmt/format.h>

#include <array>

#include "competitions/nt_texts.h"
#include "competitions/nt_tournament.h"
#include "matchday/runner.h"
#include "world/brazil_states.h"
#include "world/competition_shape.h"
#include "world/countries.h"
#include "world/event_codes.h"

namespace tornelio {

namespace {

// Group rounds per turn of the continental cups, and of the national-team
// tournaments' group stage.

std::string Country(const World& w, int countryLeague) {
  if (countryLeague < 0 || countryLeague >= static_cast<int>(w.countryLeagues.size())) return {};
  return std::string(CountryName(w.countryLeagues[countryLeague].countryCode));
}

std::string TurnAndRound(int turn, int round) {
  return fmt::format(" - {}º turno - {}ª rodada", turn, round);
}

// The knockout stage by the clubs left: 16, 8, 4, 2. `fromFinal` is 3 for
// the last sixteen down to 0 for the final; other rounds have no name.
std::string KnockoutStage(int fromFinal, int leg) {
  static constexpr std::array<std::string_view, 4> kStages = {
      " - Final - ", " - Semi-final - ", " - Quartas de Final - ", " - Oitavas de Final - "};
  const std::string_view stage = fromFinal >= 0 && fromFinal <= 3 ? kStages[fromFinal] : " - ";
  return fmt::format("{}{}º jogo", stage, leg);
}

std::string ContinentalTitle(const World& w, int zone) {
  const GameState& gs = w.gs;
  const bool first = gs.phase == kEvCont1;
  const std::string_view name = first ? (zone == 1 ? "Taça Libertadores" : "Copa dos Campeões")
                                      : (zone == 1 ? "Copa Sul-Americana" : "Liga Europa da UEFA");
  const int turn = first ? gs.cont1Turn : gs.cont2Turn;
  const int round = first ? gs.cont1Round : gs.cont2Round;
  const int leg = first ? gs.cont1Leg : gs.cont2Leg;
  if (round <= kGroupRounds) return std::string(name) + TurnAndRound(turn, round);
  constexpr int kFinalRound = 7;
  return std::string(name) + KnockoutStage(kFinalRound - round, leg);
}

// "1ª Fase", "Semi-final", "Final" by the stage counter 1..3.
std::string ClubWorldCupTitle(const World& w) {
  static constexpr std::array<std::string_view, 3> kStages = {"1ª Fase", "Semi-final", "Final"};
  const int stage = w.gs.clubWorldCupStage;
  const std::string_view name = stage >= 1 && stage <= 3 ? kStages[stage - 1] : "";
  return fmt::format("Mundial Interclubes - {}", name);
}

// The day's round in the group stage ("2ª rodada"), else the stage's name.
std::string NtTitle(const World& w) {
  const int code = w.gs.phase;
  const int stage = LoadNtState(w.gs).ntStage;
  const std::string stageName = stage >= 1 && stage <= kGroupRounds
                                    ? fmt::format("{}ª rodada", stage)
                                    : competitions::NtStageName(code, stage);
  return competitions::NtTournamentTitle(code) + " - " + stageName;
}

// A state's championship: its double round robin, then the two final legs
// (rounds 6 and 7).
std::string StateTitle(const World& w, int state) {
  constexpr int kStateGroupRounds = 5;
  const std::string name = "Campeonato " + std::string(StateAdjective(state));
  const int round = w.gs.stateRound;
  if (round <= kStateGroupRounds) return name + TurnAndRound(w.gs.stateTurn, round);
  return fmt::format("{} - Final - {}º jogo", name, round - kStateGroupRounds);
}

// The leg is the turn of today's super-cup fixtures.
std::string SuperCupTitle(const World& w) {
  const Date today = Today(w);
  int leg = 1;
  for (const Fixture& f : w.fixtures) {
    if (f.competition == kEvSuperCup && f.date == today) leg = f.turn;
  }
  return fmt::format("Recopa Sul-Americana/Europeia - {}º jogo", leg);
}

}  // namespace

std::string GroupTitle(const World& w, int groupKey) {
  const GameState& gs = w.gs;
  switch (gs.phase) {
    case kEvLeague:
      return "Campeonato " + Country(w, groupKey) + TurnAndRound(gs.leagueTurn, gs.leagueRound);
    case kEvCup:
      return "Copa " + Country(w, groupKey) +
             KnockoutStage(kCupFinalRound - gs.cupRound, gs.cupLeg);
    case kEvState:
      return StateTitle(w, groupKey);
    case kEvCont1:
    case kEvCont2:
      return ContinentalTitle(w, groupKey);
    case kEvSuperCup:
      return SuperCupTitle(w);
    case kEvClubWorld:
      return ClubWorldCupTitle(w);
    case kEvWorldCup:
    case kEvCopaAmerica:
    case kEvEuro:
      return NtTitle(w);
    case kEvFriendly:
      return "Amistosos";
    default:
      return {};
  }
}

}  // namespace tornelio
