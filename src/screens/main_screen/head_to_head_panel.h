#pragma once
// The head-to-head panel: the club's record against today's opponent.

#include <string>

#include "world/world.h"

namespace tornelio::screens {

struct HeadToHeadClubLine {
  int club = -1;
  std::string name;
  int won = 0;           // "V"
  int lost = 0;          // "D"
  int goalsFor = 0;      // "GP"
  int goalsAgainst = 0;  // "GC"
};

struct HeadToHeadPanel {
  std::string title;  // "Histórico de Confrontos  3 jogos (1 empate)"
  HeadToHeadClubLine own;
  HeadToHeadClubLine opponent;
  std::string lastGame;     // "2012 - A 2 x 1 B", or the first-meeting text
  bool canListAll = false;  // "(ver todos os confrontos)" is shown
};

inline constexpr const char* kFirstMeetingText = "Este é o primeiro jogo entre estes times";
inline constexpr const char* kListAllText = "(ver todos os confrontos)";

HeadToHeadPanel HeadToHeadPanelOf(const World& w, int club, int opponent);

}  // namespace tornelio::screens
