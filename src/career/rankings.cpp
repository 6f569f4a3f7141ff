/*
 * Builds the rows of the coach and club ranking screens and a coach's paged career. Coaches are
 * filtered by their club's country, or by their own country when they have no club. They are
 * ordered by points, then by the six title columns in turn, then by club index. The club rankings
 * read each club's per-code ranking points or its performance triples and total only the codes
 * that count for the chosen country. kInternational selects every coach or club and uses world
 * points for coaches.
 */
#include "career/rankings.h"

#include <algorithm>
#include <ranges>

#include "world/countries.h"
#include "world/event_codes.h"
#include "world/records/game_state.h"

namespace tornelio {
namespace {

// The title codes of the columns M, L, S, N, C, E.
constexpr std::array<int, 6> kTitleCodes = {kEvClubWorld, kEvCont1, kEvCont2,
                                            kEvLeague,    kEvCup,   kEvState};
constexpr int kStateColumn = 5;

CoachRankingRow RankingRow(const World& w, int coach, int country) {
  const Coach& k = w.coaches[coach];
  CoachRankingRow row{coach, k.nome.utf8(), {}, {}, 0};
  if (k.clube >= 0) row.club = w.clubs[k.clube].nome.utf8();
  for (int col = 0; col < static_cast<int>(kTitleCodes.size()); ++col)
    row.titles[col] = k.titulos[kTitleCodes[col]];
  // Outside Brasil the state-title column reads 0 whatever the coach won.
  if (country != kBrasil) row.titles[kStateColumn] = 0;
  row.points = country == kInternational ? k.pontosmundial : k.pontos;
  return row;
}

bool RanksBefore(const World& w, const CoachRankingRow& a, const CoachRankingRow& b) {
  if (a.points != b.points) return a.points > b.points;
  // The std::array comparison is lexicographic: club world titles decide first, and state titles
  // only when the five columns before them are equal.
  if (a.titles != b.titles) return a.titles > b.titles;  // M, L, S, N, C, E in turn
  // A coach without a club has clube -1 and so ranks before employed coaches on a full tie.
  return w.coaches[a.coach].clube < w.coaches[b.coach].clube;
}

std::vector<const CoachCareerRow*> NewestFirst(const World& w, int coach) {
  std::vector<const CoachCareerRow*> rows;
  // Rows are collected from the end, so the stable sort by season keeps the most recently recorded
  // row first within a season.
  for (const CoachCareerRow& r : w.coachCareer | std::views::reverse)
    if (r.tecnico == coach) rows.push_back(&r);
  std::ranges::stable_sort(rows, std::greater<>{}, &CoachCareerRow::temporada);
  return rows;
}

std::vector<int> ClubsOf(const World& w, int country) {
  std::vector<int> clubs;
  // The loop stops at the first club index that fails IsLeagueOrExtraClub, so clubs after it are
  // never listed even when they qualify.
  for (int c = 0; c < static_cast<int>(w.clubs.size()) && IsLeagueOrExtraClub(w, c); ++c)
    if (country == kInternational || w.clubs[c].pais == country) clubs.push_back(c);
  return clubs;
}

bool Counts(int country, int code) {
  // Only the international ranking leaves state championships out of the totals; their cells are
  // still shown.
  return country != kInternational || code != kEvState;
}

}  // namespace

int CoachCountry(const World& w, int coach) {
  const Coach& k = w.coaches[coach];
  return k.clube >= 0 ? w.clubs[k.clube].pais : k.pais;
}

std::vector<CoachRankingRow> CoachRanking(const World& w, int country) {
  std::vector<CoachRankingRow> rows;
  for (int k = 0; k < static_cast<int>(w.coaches.size()); ++k) {
    if (w.coaches[k].nome.empty()) continue;
    if (country == kInternational || CoachCountry(w, k) == country)
      rows.push_back(RankingRow(w, k, country));
  }
  std::ranges::stable_sort(rows, [&](const CoachRankingRow& a, const CoachRankingRow& b) {
    return RanksBefore(w, a, b);
  });
  return rows;
}

int CoachCareerPages(const World& w, int coach) {
  const auto rows = std::ranges::count(w.coachCareer, coach, &CoachCareerRow::tecnico);
  // Rounds up so a partly filled last page counts; a coach with no rows gets zero pages.
  return static_cast<int>((rows + kCareerPageRows - 1) / kCareerPageRows);
}

std::vector<CoachCareerLine> CoachCareer(const World& w, int coach, int page) {
  const auto rows = NewestFirst(w, coach);
  std::vector<CoachCareerLine> lines;
  // Pages are numbered from zero.
  const int first = page * kCareerPageRows;
  for (int i = first; i < first + kCareerPageRows && i < static_cast<int>(rows.size()); ++i) {
    const CoachCareerRow& r = *rows[i];
    // The year is printed on a page's first line and wherever the season changes, and left blank
    // below that.
    const bool newYear = i == first || rows[i - 1]->temporada != r.temporada;
    lines.push_back({newYear ? std::to_string(kFirstYear + r.temporada) : std::string(),
                     w.clubs[r.clube].nome.utf8(), r.j, r.v, r.d, r.pr, r.tit});
  }
  return lines;
}

CoachCareerLine CoachCareerTotal(const World& w, int coach) {
  // The year and club fields stay empty; only the counters are summed over all the coach's rows.
  CoachCareerLine total{{}, {}, 0, 0, 0, 0, 0};
  for (const CoachCareerRow& r : w.coachCareer) {
    if (r.tecnico != coach) continue;
    total.j += r.j;
    total.v += r.v;
    total.d += r.d;
    total.pr += r.pr;
    total.tit += r.tit;
  }
  return total;
}

std::vector<ClubPlacementRow> ClubPlacementRanking(const World& w, int country) {
  std::vector<ClubPlacementRow> rows;
  for (int club : ClubsOf(w, country)) {
    const Club& c = w.clubs[club];
    ClubPlacementRow row{club, c.nome.utf8(), {}, 0};
    for (int code = 1; code <= kClubRankingCodes; ++code) {
      row.cells[code - 1] = std::to_string(c.rankingPoints(code)) + " pts";
      if (Counts(country, code)) row.total += c.rankingPoints(code);
    }
    rows.push_back(std::move(row));
  }
  // Stable, so clubs with equal totals keep their index order.
  std::ranges::stable_sort(rows, std::greater<>{}, &ClubPlacementRow::total);
  return rows;
}

std::array<std::string_view, 2> ContinentalColumnNames(int country) {
  if (country == kInternational) return {"Libert./Liga C.", "Sul-Amer./UEFA"};
  if (ContinentOf(country) == kEurope) return {"Liga Campeões", "Copa UEFA"};
  return {"Libertadores", "Sul-Americana"};
}

std::vector<ClubPointsRow> ClubPointsRanking(const World& w, int country) {
  std::vector<ClubPointsRow> rows;
  for (int club : ClubsOf(w, country)) {
    const Club& c = w.clubs[club];
    ClubPointsRow row{club, c.nome.utf8(), {}, 0, 0, 0};
    for (int code = 1; code <= kClubRankingCodes; ++code) {
      const auto& d = c.desempenho[code];
      // The cell shows the performance triple of points, goals for and goals against for that
      // code.
      row.cells[code - 1] = "(" + std::to_string(d[0]) + "/" + std::to_string(d[1]) + "/" +
                            std::to_string(d[2]) + ")";
      if (!Counts(country, code)) continue;
      row.points += d[0];
      row.goalsFor += d[1];
      row.goalsAgainst += d[2];
    }
    rows.push_back(std::move(row));
  }
  auto key = [](const ClubPointsRow& r) {
    return std::array{r.points, r.goalsFor - r.goalsAgainst, r.goalsFor};
  };
  // Sorted descending by points, then goal difference, then goals for: (10, +3, 12) ranks above
  // (10, +3, 9).
  std::ranges::stable_sort(rows, std::greater<>{}, key);
  return rows;
}

}  // namespace tornelio
