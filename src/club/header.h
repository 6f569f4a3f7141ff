#pragma once
// The texts of the main screen's header for a human club.

#include <string>

#include "world/world.h"

namespace tornelio {

struct HeaderTexts {
  std::string coach;       // "Téc:" + the coach's name
  std::string date;        // today
  std::string division;    // national division and today's position, or the state division
  std::string cash;        // in words
  std::string unread;      // the unread news count
  std::string moraleHint;  // "Moral do time: ..."
  int boardConfidence = 0;
  int fansConfidence = 0;
};

// The header's texts; the turn's load has marked the club's news older than
// 14 days as read, so the unread count leaves them out.
HeaderTexts Header(const World& w, int club);

// "2ª divisão - 3º colocado", "2ª divisão" while the position of today's
// competition is below 1, "1ª divisão estadual" on state-championship days.
std::string DivisionLine(const World& w, int club);

// "Cores do time": "Cor principal:" (corfundo) and "Cor secundária:"
// (cortexto), RGB values.
void SetClubColours(World& w, int club, int32 background, int32 text);

}  // namespace tornelio
