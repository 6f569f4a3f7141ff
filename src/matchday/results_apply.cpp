/*
 * Writes the outcome of each played slot of a group into the world, one slot at a time in slot
 * order. ApplySlot copies the score and crowd into the fixture and closes a matching friendly. By
 * the day's code in gs.phase it adds performance, table, coach, head-to-head and finance records,
 * then empties both benches and adjusts the shown statistics. It then marks substitutes as having
 * played and runs RecoverEnergy over both squads; RecoverEnergy reads each player's jogou flag and
 * clears it.
 */
#include <algorithm>
#include <array>
#include <vector>

#include "career/coach_records.h"
#include "club/finances.h"
#include "club/team_morale.h"
#include "competitions/tables.h"
#include "engine/match_engine.h"
#include "matchday/results.h"
#include "matchday/shown_statistics.h"
#include "world/event_codes.h"
#include "world/money.h"
#include "world/squad.h"

namespace tornelio {

namespace {

bool HasPerformanceRecord(int code) {
  return (code >= 1 && code <= 6) || code == kEvSuperCup;
}
bool IsClubCompetition(int code) {
  return code < kEvWorldCup || code == kEvSuperCup;
}

void WriteFixture(World& w, const Match& m) {
  // A slot without a valid fixture index, such as -1, writes nothing to the fixtures.
  if (m.jogo < 0 || m.jogo >= static_cast<int>(w.fixtures.size())) return;
  Fixture& f = w.fixtures[m.jogo];
  f.homeGoals = m.gols[0];
  f.awayGoals = m.gols[1];
  f.attendance = m.setores[0] + m.setores[1] + m.setores[2] + m.setores[3];
  f.gateReceipts = m.renda;
  f.played = 1;
}

// A booked friendly of today between the two clubs is over once played.
void CloseFriendly(World& w, const Match& m) {
  const Date today = Today(w);
  for (Friendly& f : w.friendlies) {
    if (f.mandante == m.mandante && f.visitante == m.visitante && f.data == today) f.encerrado = 1;
  }
}

void AddPerformance(Club& club, int code, int goalsFor, int goalsAgainst) {
  int32* record = club.desempenho[code];
  // Three points for a win, one for a draw, none for a loss: a 2-1 win adds 3 points, 2 scored and
  // 1 conceded.
  if (goalsFor > goalsAgainst) record[0] += 3;
  if (goalsFor == goalsAgainst) record[0] += 1;
  record[1] += goalsFor;
  record[2] += goalsAgainst;
}

void EmptyBench(World& w, int lineup) {
  if (lineup < 0 || lineup >= static_cast<int>(w.matchLineups.size())) return;
  std::fill(std::begin(w.matchLineups[lineup].reserva), std::end(w.matchLineups[lineup].reserva),
            0);
}

// A player who came on took part in the match, so he recovers as one.
void MarkSubstitutesPlayed(World& w, int slot) {
  for (const MatchEvent& e : w.matchEvents) {
    const bool cameOn = e.kind == kSubstitution || e.kind == kInjurySubstitution;
    // value is the player who came on; setting jogou makes RecoverEnergy use the played bands for
    // him.
    if (e.match == slot && cameOn && e.value > 0) w.players[e.value].jogou = 1;
  }
}

void RecoverClub(World& w, const std::vector<int>& squad) {
  for (int player : squad)
    RecoverEnergy(w, player);
}

void ApplySlot(World& w, int slot) {
  Match& m = w.jogos[slot];
  const int code = w.gs.phase;
  WriteFixture(w, m);
  if (code == kEvFriendly) CloseFriendly(w, m);
  if (HasPerformanceRecord(code)) {
    AddPerformance(w.clubs[m.mandante], code, m.gols[0], m.gols[1]);
    AddPerformance(w.clubs[m.visitante], code, m.gols[1], m.gols[0]);
  }
  EmptyBench(w, m.escalacao1);
  EmptyBench(w, m.escalacao2);
  if (code > 0) {
    competitions::ApplyTableResult(w, code, m.mandante, m.gols[0], m.gols[1], m.visitante);
    RecordCoachResult(w, code, m.mandante, m.visitante, m.gols[0], m.gols[1]);
    RecordHeavyDefeat(w, m);
  }
  if (IsClubCompetition(code)) {
    w.confrontos.push_back({m.mandante, m.visitante, m.gols[0], m.gols[1], w.gs.temporada, code});
  }
  SettleMatchFinances(w, {m.mandante, m.visitante, code, m.renda});
  AdjustShownStatistics(w, m);
  // Must come before RecoverClub, which reads jogou and then resets it.
  MarkSubstitutesPlayed(w, slot);
  RecoverClub(w, SquadOf(w, m.mandante));
  RecoverClub(w, SquadOf(w, m.visitante));
}

}  // namespace

void AdjustShownStatistics(const World& w, Match& m) {
  for (int side = 0; side < 2; ++side) {
    if (m.chutes[side] == 0) m.chutes[side] = 1;
  }
  const std::array<int32, 2> possession = ShownPossession(w, m);
  m.posse[0] = possession[0];
  m.posse[1] = possession[1];
}

void RecoverEnergy(World& w, int player) {
  struct Band {
    int lastAge;
    int outfield;
    int keeper;
  };
  static constexpr Band kPlayed[] = {
      {26, 10, 5}, {33, 20, 10}, {45, 30, 14}, {55, 40, 18}, {170, 50, 20}};
  static constexpr Band kRested[] = {{25, 55, 55}, {35, 40, 40}, {45, 30, 30},
                                     {55, 20, 20}, {70, 10, 10}, {170, 5, 5}};
  Player& p = w.players[player];
  const bool keeper = p.posicao == 0;
  auto regain = [&](const auto& bands) {
    for (const Band& b : bands) {
      // The first band whose lastAge is at least the age applies. A 30-year-old outfielder who
      // played regains 20 (a keeper 10), and one who rested regains 40. Past age 170 nothing is
      // regained.
      if (p.idade <= b.lastAge) return keeper ? b.keeper : b.outfield;
    }
    return 0;
  };
  p.energia += p.jogou ? regain(kPlayed) : regain(kRested);
  if (p.estrela) p.energia += 3;
  const bool computerClub =
      p.clube >= 0 && p.clube < static_cast<int>(w.clubs.size()) && !w.clubs[p.clube].humano;
  // Players of computer clubs left below 30 are reset to 20 plus a random draw, so they do not
  // stay exhausted.
  if (computerClub && p.energia < 30) p.energia = 20 + w.rng.Random(20);
  p.energia = std::min(p.energia, 100);
  if (p.energia < 0) p.energia = 5;
  // Cleared so the next match day starts with no one marked as having played.
  p.jogou = 0;
}

void ApplyMatchResults(World& w, int matchCount) {
  for (int slot = 1; slot <= matchCount; ++slot)
    ApplySlot(w, slot);
}

}  // namespace tornelio
