#pragma once
// The coach ranking ("Ranking de Técnicos") and the club ranking ("Ranking de
// clubes") as sorted rows ready for their screens.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "world/world.h"

namespace tornelio {

// The country selector's last entry.
inline constexpr int kInternational = -1;
inline constexpr std::string_view kInternationalName = "Internacional";

// The columns of the title counts, in screen order: M, L, S, N, C, E.
inline constexpr std::array<std::string_view, 6> kCoachTitleColumns = {"M", "L", "S",
                                                                       "N", "C", "E"};

struct CoachRankingRow {
  int coach;
  std::string name;           // UTF-8
  std::string club;           // "Time atual": empty when unemployed
  std::array<int, 6> titles;  // M, L, S, N, C, E (E only for Brasil)
  int points;                 // `pontos`, `pontosmundial` for kInternational
};

// The country a coach is ranked in: his club's when employed, else `pais`.
int CoachCountry(const World& w, int coach);

// Named coaches of the country, or every named coach for kInternational,
// best first.
std::vector<CoachRankingRow> CoachRanking(const World& w, int country);

// One line of a coach's career table; `year` is written only on the first
// line of each year of a page.
struct CoachCareerLine {
  std::string year;
  std::string club;
  int j, v, d, pr, tit;
};

inline constexpr int kCareerPageRows = 15;

// "Títulos": one line per kind of title the coach won (his Champions rows
// of place 1), e.g. "Copa:" + " 2"; the first-division line names the
// count per country: "Nacional 1ª divisão: (Brasileiro:2, Argentino:1)".
std::vector<std::string> CoachTitleLines(const World& w, int coach);

// Page `page` (0-based) of the coach's career rows, newest first.
std::vector<CoachCareerLine> CoachCareer(const World& w, int coach, int page);
int CoachCareerPages(const World& w, int coach);  // 0 without rows
// "Total na carreira:": the sums of every row (year and club empty).
CoachCareerLine CoachCareerTotal(const World& w, int coach);

// The club ranking's competition codes 1..6.
inline constexpr int kClubRankingCodes = 6;

struct ClubPlacementRow {
  int club;
  std::string name;
  std::array<std::string, kClubRankingCodes> cells;  // points + " pts"
  int total;
};

// "Ranking por Colocação": clubs of the country (every club for
// kInternational, its state column not counted), highest total first.
std::vector<ClubPlacementRow> ClubPlacementRanking(const World& w, int country);

// The two continental column headings of the placement ranking.
std::array<std::string_view, 2> ContinentalColumnNames(int country);

struct ClubPointsRow {
  int club;
  std::string name;
  std::array<std::string, kClubRankingCodes> cells;  // "(PG/GP/GC)"
  int points, goalsFor, goalsAgainst;                // totals
};

// "Ranking por pontos corridos" ("Legenda: (PG/GP/GC)"): by points, goal
// difference and goals for (code 3 not counted for kInternational).
std::vector<ClubPointsRow> ClubPointsRanking(const World& w, int country);

}  // namespace tornelio
