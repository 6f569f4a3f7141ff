/*
 * Plays repeated test matches between two clubs of a loaded save and adds up their results. A
 * Snapshot of both clubs and their players is taken once and restored before every match and again
 * after the last, so every match starts from the same squads. Count folds each finished Match into
 * a Tally, next to the home, draw and away probabilities ResultProbabilities gives before kickoff.
 * SummaryJson then divides every sum by the number of matches.
 */
#include "cli/match_command.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <memory>

#include "cli/command_support.h"
#include "engine/match_engine.h"
#include "files/saved_game.h"
#include "matchday/event_line.h"
#include "matchday/results.h"
#include "matchday/runner.h"
#include "world/event_codes.h"
#include "world/random.h"

namespace tornelio::cli {
namespace {

// The whole text must be one int. A name such as "Santos" gives nullopt and is searched by name,
// while "-3" parses and is then refused as out of range.
std::optional<int> ParseIndex(const std::string& text) {
  int value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The players and club records a match changes, restored before the next.
struct Snapshot {
  std::vector<std::pair<int, Player>> players;
  std::array<std::pair<int, Club>, 2> clubs;
};

Snapshot TakeSnapshot(const World& w, int home, int away) {
  // Clubs are stored with their indices, so Restore writes each one back to the same row.
  Snapshot s{{}, {{{home, w.clubs[home]}, {away, w.clubs[away]}}}};
  // Players are picked by their club at snapshot time, starting from row 1. A player who joins
  // either club during a match is not restored, and one who leaves it gets his saved record back.
  for (int i = 1; i < static_cast<int>(w.players.size()); ++i) {
    if (w.players[i].clube == home || w.players[i].clube == away)
      s.players.emplace_back(i, w.players[i]);
  }
  return s;
}

void Restore(World& w, const Snapshot& s) {
  for (const auto& [index, player] : s.players)
    w.players[index] = player;
  for (const auto& [index, club] : s.clubs)
    w.clubs[index] = club;
}

struct Tally {
  std::array<int, 3> outcomes{};  // home wins, draws, away wins
  std::array<double, 3> expected{};
  std::array<std::array<double, 2>, 6> sums{};  // per statistic, per side
};

enum Statistic { kGoals, kShots, kPossession, kYellows, kReds, kInjuries };

void Count(Tally& t, const World& w, Match m) {
  // Count takes the Match by value, so whatever AdjustShownStatistics does to m stays off w.jogos.
  AdjustShownStatistics(w, m);
  // Outcome index: 0 is a home win, 1 a draw, 2 an away win. A score of 2-1 gives 0 and 1-1 gives
  // 1.
  const int outcome = m.gols[0] > m.gols[1] ? 0 : (m.gols[0] == m.gols[1] ? 1 : 2);
  ++t.outcomes[outcome];
  // The max with 1 prevents a division by zero when neither side had possession; both sides then
  // count 0%. Possession of 60 and 40 gives 60% and 40%.
  const double ticks = std::max(1, m.posse[0] + m.posse[1]);
  for (int side = 0; side < 2; ++side) {
    t.sums[kGoals][side] += m.gols[side];
    t.sums[kShots][side] += m.chutes[side];
    t.sums[kPossession][side] += 100.0 * m.posse[side] / ticks;
    t.sums[kYellows][side] += m.amarelos[side];
    t.sums[kReds][side] += m.vermelhos[side];
    t.sums[kInjuries][side] += m.contusoes[side];
  }
}

Json EventsJson(const World& w) {
  Json events = Json::array();
  for (const MatchEvent& e : w.matchEvents) {
    events.push_back({{"tick", e.tick},
                      {"minuto", MinuteOf(e.tick)},
                      {"tempo", e.tick < 93 ? 1 : 2},
                      {"tipo", e.kind},
                      {"clube", w.clubs[e.club].nome.utf8()},
                      {"valor", e.value},
                      {"texto", EventText(w, e)}});
  }
  return events;
}

Json SummaryJson(const World& w, int home, int away, int count, const Tally& t) {
  auto average = [&](Statistic s) {
    // Each average is a pair, home then away: the sum over all matches divided by count.
    return Json::array({t.sums[s][0] / count, t.sums[s][1] / count});
  };
  return Json{{"mandante", w.clubs[home].nome.utf8()},
              {"visitante", w.clubs[away].nome.utf8()},
              {"partidas", count},
              {"vitoriasMandante", t.outcomes[0]},
              {"empates", t.outcomes[1]},
              {"vitoriasVisitante", t.outcomes[2]},
              {"esperado",
               {{"mandante", t.expected[0] / count},
                {"empate", t.expected[1] / count},
                {"visitante", t.expected[2] / count}}},
              {"media",
               {{"gols", average(kGoals)},
                {"chutes", average(kShots)},
                {"posse", average(kPossession)},
                {"amarelos", average(kYellows)},
                {"vermelhos", average(kReds)},
                {"contusoes", average(kInjuries)}}}};
}

void RunMatchCommand(const std::string& file, const std::string& home, const std::string& away,
                     int count, std::optional<std::uint64_t> seed, bool withEvents) {
  // Without --seed the generator is seeded from the clock; --seed fixes where it starts.
  World w(seed.value_or(ClockSeed()));
  const SaveOutcome loaded = LoadGameFromFile(w, file);
  if (!loaded.ok) Fail(loaded.message + ": " + file);
  const ClubLookup h = FindClubByName(w, home);
  if (h.club < 0) Fail(h.error);
  const ClubLookup a = FindClubByName(w, away);
  if (a.club < 0) Fail(a.error);
  // Both names must resolve, and to different clubs. The count is checked only after that, so a
  // bad club name is reported first.
  if (h.club == a.club) Fail("Os dois times são o mesmo: " + home);
  if (count < 1) Fail("--count deve ser pelo menos 1");
  PrintJson(PlayTestMatches(w, h.club, a.club, count, withEvents));
}

}  // namespace

// A text that parses as an int is only ever used as an index, so a club whose name is all digits
// can be reached only by its index. Otherwise the name is compared with every club, ignoring case.
// Several matches give an error that lists their indices, such as "Nome ambíguo: x (use o índice):
// 3 17".
ClubLookup FindClubByName(const World& w, const std::string& text) {
  const int clubCount = static_cast<int>(w.clubs.size());
  if (const std::optional<int> index = ParseIndex(text)) {
    if (*index >= 0 && *index < clubCount) return {*index, {}};
    return {-1, "Clube inexistente: " + text};
  }
  std::vector<int> found;
  for (int i = 0; i < clubCount; ++i) {
    if (Lower(w.clubs[i].nome.utf8()) == Lower(text)) found.push_back(i);
  }
  if (found.size() == 1) return {found.front(), {}};
  if (found.empty()) return {-1, "Clube não encontrado: " + text};
  std::string error = "Nome ambíguo: " + text + " (use o índice):";
  for (int i : found)
    error += " " + std::to_string(i);
  return {-1, error};
}

Json PlayTestMatches(World& w, int home, int away, int count, bool withEvents) {
  // The save's phase is replaced by kEvLeague before any match. Neither Restore nor anything after
  // it puts the old phase back.
  w.gs.phase = kEvLeague;
  const Snapshot snapshot = TakeSnapshot(w, home, away);
  MatchDay day(w);
  // One MatchDay is reused for every match and played in background mode.
  day.background = true;
  Tally tally;
  Json events;
  for (int i = 0; i < count; ++i) {
    Restore(w, snapshot);
    StartMatchDay(day);
    // Each iteration restarts the day, clears the lineups and makes jogos two empty Matches. The
    // test match is set up in slot 1 and slot 0 stays empty.
    w.matchLineups.clear();
    w.jogos.assign(2, Match{});
    SetUpTestMatch(w, 1, home, away);
    const Match& m = w.jogos[1];
    // The odds are computed after setup and before play, from the two sides as set up for this
    // match.
    const ResultOdds odds =
        ResultProbabilities(ResultBalance(w, m), IsNeutralMatch(w, m), IsCupTie(w));
    tally.expected[0] += odds.home;
    tally.expected[1] += odds.draw;
    tally.expected[2] += odds.away;
    // Only slot 1 is played, and Count receives a copy of its result.
    PlaySlotsInBackground(day, 1);
    Count(tally, w, w.jogos[1]);
    // The events are copied from w.matchEvents right after the first match, before the next
    // Restore and setup.
    if (withEvents && i == 0) events = EventsJson(w);
  }
  // The final Restore returns players and clubs to their loaded state. The phase, jogos, lineups
  // and events keep what the last match left.
  Restore(w, snapshot);
  Json json = SummaryJson(w, home, away, count, tally);
  if (withEvents) json["eventos"] = events;
  return json;
}

void AddMatchCommand(CLI::App& app) {
  CLI::App* command = app.add_subcommand("match",
                                         "Joga partidas de teste entre dois times de um jogo "
                                         "salvo, sem telas, e mostra os resultados");
  struct Options {
    std::string file, home, away;
    int count = 1;
    std::optional<std::uint64_t> seed;
    bool events = false;
  };
  // The options live in a shared_ptr so the callback reads the values CLI11 wrote after
  // AddMatchCommand has returned.
  auto o = std::make_shared<Options>();
  command->add_option("FILE", o->file, "Jogo salvo (.s11)")->required();
  command->add_option("--home", o->home, "Time mandante: nome curto ou índice")->required();
  command->add_option("--away", o->away, "Time visitante: nome curto ou índice")->required();
  // --count defaults to 1; RunMatchCommand refuses values below 1.
  command->add_option("--count", o->count, "Número de partidas (padrão 1)");
  command->add_option("--seed", o->seed, "Semente do gerador aleatório");
  command->add_flag("--events", o->events, "Inclui os eventos da primeira partida");
  command->callback(
      [o] { RunMatchCommand(o->file, o->home, o->away, o->count, o->seed, o->events); });
}

}  // namespace tornelio::cli
