/*
 * Moves a country's players from their league or extra clubs into its national team for a
 * tournament, and moves them back afterwards. The computer's quota pick and the human
 * search-and-confirm both start from CallUpCandidates and end in MoveCallUps. MoveCallUps appends
 * one w.callUps row per moved player, holding the club he must return to. ReturnCallUps replays
 * those rows, empties the list and releases the human-coached teams stored in NtState, so it
 * restores only what an earlier MoveCallUps recorded. Every club whose roster changed is recounted
 * once.
 */
#include "competitions/nt_call_ups.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "competitions/nt_tournament.h"
#include "market/player_value.h"
#include "world/player_resets.h"
#include "world/player_rules.h"
#include "world/player_tables.h"
#include "world/squad.h"

namespace tornelio::competitions {
namespace {

constexpr int kMinOutfield = 18;
constexpr int kMinGoalkeepers = 2;

std::string Lower(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A negative bound means no bound on that side: with low -1 and high 30, the values 25 and 40 give
// true and false.
bool InRange(std::int64_t value, std::int64_t low, std::int64_t high) {
  return (low < 0 || value >= low) && (high < 0 || value <= high);
}

bool AnyOrEqual(int wanted, int value) {
  return wanted < 0 || wanted == value;
}

// The name filter lowercases both strings byte by byte with std::tolower and looks for a
// substring; every other field is skipped when it is -1.
bool Matches(const CallUpRow& row, const Player& p, const CallUpFilter& f) {
  return (f.name.empty() || Lower(row.name).find(Lower(f.name)) != std::string::npos) &&
         AnyOrEqual(f.position, p.posicao) && AnyOrEqual(f.characteristic1, p.caracteristica1) &&
         AnyOrEqual(f.characteristic2, p.caracteristica2) && InRange(p.idade, f.minAge, f.maxAge) &&
         InRange(row.value, f.minValue, f.maxValue) &&
         InRange(p.forca, f.minStrength, f.maxStrength);
}

void RecountClubs(World& w, const std::set<int>& clubs) {
  for (int club : clubs)
    RecountSquad(w, club);
}

}  // namespace

std::vector<int> CallUpCandidates(const World& w, int nationalTeam) {
  const int country = w.clubs[nationalTeam].pais;
  std::vector<int> candidates;
  for (int i = 1; i < static_cast<int>(w.players.size()); ++i) {
    const Player& p = w.players[i];
    // Player 0 is never examined, and a player with club -1 is left out. That includes the
    // national team's own players once MoveCallUps has parked them.
    if (p.nacionalidade == country && p.clube >= 0 && IsLeagueOrExtraClub(w, p.clube)) {
      candidates.push_back(i);
    }
  }
  return candidates;
}

bool CanFieldSquad(const World& w, int nationalTeam, Date day) {
  int outfield = 0;
  int goalkeepers = 0;
  for (int i : CallUpCandidates(w, nationalTeam)) {
    const Player& p = w.players[i];
    if (!IsAvailable(p, -1, day)) continue;
    ++(p.posicao == kGoleiro ? goalkeepers : outfield);
  }
  return outfield >= kMinOutfield && goalkeepers >= kMinGoalkeepers;
}

// The national team's current players are parked first, recorded with the national team as their
// return club, so SquadOf does not mix them with the chosen ones. Each chosen player's previous
// club is read before SetPlayerClub overwrites it.
void MoveCallUps(World& w, int nationalTeam, const std::vector<int>& chosen) {
  std::set<int> touched = {nationalTeam};
  for (int i : SquadOf(w, nationalTeam)) {
    w.callUps.push_back({i, nationalTeam});
    SetPlayerClub(w, i, -1);
  }
  for (int i : chosen) {
    Player& p = w.players[i];
    w.callUps.push_back({i, p.clube});
    touched.insert(p.clube);
    SetPlayerClub(w, i, nationalTeam);
  }
  RecountClubs(w, touched);
}

void CallUpSquad(World& w, int nationalTeam) {
  std::vector<int> candidates = CallUpCandidates(w, nationalTeam);
  // The sort is stable, so players level on strength and goals keep player order.
  std::stable_sort(candidates.begin(), candidates.end(), [&](int a, int b) {
    const Player& pa = w.players[a];
    const Player& pb = w.players[b];
    if (pa.forca != pb.forca) return pa.forca > pb.forca;
    return pa.gols > pb.gols;
  });
  // A copy of the quotas is counted down per position, so at most 3+4+4+8+6 = 25 players are
  // taken; a fourth goalkeeper is skipped however strong he is.
  std::array<int, 5> open = kCallUpQuotas;
  std::vector<int> chosen;
  for (int i : candidates) {
    const int position = w.players[i].posicao;
    if (position < 0 || position >= static_cast<int>(open.size()) || open[position] == 0) {
      continue;
    }
    --open[position];
    chosen.push_back(i);
  }
  MoveCallUps(w, nationalTeam, chosen);
}

void CallUpComputerSquads(World& w, Date today) {
  for (int team = 0; team < static_cast<int>(w.clubs.size()); ++team) {
    if (!IsNationalTeam(w, team)) continue;
    const Club& club = w.clubs[team];
    // Human-coached teams are left for ConfirmHumanCallUp. The energy restore and the done flag
    // happen even when no team calls up.
    if (club.inNtTournament != 0 && club.humano == 0 && CanFieldSquad(w, team, today)) {
      CallUpSquad(w, team);
    }
  }
  RestoreEveryonesEnergy(w);
  w.gs.ntCallUpsDone = 1;
}

std::vector<CallUpRow> SearchCallUpCandidates(const World& w, int nationalTeam,
                                              const CallUpFilter& filter) {
  std::vector<CallUpRow> rows;
  for (int i : CallUpCandidates(w, nationalTeam)) {
    const Player& p = w.players[i];
    CallUpRow row{i, p.nome.utf8(), p.posicao, p.clube, p.idade, p.forca, PlayerValue(w, p)};
    if (Matches(row, p, filter)) rows.push_back(std::move(row));
  }
  return rows;
}

std::string CallUpSearchStatus(std::size_t found) {
  if (found == 0) return "Nenhum jogador encontrado";
  return std::to_string(found) + " jogadores encontrados";
}

// Only upper limits are checked, so an empty list fits; for example, 3 goalkeepers with 21
// outfield players fail.
bool FitsHumanCallUp(const World& w, const std::vector<int>& chosen) {
  const auto goalkeepers = std::count_if(chosen.begin(), chosen.end(),
                                         [&](int i) { return w.players[i].posicao == kGoleiro; });
  const auto outfield = static_cast<std::ptrdiff_t>(chosen.size()) - goalkeepers;
  return goalkeepers <= kHumanCallUpGoalkeepers && outfield <= kHumanCallUpOutfield;
}

bool ConfirmHumanCallUp(World& w, int nationalTeam, const std::vector<int>& chosen) {
  if (!FitsHumanCallUp(w, chosen)) return false;
  MoveCallUps(w, nationalTeam, chosen);
  return true;
}

void ReturnCallUps(World& w) {
  std::set<int> touched;
  for (const CallUp& row : w.callUps) {
    Player& p = w.players[row.player];
    if (p.clube >= 0) touched.insert(p.clube);
    SetPlayerClub(w, row.player, row.club);
    touched.insert(row.club);
  }
  w.callUps.clear();
  const NtState nt = LoadNtState(w.gs);
  // At most six stored human teams are released, bounded by both the stored count and 6.
  for (int i = 0; i < nt.humanTeamCount && i < 6; ++i) {
    const int team = nt.humanTeams[i];
    if (team < 0) continue;
    w.clubs[team].humano = 0;
    w.clubs[team].tecnico = -1;
  }
  RecountClubs(w, touched);
}

}  // namespace tornelio::competitions
