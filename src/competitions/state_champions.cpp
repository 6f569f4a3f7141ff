// The end of the state championships: champions, prizes and the list shown
// on the state champions' screen.

#include <string>

#include "chronicle/history.h"
#include "competitions/competition_rewards.h"
#include "competitions/state_championship.h"
#include "world/brazil_states.h"
#include "world/countries.h"
#include "world/event_codes.h"

namespace tornelio::competitions {
namespace {

constexpr std::int64_t kChampionPrize = 1'000'000;
constexpr std::int64_t kRunnerUpPrize = 500'000;
constexpr std::int64_t kTopScorerPrize = 500'000;
constexpr int kChampionPoints = 5;
constexpr int kRunnerUpPoints = 3;

// The state's top scorer: the best of its levels' top scorers (the higher
// level on equal goals); -1 when nobody scored.
int StateTopScorer(World& w, int state) {
  // best is a seasonGoals row. Levels are visited from 1 upwards, and only a strictly higher count
  // replaces best, so on equal goals the lower level number keeps the place.
  int best = -1;
  for (int level = 1; level <= w.states[state].numgrupos; ++level) {
    const int row = RecordTopScorer(w, FindCompetition(w, kEvState, kBrasil, -1, level, state));
    if (row >= 0 && (best < 0 || w.seasonGoals[row].count > w.seasonGoals[best].count)) best = row;
  }
  return best;
}

std::string TopScorerText(const World& w, int row) {
  // With no scorer the text is empty.
  if (row < 0) return "";
  const SeasonCount& s = w.seasonGoals[row];
  return w.players[s.jogador].nome.utf8() + " (" + w.clubs[s.clube].nome.utf8() + ") - " +
         std::to_string(s.count) + " gols";
}

StateChampionLine CloseState(World& w, int state) {
  const State& s = w.states[state];
  const int scorer = StateTopScorer(w, state);
  const int champion = StateFinalChampion(s);
  // The finalist who is not the champion is the runner-up.
  const int runnerUp = champion == s.finalist1 ? s.finalist2 : s.finalist1;

  AddChampion(w, kEvState, champion, kBrasil, 1, 1, state, -1);
  AddChampion(w, kEvState, runnerUp, kBrasil, 2, 1, state, -1);
  const int coach = w.clubs[champion].tecnico;
  AddTitle(w, kEvState, champion, coach, w.clubs[champion].pais, 1, 1);
  AddCoachTitle(w, coach, kEvState);
  AddClubPosition(w, champion, 1, kEvState, 1);
  AddClubPosition(w, runnerUp, 2, kEvState, 1);

  AddRankingPoints(w, champion, kEvState, kChampionPoints);
  AddRankingPoints(w, runnerUp, kEvState, kRunnerUpPoints);
  PayPrize(w, champion, kChampionPrize);
  PayPrize(w, runnerUp, kRunnerUpPrize);
  // The top scorer's prize is paid to the scorer's club.
  if (scorer >= 0) PayPrize(w, w.seasonGoals[scorer].clube, kTopScorerPrize);

  return {std::string(StateAdjective(state)), w.clubs[champion].nome.utf8(),
          w.clubs[runnerUp].nome.utf8(), TopScorerText(w, scorer)};
}

}  // namespace

std::string StateChampionsTitle(const GameState& gs) {
  // The year is kFirstYear plus the season counter.
  return "Campeões Estaduais " + std::to_string(kFirstYear + gs.temporada);
}

std::vector<StateChampionLine> CloseStateChampionships(World& w) {
  // The final legs' goals are copied first, because the champion in CloseState is decided from
  // those fields.
  RecordStateFinals(w);
  std::vector<StateChampionLine> lines;
  for (int state = 0; state < kStateCount; ++state) {
    const State& s = w.states[state];
    // Only played states with both finalists set are closed. Any other state gives no line, no
    // titles and no prizes.
    if (s.disputado && s.finalist1 >= 0 && s.finalist2 >= 0) lines.push_back(CloseState(w, state));
  }
  // With the regional fourth level, the division is built from the StateRanking rows after every
  // state has been closed.
  if (w.gs.regionalFourthLevel) FormFourthDivisionFromStates(w);
  return lines;
}

}  // namespace tornelio::competitions
