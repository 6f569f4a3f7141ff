/*
 * Supplies the texts of a human national team's screen for one tournament, whose code is the game
 * state's phase at the time of construction. NextGameText reads today's stage from the stored
 * tournament state. It looks for the opponent in that round's group games or in the stage's
 * knockout rows. It then names the stage, marking the third-place match.
 */
#include "screens/national_team/nt_screen_model.h"

#include "competitions/nt_stages.h"
#include "competitions/nt_texts.h"
#include "competitions/nt_tournament.h"
#include "world/competition_shape.h"

namespace tornelio::screens {
namespace {

// Whether the team plays the third-place match (the final stage's row other
// than the final's).
bool InThirdPlaceMatch(const World& w, int code, int stage, int team) {
  const std::vector<int> rows = competitions::NtKnockoutRows(code, stage);
  // Only the final stage with at least two rows has a third-place match, and its game is taken to
  // be the last row.
  if (stage != competitions::NtFinalStage(code) || rows.size() < 2) return false;
  // Knockout rows are numbered from 1, hence the -1 when indexing ntKnockoutTies.
  const NtKnockoutTie& tie = w.ntKnockoutTies[rows.back() - 1];
  return tie.teamA == team || tie.teamB == team;
}

// The team's opponent on today's stage: its group game, else its knockout
// game; -1 when it does not play.
int OpponentOnStage(const World& w, int code, int stage, int team) {
  // Stages 1..kGroupRounds are group rounds; any other stage is looked up among the knockout rows.
  if (stage >= 1 && stage <= kGroupRounds) {
    for (const competitions::NtGame& g : competitions::NtGroupGames(w, stage)) {
      if (g.home == team) return g.away;
      if (g.away == team) return g.home;
    }
    return -1;
  }
  for (int row : competitions::NtKnockoutRows(code, stage)) {
    const NtKnockoutTie& tie = w.ntKnockoutTies[row - 1];
    if (tie.teamA == team) return tie.teamB;
    if (tie.teamB == team) return tie.teamA;
  }
  return -1;
}

}  // namespace

NtScreenModel::NtScreenModel(const World& w, int team) : w_(w), team_(team), code_(w.gs.phase) {}

std::string NtScreenModel::Title() const {
  return competitions::NtTournamentTitle(code_);
}

std::string NtScreenModel::TeamName() const {
  return w_.clubs[team_].nome.utf8();
}

std::string NtScreenModel::CoachText() const {
  const int coach = w_.clubs[team_].tecnico;
  // A negative coach number yields the label with an empty name.
  return "Técnico: " + (coach >= 0 ? w_.coaches[coach].nome.utf8() : std::string());
}

std::string NtScreenModel::NextGameText() const {
  const int stage = LoadNtState(w_.gs).ntStage;
  const int opponent = OpponentOnStage(w_, code_, stage, team_);
  if (opponent < 0) return "";
  const std::string stageName = competitions::NtStageName(
      code_, stage, w_.clubs[team_].ntGroupNumber, InThirdPlaceMatch(w_, code_, stage, team_));
  return "Próximo jogo: " + w_.clubs[opponent].nome.utf8() + " - " + stageName;
}

std::vector<SquadRow> NtScreenModel::Squad() const {
  return SquadGrid(w_, team_, CollectSeasonTallies(w_, team_));
}

}  // namespace tornelio::screens
