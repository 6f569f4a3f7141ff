/*
 * Turns a loaded world into one ready to play. It reads settings, resets counters, clears the
 * world, then builds the calendar, fixtures and competition list, draws the cups, moves to the
 * first event day, and sets contracts, Copa América, referees and welcome news. Settings must come
 * first because the enabled flags they set decide which competitions, draws and state levels are
 * built later. Progress is reported at 60, 70, 80 and 100. The last step, ChooseFirstScreen, reads
 * the phase that ResetCounters started, together with the cup fixtures built earlier, to decide
 * where play opens.
 */
#include "setup/world_setup.h"

#include <array>

#include "chronicle/news.h"
#include "competitions/copa_america.h"
#include "competitions/cup_draw.h"
#include "competitions/fixtures.h"
#include "competitions/referee_draw.h"
#include "competitions/state_groups.h"
#include "setup/game_mode.h"
#include "world/calendar.h"
#include "world/competition_shape.h"
#include "world/countries.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

constexpr int kLeagueDayAfterCup = 45;  // where a game without a first cup round starts
constexpr int kRegionalLevel = 4;

// The states shown first on a state-championship day, in order of
// preference: São Paulo, Rio de Janeiro, Minas Gerais.
constexpr std::array<int, 3> kPreferredStates = {25, 18, 10};

void Report(const ProgressCallback& progress, int percent) {
  if (progress) progress(percent);
}

void ResetCounters(GameState& gs) {
  // Every round, turn, leg and season counter starts at 1, and the turn begins with the human
  // club's slot.
  gs.currentDay = gs.leagueRound = gs.leagueTurn = 1;
  gs.cupRound = gs.cupLeg = gs.temporada = 1;
  gs.stateRound = gs.stateTurn = 1;
  gs.currentCoachSlot = gs.humanClub;
  gs.saveVersion = kSaveVersion;
  // Custom-championship codes, and any above them, drop the extra clubs.
  if (gs.countryCode >= kCustomChampionship) gs.numclubesextra = 0;
  // Play opens on the state championships when they are enabled, and otherwise on the league.
  gs.phase = gs.stateChampsEnabled != 0 ? kEvState : kEvLeague;
}

void Add(World& w, int kind, int key, int level) {
  w.competitions.push_back({kind, key, level});
}

void AddLeagues(World& w) {
  for (const CountryLeague& league : w.countryLeagues) {
    const bool regional = league.countryCode == kBrasil && w.gs.regionalFourthLevel != 0;
    // With the regional fourth level, Brasil gets exactly four league levels whatever its division
    // count; every other country gets one entry per division, from 1 upward.
    const int levels = regional ? kRegionalLevel : league.divisionCount;
    for (int d = 1; d <= levels; ++d)
      Add(w, kEvLeague, league.countryCode, d);
  }
}

void AddStateLevels(World& w) {
  for (int s = 0; s < kStateCount; ++s) {
    const State& state = w.states[s];
    // Undisputed states add nothing. A disputed state adds one entry for each group, numbered from
    // 1.
    if (state.disputado == 0) continue;
    for (int g = 1; g <= state.numgrupos; ++g)
      Add(w, kEvState, s, g);
  }
}

bool HumanPlaysStateChampionship(const World& w) {
  for (int club : w.gs.humanClubs) {
    if (club < 0) continue;
    if (PlaysStateChampionship(w, w.clubs[club])) return true;
  }
  return false;
}

int FirstStateShown(const World& w) {
  // The preferred states are tried first, then the lowest disputed index. The result is -1 when no
  // state is disputed.
  for (int state : kPreferredStates)
    if (w.states[state].disputado != 0) return state;
  for (int s = 0; s < kStateCount; ++s)
    if (w.states[s].disputado != 0) return s;
  return -1;
}

bool HasFirstCupRound(const World& w, int countryLeague) {
  // A league index that was not found (negative) counts as having no first cup round.
  return countryLeague >= 0 && FindFixture(w, countryLeague, kEvCup, kFirstRound) >= 0;
}

bool HumanCountryHasFirstCupRound(const World& w) {
  for (int club : w.gs.humanClubs) {
    if (club >= 0 && HasFirstCupRound(w, FindCountryLeague(w, w.clubs[club].pais))) return true;
  }
  return false;
}

bool AnyFirstCupRound(const World& w) {
  for (std::size_t i = 0; i < w.countryLeagues.size(); ++i)
    if (HasFirstCupRound(w, static_cast<int>(i))) return true;
  return false;
}

void SendWelcomeNews(World& w) {
  // At most six slots are read, bounded also by humanClubCount, and empty (negative) slots get no
  // news.
  for (int n = 0; n < w.gs.humanClubCount && n < 6; ++n) {
    const int club = w.gs.humanClubs[n];
    if (club >= 0) AddNews(w, club, kNewsWelcome, 0);
  }
}

}  // namespace

void BuildCompetitions(World& w) {
  const GameState& gs = w.gs;
  w.competitions.clear();
  // The friendly entry always comes first; the rest follow a fixed order of kinds, each added only
  // when its flag is set.
  Add(w, kEvFriendly, -1, -1);
  AddLeagues(w);
  if (gs.cupEnabled != 0)
    for (const CountryLeague& league : w.countryLeagues)
      Add(w, kEvCup, league.countryCode, -1);
  if (gs.stateChampsEnabled != 0) AddStateLevels(w);
  if (gs.continental1Enabled != 0) {
    Add(w, kEvCont1, -1, 0);
    Add(w, kEvCont1, -1, 1);
    Add(w, kEvClubWorld, -1, -1);
  }
  if (gs.continental2Enabled != 0) {
    Add(w, kEvCont2, -1, 0);
    Add(w, kEvCont2, -1, 1);
  }
  // The super cup is added only when both continental cups are enabled.
  if (gs.continental1Enabled != 0 && gs.continental2Enabled != 0) {
    Add(w, kEvSuperCup, -1, 0);
    Add(w, kEvSuperCup, -1, 1);
  }
  if (gs.worldCupEnabled != 0) Add(w, kEvWorldCup, -1, -1);
  if (gs.copaAmericaEnabled != 0) Add(w, kEvCopaAmerica, -1, -1);
  if (gs.euroEnabled != 0) Add(w, kEvEuro, -1, -1);
}

void SetInitialContracts(World& w) {
  const Date today = Today(w);
  for (std::size_t i = 1; i < w.players.size(); ++i) {
    Player& p = w.players[i];
    // The contract ends 7 × (10 + Random(30)) days from today. For example, a draw of 5 gives 105
    // days, which is 15 weeks. The loop starts at index 1, so player 0 is left unchanged.
    p.fimcontrato = today + 7.0 * (10 + w.rng.Random(30));
    p.avisocontrato = 0;
  }
}

FirstScreen ChooseFirstScreen(World& w) {
  GameState& gs = w.gs;
  // If the state phase has no human club in a state championship, the day is played at once,
  // showing the preferred disputed state.
  if (gs.phase == kEvState && !HumanPlaysStateChampionship(w))
    return {FirstScreenKind::kMatchDay, FirstStateShown(w)};
  // In the cup phase with no human country holding a first round, another country's first round
  // makes it a match day. Otherwise the cup round is skipped and play starts on league day 45.
  if (gs.phase == kEvCup && !HumanCountryHasFirstCupRound(w)) {
    if (AnyFirstCupRound(w)) return {FirstScreenKind::kMatchDay, -1};
    ++gs.cupRound;
    gs.phase = kEvLeague;
    gs.currentDay = kLeagueDayAfterCup;
  }
  return {FirstScreenKind::kMainScreen, -1};
}

FirstScreen SetUpWorld(World& w, const SettingsFile& settings, const ProgressCallback& progress) {
  // Settings are loaded before anything reads the enabled flags.
  settings.LoadSettings(w.gs);
  ResetCounters(w.gs);
  ClearWorld(w);
  Report(progress, 60);

  BuildCalendar(w);
  Report(progress, 70);
  GenerateDomesticFixtures(w);
  BuildCompetitions(w);
  Report(progress, 80);
  // Cups are drawn for every country league, but only when the cup is enabled.
  if (w.gs.cupEnabled != 0)
    for (std::size_t i = 0; i < w.countryLeagues.size(); ++i)
      DrawCup(w, static_cast<int>(i));

  AdvanceToFirstEventDay(w);
  SetInitialContracts(w);
  if (w.gs.copaAmericaEnabled != 0) SetUpCopaAmerica(w);
  DrawReferees(w);
  SendWelcomeNews(w);
  Report(progress, 100);
  return ChooseFirstScreen(w);
}

}  // namespace tornelio
