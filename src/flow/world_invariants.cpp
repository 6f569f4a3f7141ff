/*
 * Checks the world's consistency and returns readable findings, with an empty list meaning none.
 * Each check appends formatted messages to a shared Report, and CheckWorldInvariants runs the
 * player, division, lineup, reference, counter, money and human-squad checks in that order. The
 * player check recounts each club's squad from the player records and compares the result with the
 * stored counts and with SquadOf. CheckDayPlayed and CheckSeasonPlayed look for unplayed fixtures.
 * CheckSaveRoundTrip serializes the world, reads the text back and serializes it again.
 */
#include "flow/world_invariants.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <vector>

#include "engine/rating.h"
#include "files/saved_game_format.h"
#include "world/countries.h"
#include "world/event_codes.h"
#include "world/player_rules.h"
#include "world/squad.h"

namespace tornelio {
namespace {

constexpr int kPositions = 5;
// Players at a club must have energy from this value up to kFullEnergy.
constexpr int kMinEnergy = 1;

// Collects one formatted line for each finding.
class Report {
 public:
  template <class... Args>
  void Add(fmt::format_string<Args...> format, Args&&... args) {
    lines_.push_back(fmt::format(format, std::forward<Args>(args)...));
  }
  // Moves the collected lines out; it is meant to be called once, after the last check.
  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  std::vector<std::string> lines_;
};

// -1 means "none"; any other negative index, or an index at or past size, is invalid.
bool ValidOrNone(int index, std::size_t size) {
  return index == -1 || (index >= 0 && static_cast<std::size_t>(index) < size);
}

void CheckPlayers(const World& w, Report& r) {
  std::vector<int> count(w.clubs.size(), 0);
  std::vector<std::array<int, kPositions>> byPosition(w.clubs.size(), {0, 0, 0, 0, 0});
  std::vector<std::vector<int>> scanned(w.clubs.size());
  // Player index 0 is never checked, and the per-club tallies are built only from indexes 1 and
  // up.
  for (std::size_t p = 1; p < w.players.size(); ++p) {
    const Player& player = w.players[p];
    if (!ValidOrNone(player.clube, w.clubs.size())) {
      r.Add("jogador {}: clube {} inválido", p, player.clube);
      // An invalid club index is reported and then skipped so that it never indexes the tallies.
      continue;
    }
    // Players without a club (-1) are neither counted nor energy-checked.
    if (player.clube < 0) continue;
    if (player.energia < kMinEnergy || player.energia > kFullEnergy)
      r.Add("jogador {}: energia {}", p, player.energia);
    ++count[player.clube];
    // Indexes are pushed in increasing order, so SquadOf must return the squad in that same order
    // to compare equal.
    scanned[player.clube].push_back(static_cast<int>(p));
    // A player with an out-of-range position still counts in numjogadores but in no position
    // total, which then shows up as a mismatch.
    if (player.posicao >= 0 && player.posicao < kPositions)
      ++byPosition[player.clube][player.posicao];
  }
  for (std::size_t c = 0; c < w.clubs.size(); ++c) {
    const Club& club = w.clubs[c];
    if (club.numjogadores != count[c])
      r.Add("clube {}: numjogadores {} mas tem {}", c, club.numjogadores, count[c]);
    for (int pos = 0; pos < kPositions; ++pos) {
      if (club.porposicao[pos] != byPosition[c][pos])
        r.Add("clube {}: porposicao[{}] {} mas tem {}", c, pos, club.porposicao[pos],
              byPosition[c][pos]);
    }
    if (SquadOf(w, static_cast<int>(c)) != scanned[c])
      r.Add("clube {}: elenco indexado difere dos jogadores", c);
    if (!ValidOrNone(club.tecnico, w.coaches.size()))
      r.Add("clube {}: técnico {} inválido", c, club.tecnico);
  }
}

// Brazil's fourth division stays empty while the state championships
// form it.
bool EmptiedForStates(const World& w, const CountryLeague& league, int division) {
  // Only the fourth division (index 3) of Brasil is exempt, and only while every one of its slots
  // is empty.
  if (w.gs.regionalFourthLevel == 0 || league.countryCode != kBrasil || division != 3) return false;
  return std::all_of(std::begin(league.divisionClubs[division]),
                     std::end(league.divisionClubs[division]), [](int32 c) { return c < 0; });
}

void CheckDivisions(const World& w, Report& r) {
  // The 20-club format fills all kDivisionSlots; any other format checks only the first half of
  // the slots.
  const int slots = w.gs.formato == kTwentyClubFormat ? kDivisionSlots : kDivisionSlots / 2;
  for (std::size_t l = 0; l < w.countryLeagues.size(); ++l) {
    const CountryLeague& league = w.countryLeagues[l];
    for (int d = 0; d < league.divisionCount; ++d) {
      if (EmptiedForStates(w, league, d)) continue;
      std::set<int> seen;
      for (int s = 0; s < slots; ++s) {
        const int club = league.divisionClubs[d][s];
        // Empty (negative) slots are reported too, since a division is expected to be full apart
        // from the exempt case.
        if (club < 0 || static_cast<std::size_t>(club) >= w.clubs.size()) {
          r.Add("liga {} divisão {}: vaga {} com clube {}", l, d + 1, s + 1, club);
          continue;
        }
        if (!seen.insert(club).second)
          r.Add("liga {} divisão {}: clube {} repetido", l, d + 1, club);
        // Slot arrays are indexed from 0 while divisao counts from 1, so index d must hold clubs
        // with divisao d + 1.
        if (w.clubs[club].divisao != d + 1)
          r.Add("liga {} divisão {}: clube {} com divisao {}", l, d + 1, club,
                w.clubs[club].divisao);
      }
    }
  }
}

// The lineups the clubs will play with today: the one each club points to,
// when it is of that club's players (an index left from another day points
// to another club's lineup and is rebuilt before a match).
void CheckLineups(const World& w, Report& r) {
  // Maps each player to the club whose lineup first listed him, -1 while none has.
  std::vector<int> lineupOf(w.players.size(), -1);
  for (std::size_t c = 0; c < w.clubs.size(); ++c) {
    const int lineup = w.clubs[c].escalacao;
    if (lineup < 0 || static_cast<std::size_t>(lineup) >= w.matchLineups.size()) continue;
    // A lineup owned by another club is a stale index and is skipped rather than reported.
    if (LineupClub(w, w.matchLineups[lineup]) != static_cast<int>(c)) continue;
    for (int player : w.matchLineups[lineup].titular) {
      // Values of 0 and below are empty lineup slots.
      if (player <= 0) continue;
      if (static_cast<std::size_t>(player) >= w.players.size()) {
        r.Add("escalação do clube {}: jogador {} inválido", c, player);
      } else if (lineupOf[player] >= 0 && lineupOf[player] != static_cast<int>(c)) {
        r.Add("jogador {} nas escalações dos clubes {} e {}", player, lineupOf[player], c);
      } else {
        lineupOf[player] = static_cast<int>(c);
      }
    }
  }
}

void CheckReferences(const World& w, Report& r) {
  const GameState& gs = w.gs;
  if (!ValidOrNone(gs.humanClub, w.clubs.size())) r.Add("humanClub {} inválido", gs.humanClub);
  for (int club : gs.humanClubs) {
    if (!ValidOrNone(club, w.clubs.size())) r.Add("humanClubs: {} inválido", club);
  }
  for (std::size_t f = 0; f < w.fixtures.size(); ++f) {
    const Fixture& fx = w.fixtures[f];
    if (!ValidOrNone(fx.homeClub, w.clubs.size()) || !ValidOrNone(fx.awayClub, w.clubs.size()))
      r.Add("jogo {}: clubes {} x {} inválidos", f, fx.homeClub, fx.awayClub);
  }
  for (const Loan& loan : w.loans) {
    if (loan.player <= 0 || static_cast<std::size_t>(loan.player) >= w.players.size() ||
        !ValidOrNone(loan.owner, w.clubs.size()))
      r.Add("empréstimo do jogador {} ao clube {} inválido", loan.player, loan.owner);
  }
  for (const CallUp& call : w.callUps) {
    if (call.player <= 0 || static_cast<std::size_t>(call.player) >= w.players.size() ||
        !ValidOrNone(call.club, w.clubs.size()))
      r.Add("convocação do jogador {} (clube {}) inválida", call.player, call.club);
  }
}

// An amount at the edge of the int32 range is one the clamp of the accounts
// cut: money was lost or made up.
bool AtClamp(std::int64_t units) {
  // Both edges are inclusive, so an amount exactly equal to the int32 minimum or maximum counts as
  // clamped.
  return units <= std::numeric_limits<int32>::min() || units >= std::numeric_limits<int32>::max();
}

void CheckMoney(const World& w, Report& r) {
  for (std::size_t c = 0; c < w.clubs.size(); ++c) {
    const std::int64_t cash = MoneyToUnits(w.clubs[c].dinheiro);
    if (AtClamp(cash)) r.Add("clube {}: dinheiro {} no limite", c, cash);
  }
  for (std::size_t c = 0; c < w.clubAccounts.size(); ++c) {
    const ClubAccount& a = w.clubAccounts[c];
    // A negative wage bill is reported as well as one at the clamp.
    if (a.wagebill < 0 || AtClamp(a.wagebill)) r.Add("clube {}: folha salarial {}", c, a.wagebill);
    for (const int32 entry : {a.salaries, a.tickets, a.stadium, a.playersales, a.playerbuys,
                              a.bankloan, a.prizes, a.interest, a.sponsorship, a.misc, a.fines}) {
      if (AtClamp(entry)) r.Add("clube {}: conta no limite ({})", c, entry);
    }
  }
}

// Every human club can put eleven players with a goalkeeper on the pitch.
void CheckHumanSquads(const World& w, Report& r) {
  for (const int club : w.gs.humanClubs) {
    if (club < 0 || static_cast<std::size_t>(club) >= w.clubs.size()) continue;
    const Club& c = w.clubs[club];
    // Fewer than kLineupSlots players, or no player at position 0, leaves the club unable to field
    // a lineup.
    if (c.numjogadores < kLineupSlots || c.porposicao[0] < 1)
      r.Add("clube humano {}: {} jogadores, {} goleiros", club, c.numjogadores, c.porposicao[0]);
  }
}

struct CounterRange {
  const char* name;
  int value;
  int low;
  int high;
};

void CheckCounters(const World& w, Report& r) {
  const GameState& gs = w.gs;
  const int rounds =
      gs.formato == kTwentyClubFormat ? 20 : 10;  // one past the last round of a turn
  // Each range is inclusive at both ends; for example, leagueRound may equal rounds itself.
  const std::array<CounterRange, 9> counters = {{
      {"leagueRound", gs.leagueRound, 1, rounds},
      {"leagueTurn", gs.leagueTurn, 1, 3},
      {"cupRound", gs.cupRound, 1, 6},
      {"cupLeg", gs.cupLeg, 1, 2},
      {"clubWorldCupStage", gs.clubWorldCupStage, 0, 4},
      // 0 until the first continental draw
      {"cont1Round", gs.cont1Round, 0, 8},
      {"cont1Leg", gs.cont1Leg, 0, 2},
      {"currentDay", gs.currentDay, 1, kCalendarDays},
      {"temporada", gs.temporada, 1, 1000},
  }};
  for (const CounterRange& c : counters) {
    if (c.value < c.low || c.value > c.high)
      r.Add("{} = {} fora de {}..{}", c.name, c.value, c.low, c.high);
  }
}

}  // namespace

std::vector<std::string> CheckWorldInvariants(const World& w) {
  Report r;
  CheckPlayers(w, r);
  CheckDivisions(w, r);
  CheckLineups(w, r);
  CheckReferences(w, r);
  CheckCounters(w, r);
  CheckMoney(w, r);
  CheckHumanSquads(w, r);
  return r.Take();
}

std::vector<std::string> CheckDayPlayed(const World& w, int phase) {
  Report r;
  const Date today = Today(w);
  for (std::size_t f = 0; f < w.fixtures.size(); ++f) {
    const Fixture& fx = w.fixtures[f];
    if (fx.competition != phase || fx.date != today || fx.played) continue;
    // Fixtures with a missing side are skipped, so they are never reported as unplayed.
    if (fx.homeClub < 0 || fx.awayClub < 0) continue;
    r.Add("jogo {} de hoje (competição {}) não jogado", f, phase);
  }
  return r.Take();
}

std::vector<std::string> CheckSeasonPlayed(const World& w) {
  constexpr std::size_t kLinesShown = 10;
  Report r;
  std::size_t unplayed = 0;
  for (std::size_t f = 0; f < w.fixtures.size(); ++f) {
    const Fixture& fx = w.fixtures[f];
    if (fx.played || fx.homeClub < 0 || fx.awayClub < 0) continue;
    // Only the first ten unplayed fixtures are listed; with 13 unplayed there are ten lines and
    // then a total line reading 13.
    if (++unplayed <= kLinesShown)
      r.Add("jogo {} (competição {}, {}) não jogado na temporada", f, fx.competition,
            FormatDate(fx.date));
  }
  if (unplayed > kLinesShown) r.Add("… {} jogos não jogados ao todo", unplayed);
  return r.Take();
}

std::string CheckSaveRoundTrip(const World& w) {
  const std::string first = SerializeSavedGame(w);
  // The read-back goes into a fresh World, so nothing left over from the original can make the
  // second text match.
  World copy(0);
  if (!ParseSavedGame(first, copy)) return "o jogo salvo não foi lido de volta";
  const std::string second = SerializeSavedGame(copy);
  // Comparing the two texts, rather than the worlds, also catches fields that are written but not
  // read back.
  if (first == second) return "";
  std::size_t at = 0;
  // at stops at the first differing byte; when one text is a prefix of the other, it stops at the
  // shorter text's length.
  while (at < first.size() && at < second.size() && first[at] == second[at])
    ++at;
  return fmt::format("os bytes diferem a partir de {} ({} e {} bytes)", at, first.size(),
                     second.size());
}

}  // namespace tornelio
