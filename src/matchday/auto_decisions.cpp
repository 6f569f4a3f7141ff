/*
 * Supplies the choices and statistics the match engine asks for on days played without screens. It
 * picks an injury replacement from the request's candidates and maps the engine's statistic keys
 * to stat records of the match's competition.
 */
#include "matchday/auto_decisions.h"

#include <array>
#include <utility>

#include "matchday/player_stats.h"

namespace tornelio {

namespace {

// The slot code of the injured player, 0 when he holds no slot.
int SlotCodeOf(const World& world, const InjuryReplacementRequest& request) {
  const Match& m = world.jogos[request.match];
  const MatchLineup& lineup = LineupOf(world, m, request.side);
  for (int i = 0; i < kLineupSlots; ++i) {
    // The slot code of the first lineup slot holding the injured player.
    if (lineup.titular[i] == request.injured) return lineup.posicao[i];
  }
  return 0;
}

}  // namespace

int AutomaticMatchDecisions::ChooseInjuryReplacement(const World& world,
                                                     const InjuryReplacementRequest& request) {
  if (request.candidates.empty()) return -1;
  const int code = SlotCodeOf(world, request);
  // A code of 0 or any other invalid code skips the class search and falls to the first candidate.
  if (IsValidCode(code)) {
    const int wanted = CodeInfo(code).positionClass;
    for (int player : request.candidates) {
      if (world.players[player].posicao == wanted) return player;
    }
  }
  return request.candidates.front();
}

void StatisticsRecorder::CreditStatistic(World& w, const Match& m, int player,
                                         std::string_view key) {
  static constexpr std::array<std::pair<std::string_view, StatKey>, 5> kKeys = {{
      {"j", StatKey::kGame},
      {"gol", StatKey::kGoal},
      {"ca", StatKey::kYellow},
      {"cv", StatKey::kRed},
      {"ct", StatKey::kInjury},
  }};
  // An unknown key matches no entry and records nothing.
  for (const auto& [name, stat] : kKeys) {
    if (name == key) RecordPlayerStat(w, player, w.players[player].clube, m.competicao, stat);
  }
}

}  // namespace tornelio
