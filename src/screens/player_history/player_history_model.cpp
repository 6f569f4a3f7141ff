/*
 * Builds a player's history once, at construction. The career rows come from PlayerHistory and are
 * split into a separate total and a newest-first list shown ten rows per page. The graded matches
 * are gathered from both the starter and the substitute grade tables, then sorted by date.
 * PreviousPage and NextPage move page_ only within the rows that exist, and CareerPage slices
 * career_ by page_.
 */
#include "screens/player_history/player_history_model.h"

#include <algorithm>
#include <cmath>

#include "world/date.h"

namespace tornelio::screens {
namespace {

std::string GameText(const World& w, const MatchReport& r) {
  auto name = [&w](int club) {
    return club >= 0 && club < static_cast<int>(w.clubs.size()) ? w.clubs[club].nome.utf8()
                                                                : std::string{};
  };
  return name(r.mandante) + " " + std::to_string(r.gols[0]) + " x " + std::to_string(r.gols[1]) +
         " " + name(r.visitante);
}

}  // namespace

std::string GradeText(float grade) {
  // Rounds to tenths before splitting into digits: 7.46 gives 75, which is shown as "7,5".
  const int tenths = static_cast<int>(std::lround(grade * 10.0f));
  return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
}

PlayerHistoryModel::PlayerHistoryModel(const World& w, int player)
    : w_(w), player_(player), career_(PlayerHistory(w, player)) {
  // The last row from PlayerHistory is taken as the career total and removed before the reversal,
  // which turns the remaining rows newest first, as career_ keeps them.
  total_ = career_.back();
  career_.pop_back();
  std::reverse(career_.begin(), career_.end());

  auto add = [&](int report, float grade) {
    // A grade whose report index lies outside relatorios is dropped rather than shown.
    if (report < 0 || report >= static_cast<int>(w.relatorios.size())) return;
    const MatchReport& r = w.relatorios[report];
    games_.push_back({report, FormatDate(r.date), GameText(w, r), GradeText(grade)});
  };
  for (const StarterGrade& g : w.notasTitulares)
    if (g.player == player) add(g.report, g.grade);
  for (const SubstituteGrade& g : w.notasSubstituidos)
    if (g.player == player) add(g.report, g.grade);
  // The sort is stable, so games on the same date keep their gathering order, with starter grades
  // before substitute grades.
  std::stable_sort(games_.begin(), games_.end(), [&w](const auto& a, const auto& b) {
    return w.relatorios[a.report].date < w.relatorios[b.report].date;
  });
}

std::string PlayerHistoryModel::Name() const {
  return player_ > 0 && player_ < static_cast<int>(w_.players.size())
             ? w_.players[player_].nome.utf8()
             : std::string{};
}

const std::vector<CareerColumn>& PlayerHistoryModel::CareerColumns() {
  static const std::vector<CareerColumn> columns{
      {"Ano", "", "Ano"},
      {"Clube", "", "Clube"},
      {"J", "", "Jogos"},
      {"", "i_gol", "Gols"},
      {"", "i_ca", "Cartões amarelos"},
      {"", "i_cv", "Cartões vermelhos"},
      {"", "i_ct", "Contusões"},
  };
  return columns;
}

std::vector<CareerLine> PlayerHistoryModel::CareerPage() const {
  const auto first = career_.begin() + page_ * kPageRows;
  // The end is clamped to the row count: with 23 rows, page 2 covers rows 20 to 22.
  const auto last = career_.begin() + std::min<int>((page_ + 1) * kPageRows, career_.size());
  return {first, last};
}

bool PlayerHistoryModel::HasNextPage() const {
  return (page_ + 1) * kPageRows < static_cast<int>(career_.size());
}

void PlayerHistoryModel::PreviousPage() {
  if (HasPreviousPage()) --page_;
}

void PlayerHistoryModel::NextPage() {
  if (HasNextPage()) ++page_;
}

}  // namespace tornelio::screens
