/*
 * Fills the main-screen header of a human club from the world: the coach's name, today's date, the
 * division line with today's table position, the cash in words, the unread-news label, the morale
 * hint and the board and fans confidence. It also stores the club's two colours.
 */
#include "club/header.h"

#include <fmt/format.h>

#include "chronicle/news.h"
#include "club/team_morale.h"
#include "world/event_codes.h"
#include "world/money_format.h"

namespace tornelio {
namespace {

std::string CoachName(const World& w, int club) {
  const int coach = w.clubs[club].tecnico;
  // A negative or out-of-range coach index gives an empty name, so the header reads only "Téc:".
  if (coach < 0 || coach >= static_cast<int>(w.coaches.size())) return {};
  return w.coaches[coach].nome.utf8();
}

// The club's position in the competition of today; 0 on days without table
// statistics.
int TodaysPosition(const World& w, int club) {
  const int code = w.gs.phase;
  // Only phases from 0 to below kTableCompetitionCodes index compPosition. Any other phase gives
  // 0, and DivisionLine then shows the division alone.
  if (code < 0 || code >= kTableCompetitionCodes) return 0;
  return w.clubs[club].compPosition[code];
}

}  // namespace

std::string DivisionLine(const World& w, int club) {
  const Club& c = w.clubs[club];
  // The state check comes first, so on state-championship days no national position is shown.
  if (w.gs.phase == kEvState) return fmt::format("{}ª divisão estadual", c.divisaoestadual);
  const int position = TodaysPosition(w, club);
  if (position < 1) return fmt::format("{}ª divisão", c.divisao);
  return fmt::format("{}ª divisão - {}º colocado", c.divisao, position);
}

HeaderTexts Header(const World& w, int club) {
  const Club& c = w.clubs[club];
  HeaderTexts h;
  h.coach = "Téc:" + CoachName(w, club);
  h.date = FormatDate(Today(w));
  h.division = DivisionLine(w, club);
  h.cash = FormatMoneyWords(MoneyToUnits(c.dinheiro));
  h.unread = UnreadNewsLabel(UnreadNewsCount(w, club));
  h.moraleHint = TeamMoraleHint(c.moraltime);
  h.boardConfidence = c.confiancadiretoria;
  h.fansConfidence = c.confiancatorcida;
  return h;
}

void SetClubColours(World& w, int club, int32 background, int32 text) {
  w.clubs[club].corfundo = background;
  w.clubs[club].cortexto = text;
}

}  // namespace tornelio
