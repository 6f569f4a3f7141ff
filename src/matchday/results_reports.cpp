// The records a played match leaves: its report, its events, and the grade
// records of the players of the final elevens and of those substituted off.
#include <algorithm>

#include "competitions/nt_tournament.h"
#include "engine/match_engine.h"
#include "matchday/grades.h"
#include "matchday/player_stats.h"
#include "matchday/results.h"
#include "matchday/shown_statistics.h"
#include "world/event_codes.h"

namespace tornelio {

namespace {

// The phases whose day is split into groups, each with its own fixtures: league, cup, the two
// continental phases and the state championship. Only these keep the group key in the report;
// every other phase files group 0.
bool GroupedDay(int phase) {
  return phase == kEvLeague || phase == kEvCup || phase == kEvCont1 || phase == kEvCont2 ||
         phase == kEvState;
}

// Builds the report from the match and the world. The crowd is the sum of the four sectors, so
// sectors 1000, 2500, 400 and 0 file 3900. Style, attack and marking are read from each club's
// record at filing time, not from the match.
MatchReport BuildReport(const World& w, const Match& m, int group) {
  MatchReport r{};
  r.mandante = m.mandante;
  r.visitante = m.visitante;
  r.gols[0] = m.gols[0];
  r.gols[1] = m.gols[1];
  r.renda = m.renda;
  r.publico = m.setores[0] + m.setores[1] + m.setores[2] + m.setores[3];
  std::copy(std::begin(m.setores), std::end(m.setores), r.setores);
  r.phase = w.gs.phase;
  r.round = ReportRound(w);
  r.leagueTurn = w.gs.leagueTurn;
  r.group = GroupedDay(w.gs.phase) ? group : 0;
  r.date = Today(w);
  // Any nonzero shootout flag files as 1.
  r.disputa = m.disputa != 0 ? 1 : 0;
  r.penaltisdisputa[0] = m.penaltisdisputa[0];
  r.penaltisdisputa[1] = m.penaltisdisputa[1];
  std::copy(std::begin(m.titulares1), std::end(m.titulares1), r.titulares1);
  std::copy(std::begin(m.titulares2), std::end(m.titulares2), r.titulares2);
  std::copy(std::begin(m.posicoes1), std::end(m.posicoes1), r.posicoes1);
  std::copy(std::begin(m.posicoes2), std::end(m.posicoes2), r.posicoes2);
  const int clubs[2] = {m.mandante, m.visitante};
  for (int side = 0; side < 2; ++side) {
    r.stats[side] = StatsOf(m, side);
    const Club& club = w.clubs[clubs[side]];
    r.estilo[side] = club.estilo;
    r.ataque[side] = club.ataque;
    r.marcacao[side] = club.marcacao;
  }
  return r;
}

// The code of the starting slot the player held, -1 when he did not start.
int StartingCode(const Match& m, int player) {
  // Both sides' starting slots are searched in one pass, and the first hit wins. A player taken
  // off who had come on as a substitute held no starting slot, so he gets -1.
  for (int i = 0; i < kLineupSlots; ++i) {
    if (m.titulares1[i] == player) return m.posicoes1[i];
    if (m.titulares2[i] == player) return m.posicoes2[i];
  }
  return -1;
}

// Files one grade record for each substitution event, plain or for injury. The player is the one
// leaving and the replacement comes from the event's value. Each record also counts a game for
// that player in the match's competition.
void FileSubstituted(World& w, int slot, int report, std::span<const MatchEvent> events) {
  const Match& m = w.jogos[slot];
  for (const MatchEvent& e : events) {
    if (e.kind != kSubstitution && e.kind != kInjurySubstitution) continue;
    SubstituteGrade g{};
    g.player = e.player;
    g.replacement = e.value;
    g.tick = e.tick;
    g.grade = MatchGrade(w, e.player, slot, e.club, StartingCode(m, e.player), events);
    g.report = report;
    g.club = e.club;
    g.cardMark = CardMark(events, e.player);
    g.injuries = InjuryCount(events, e.player);
    w.notasSubstituidos.push_back(g);
    RecordPlayerStat(w, e.player, e.club, m.competicao, StatKey::kGame);
  }
}

// Grades the lineup the side's lineup index points to when filing, so it reflects the players on
// the field at the end. Empty slots (player 0 or below) are skipped.
void FileFinalEleven(World& w, int slot, int report, int side, std::span<const MatchEvent> events) {
  const Match& m = w.jogos[slot];
  const int club = side == kHomeSide ? m.mandante : m.visitante;
  const int lineupIndex = side == kHomeSide ? m.escalacao1 : m.escalacao2;
  // A lineup index out of range files no starter grades for this side.
  if (lineupIndex < 0 || lineupIndex >= static_cast<int>(w.matchLineups.size())) return;
  const MatchLineup lineup = w.matchLineups[lineupIndex];
  for (int i = 0; i < kLineupSlots; ++i) {
    const int player = lineup.titular[i];
    if (player <= 0) continue;
    StarterGrade g{};
    g.report = report;
    g.player = player;
    g.positionCode = lineup.posicao[i];
    g.grade = MatchGrade(w, player, slot, club, lineup.posicao[i], events);
    g.emcampo = w.players[player].emcampo;
    g.club = club;
    g.cardMark = CardMark(events, player);
    g.injuries = InjuryCount(events, player);
    w.notasTitulares.push_back(g);
    RecordPlayerStat(w, player, club, m.competicao, StatKey::kGame);
  }
}

// Events of every report share one table, told apart by their report index.
void CopyEvents(World& w, int report, std::span<const MatchEvent> events) {
  for (const MatchEvent& e : events)
    w.eventosRelatorio.push_back({e.kind, e.club, e.player, e.value, e.tick, report});
}

}  // namespace

// Rounds count on across turns. In the twenty-club league format the second turn adds 19, so round
// 3 of turn 2 files as 22. Other league formats add 9, the state championship adds 5 and the
// continental phases add 3. Cup days use the cup round, the club world championship always 1, and
// the national-team tournaments their stage.
int ReportRound(const World& w) {
  const GameState& gs = w.gs;
  switch (gs.phase) {
    case kEvLeague:
      return gs.leagueRound + (gs.leagueTurn == 2 ? (gs.formato == kTwentyClubFormat ? 19 : 9) : 0);
    case kEvState:
      return gs.stateRound + (gs.stateTurn == 2 ? 5 : 0);
    case kEvCont1:
      return gs.cont1Round + (gs.cont1Turn == 2 ? 3 : 0);
    case kEvCont2:
      return gs.cont2Round + (gs.cont2Turn == 2 ? 3 : 0);
    case kEvClubWorld:
      return 1;
    case kEvCup:
      return gs.cupRound;
    case kEvWorldCup:
    case kEvCopaAmerica:
    case kEvEuro:
      return LoadNtState(gs).ntStage;
    default:
      return 0;
  }
}

// Keeps the worst card shown to the player: 1 for yellow, 2 for red, 3 for second yellow. So a
// yellow followed by a second yellow gives 3, and a second yellow outranks a straight red.
int CardMark(std::span<const MatchEvent> matchEvents, int player) {
  int mark = 0;
  for (const MatchEvent& e : matchEvents) {
    if (e.player != player || e.kind != kCardShown) continue;
    const int rank = e.value == kSecondYellow ? 3 : (e.value == kRedCard ? 2 : 1);
    mark = std::max(mark, rank);
  }
  return mark;
}

int InjuryCount(std::span<const MatchEvent> matchEvents, int player) {
  return static_cast<int>(
      std::count_if(matchEvents.begin(), matchEvents.end(),
                    [&](const MatchEvent& e) { return e.player == player && e.kind == kInjury; }));
}

// Files slots 1..matchCount in order. Events, substitute grades and starter grades all carry the
// index of the report just pushed.
void FileReports(World& w, int matchCount, int group) {
  // Filing draws numbers but never adds events, so they are sorted out once.
  const std::vector<std::vector<MatchEvent>> bySlot = EventsBySlot(w, matchCount);
  for (int slot = 1; slot <= matchCount; ++slot) {
    const std::vector<MatchEvent>& events = bySlot[slot];
    // The new report's index is the table size before the push.
    const int report = static_cast<int>(w.relatorios.size());
    w.relatorios.push_back(BuildReport(w, w.jogos[slot], group));
    CopyEvents(w, report, events);
    FileSubstituted(w, slot, report, events);
    FileFinalEleven(w, slot, report, kHomeSide, events);
    FileFinalEleven(w, slot, report, kAwaySide, events);
  }
}

}  // namespace tornelio
