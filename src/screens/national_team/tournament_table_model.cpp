/*
 * Builds the tournament table: one standings table per non-empty group, then one entry per
 * knockout game from the first knockout round to the final. Groups sorts each group's teams with
 * RanksAhead and numbers them in that order. Bracket reads the stored ties only once
 * GroupStageOver confirms the group stage is done. Before that, every game shows the placeholders
 * that name where its teams will come from.
 */
#include "screens/national_team/tournament_table_model.h"

#include <algorithm>

#include "competitions/nt_stages.h"
#include "competitions/nt_texts.h"
#include "competitions/nt_tournament.h"
#include "competitions/tables.h"
#include "world/competition_shape.h"

namespace tornelio::screens {

namespace {

// The knockout rows hold the teams only once the group stage is over:
// before, they still hold an earlier tournament's games.
bool GroupStageOver(const World& w, int code) {
  const NtState nt = LoadNtState(w.gs);
  // Past the group rounds, the stage alone settles it; otherwise every placed team must have
  // played all group rounds of this tournament.
  if (nt.ntStage > kGroupRounds) return true;
  for (const auto& group : nt.groups)
    for (int32 team : group)
      if (team >= 0 && w.clubs[team].compPlayed[code] < kGroupRounds) return false;
  return true;
}

}  // namespace

TournamentTableModel::TournamentTableModel(const World& w, int code) : w_(w), code_(code) {}

std::string TournamentTableModel::Title() const {
  return competitions::NtTournamentTitle(code_);
}

std::vector<NtGroupTable> TournamentTableModel::Groups() const {
  const NtState nt = LoadNtState(w_.gs);
  std::vector<NtGroupTable> groups;
  for (int g = 0; g < kNtMaxGroups; ++g) {
    std::vector<int> teams;
    for (int32 team : nt.groups[g])
      if (team >= 0) teams.push_back(team);
    if (teams.empty()) continue;
    // stable_sort keeps the stored group order among teams that RanksAhead does not separate.
    std::stable_sort(teams.begin(), teams.end(), [&](int a, int b) {
      return competitions::RanksAhead(w_.clubs[a], w_.clubs[b], code_);
    });
    NtGroupTable table{competitions::NtGroupName(g + 1), {}};
    for (int team : teams) {
      // Positions follow the sorted order, so teams level on every criterion still get distinct
      // numbers.
      const int position = static_cast<int>(table.rows.size()) + 1;
      table.rows.push_back({std::to_string(position) + "º", team, w_.clubs[team].nome.utf8(),
                            TableValues(w_.clubs[team], code_), RowKind::kNormal});
    }
    groups.push_back(std::move(table));
  }
  return groups;
}

std::vector<NtBracketGame> TournamentTableModel::Bracket() const {
  std::vector<NtBracketGame> games;
  const int finalStage = competitions::NtFinalStage(code_);
  const bool known = GroupStageOver(w_, code_);
  for (int stage = kFirstKnockoutRound; stage <= finalStage; ++stage) {
    const std::vector<int> rows = competitions::NtKnockoutRows(code_, stage);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const int row = rows[i];
      NtKnockoutTie tie = w_.ntKnockoutTies[row - 1];
      if (!known) {
        // A blank tie, with both teams and the winner at -1, makes both sides show placeholders
        // and leaves the score empty.
        tie = NtKnockoutTie{};
        tie.teamA = tie.teamB = tie.winner = -1;
      }
      const auto placeholders = competitions::NtKnockoutPlaceholders(code_, row);
      const auto side = [&](int team, int s) {
        return team >= 0 ? w_.clubs[team].nome.utf8() : placeholders[s];
      };
      // Every row of the final stage after the first is treated as the third-place match.
      const bool thirdPlace = stage == finalStage && i > 0;
      // The score text is shown only once a winner is set (winner >= 0).
      games.push_back({competitions::NtStageName(code_, stage, 1, thirdPlace),
                       "jogo " + std::to_string(row), side(tie.teamA, 0), side(tie.teamB, 1),
                       tie.winner >= 0 ? tie.scoreText.utf8() : std::string()});
    }
  }
  return games;
}

}  // namespace tornelio::screens
