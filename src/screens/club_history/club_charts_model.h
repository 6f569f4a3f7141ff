#pragma once
// The numbers behind the club's record charts: its league position after
// each played round of this season, and its final league position in each
// finished season.
#include <string>
#include <vector>

#include "world/world.h"

namespace tornelio::screens {

struct RoundPosition {
  std::string round;  // "3ª rodada - 1º turno"
  int position = 0;   // 1 = top of the division
};

struct SeasonPosition {
  int year = 0;
  int division = 1;
  int position = 0;
};

// After every league round of the club's division played so far this
// season, in order, the club's place in a table of the results up to that
// round (ranked by the table rule). Empty when the club plays no league.
std::vector<RoundPosition> LeaguePositionsByRound(const World& w, int club);

// The club's final league position of every finished season, oldest first.
std::vector<SeasonPosition> LeaguePositionsBySeason(const World& w, int club);

// "1ª div.: 3º" per season, "3ª rodada - 1º turno: 5º" per round: the
// charts' numbers as text, one line each.
std::string RoundPositionsText(const std::vector<RoundPosition>& positions);
std::string SeasonPositionsText(const std::vector<SeasonPosition>& positions);

inline constexpr const char* kChartsTab = "Gráficos";
inline constexpr const char* kRoundChartTitle = "Posição no campeonato, rodada a rodada";
inline constexpr const char* kSeasonChartTitle =
    "Posição final no campeonato, temporada a temporada";

}  // namespace tornelio::screens
