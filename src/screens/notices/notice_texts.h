#pragma once
// The texts of the notices shown on top of the day's screens: the state
// champions, the round's sackings and the death of a player.
#include <string>
#include <vector>

#include "career/coach_market.h"
#include "competitions/state_championship.h"
#include "world/world.h"

namespace tornelio::screens {

// One state's lines: its name, then champion, runner-up and top scorer.
std::vector<std::string> StateChampionTexts(const competitions::StateChampionLine& line);

// One line of "Demissões na rodada!": club, sacked coach, substitute, reason.
struct SackingRow {
  int club;
  std::string clubName;
  std::string sacked;
  std::string hired;
  std::string reason;
};
std::vector<SackingRow> SackingRows(const World& w, const std::vector<RoundSacking>& sackings);

// "Falecimento do jogador": the player's name and the two texts.
struct DeathNotice {
  std::string title;
  std::string playerName;
  std::string text;
  std::string penalty;
};
DeathNotice DeathNoticeOf(const World& w, int player);

}  // namespace tornelio::screens
