/*
 * Carries the world from one season into the next. RollOverSeason runs a fixed sequence of small
 * steps over the shared World, each helper here holding one, and returns the finished season's
 * summary. Several steps read what an earlier step leaves, or must run before a later step clears
 * it, such as the league position, the season number and the calendar.
 */
#include "flow/rollover.h"

#include <algorithm>

#include "club/finances.h"
#include "competitions/continental.h"
#include "competitions/copa_america.h"
#include "competitions/cup_draw.h"
#include "competitions/fixtures.h"
#include "competitions/nt_setup.h"
#include "competitions/nt_tournament.h"
#include "competitions/state_championship.h"
#include "competitions/tables.h"
#include "flow/rollover_hooks.h"
#include "market/player_value.h"
#include "market/transfer_window.h"
#include "world/calendar.h"
#include "world/competition_shape.h"
#include "world/event_codes.h"
#include "world/market_list.h"
#include "world/player_rules.h"
#include "world/squad.h"

namespace tornelio {
namespace {

void ClearTournamentStage(World& w) {
  NtState nt = LoadNtState(w.gs);
  nt.ntStage = 0;
  nt.roundCounter = 0;
  StoreNtState(w.gs, nt);
  w.gs.ntFlag = 0;
}

// Returns 0 when humanClub is not a valid club index, as with a negative value.
int HumanLeaguePosition(const World& w) {
  const int club = w.gs.humanClub;
  if (club < 0 || club >= static_cast<int>(w.clubs.size())) return 0;
  return w.clubs[club].compPosition[kEvLeague];
}

void EmptySeasonTables(World& w) {
  w.relatorios.clear();
  w.eventosRelatorio.clear();
  w.seasonGoals.clear();
  w.seasonGames.clear();
  w.notasTitulares.clear();
  w.notasSubstituidos.clear();
  w.matchLineups.clear();
  w.jogos.clear();
  w.fixtures.clear();
}

// Values and wages follow the new strengths; a human club's player keeps
// the wage of a contract that still runs into the new season.
void RevaluePlayers(World& w) {
  // Taken from the calendar as it stands before BuildCalendar runs later in the rollover; a human
  // club's player whose contract ends on or after this date keeps the wage.
  const Date lastDay = w.calendar[kCalendarDays - 1].date;
  // Slot 0 is skipped, and players without a club are left as they are.
  for (std::size_t i = 1; i < w.players.size(); ++i) {
    Player& p = w.players[i];
    if (p.clube < 0) continue;
    std::fill(std::begin(p.amarelos), std::end(p.amarelos), 0);
    std::fill(std::begin(p.suspensao), std::end(p.suspensao), 0);
    p.energia = kFullEnergy;
    p.passe = UnitsToMoney(PlayerValue(w, p));
    const bool keepsWage = w.clubs[p.clube].humano != 0 && p.fimcontrato >= lastDay;
    if (!keepsWage) p.salario = UnitsToMoney(PlayerWage(w, p));
  }
  // Wage bills are rebuilt once every wage is set, from each club's current squad.
  const std::vector<std::vector<int>> squads = SquadsByClub(w);
  for (std::size_t c = 0; c < w.clubs.size(); ++c)
    RecomputeWageBill(w, static_cast<int>(c), squads[c]);
}

void EmptyClubWorldCup(World& w) {
  for (ClubWorldCupGame& game : w.clubWorldCup)
    game.clubA = game.clubB = game.winner = -1;
}

void PrepareStateSeason(World& w) {
  competitions::PrepareStates(w);
  w.gs.stateRound = w.gs.stateTurn = 1;
  for (Club& c : w.clubs)
    c.compPosition[kEvState] = 0;
}

void ResetCompetitionStatistics(World& w) {
  for (Club& c : w.clubs) {
    for (auto* stat : {c.compPoints, c.compPlayed, c.compWins, c.compLosses, c.compGoalsFor,
                       c.compGoalsAgainst, c.compPosition})
      std::fill(stat, stat + kTableCompetitionCodes, 0);
  }
}

void RunMarket(World& w) {
  RebuildMarketList(w);
  RunTransferWindow(w);
}

void StartNextYear(World& w) {
  ++w.gs.temporada;
  std::fill(std::begin(w.gs.ntTables), std::end(w.gs.ntTables), byte{0xFF});
  ClearCoachHiringMarks(w);
}

void PrepareCompetitions(World& w, int finishedSeason) {
  BuildCalendar(w);
  GenerateDomesticFixtures(w);
  if (w.gs.continental1Enabled != 0) competitions::PrepareContinental(w, finishedSeason, true);
  if (w.gs.cupEnabled != 0) DrawAllCups(w);
}

}  // namespace

void SetUpSeasonTournament(World& w) {
  switch (TournamentOfSeason(w.gs)) {
    case kEvWorldCup:
      // A World Cup that cannot be filled clears its option before the
      // calendar is built.
      competitions::SetUpWorldCup(w);
      break;
    case kEvCopaAmerica:
      SetUpCopaAmerica(w);
      break;
    case kEvEuro:
      competitions::SetUpEuro(w);
      break;
    default:
      break;
  }
}

SeasonSummary RollOverSeason(World& w) {
  GameState& gs = w.gs;
  // This is the season number before StartNextYear adds one; the competitions and the summary are
  // built for this finished season.
  const int finished = gs.temporada;
  ClearTournamentStage(w);

  gs.playersRevalued = 0;
  ResetSeasonAccounts(w);
  AllowCoachInvitations(w);
  // Read here because ResetCompetitionStatistics zeroes compPosition further down; the summary is
  // given this value at the end.
  const int humanPosition = HumanLeaguePosition(w);

  for (std::size_t i = 0; i < w.countryLeagues.size(); ++i)
    competitions::PromoteAndRelegate(w, static_cast<int>(i));
  EmptySeasonTables(w);
  RevaluePlayers(w);
  if (gs.continental1Enabled != 0) EmptyClubWorldCup(w);
  if (gs.stateChampsEnabled != 0) PrepareStateSeason(w);
  gs.cupRound = gs.cupLeg = kFirstRound;
  ResetCompetitionStatistics(w);
  AgeAndRetirePlayers(w);
  // Runs after ageing and retirements, so the market list is built from the aged squads with their
  // youth replacements.
  RunMarket(w);
  StartNextYear(w);
  // Runs after StartNextYear, so the tournament is the one of the new temporada, and before
  // PrepareCompetitions builds the calendar.
  SetUpSeasonTournament(w);
  PrepareCompetitions(w, finished);
  StartSeasonFinances(w);

  SeasonSummary summary = BuildSeasonSummary(w, finished, SummaryDefaultCountry(w));
  summary.humanLeaguePosition = humanPosition;
  return summary;
}

}  // namespace tornelio
