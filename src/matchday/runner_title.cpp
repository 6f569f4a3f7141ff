// The title of a watched group: competition, stage and round or leg.
#include <fmt/format.h>

#include <array>

#include "matchday/runner.h"
#include "season/event_codes.h"
#include "season/nt_texts.h"
#include "world/countries.h"

namespace tornelio {

namespace {

constexpr int kGroupRounds = 3;  // continental group rounds per turn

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

}  // namespace

std::string GroupTitle(const World& w, int groupKey) {
  const GameState& gs = w.gs;
  constexpr int kCupFinalRound = 5;
  switch (gs.phase) {
    case kEvLeague:
      return "Campeonato " + Country(w, groupKey) + TurnAndRound(gs.leagueTurn, gs.leagueRound);
    case kEvCup:
      return "Copa " + Country(w, groupKey) +
             KnockoutStage(kCupFinalRound - gs.cupRound, gs.cupLeg);
    case kEvCont1:
    case kEvCont2:
      return ContinentalTitle(w, groupKey);
    case kEvSuperCup:
      return "Recopa Sul-Americana/Europeia";
    case kEvClubWorld:
      return "Mundial Interclubes";
    case kEvWorldCup:
    case kEvCopaAmerica:
    case kEvEuro:
      return competitions::NtTournamentTitle(gs.phase);
    case kEvFriendly:
      return "Amistosos";
    default:
      return {};
  }
}

}  // namespace tornelio
