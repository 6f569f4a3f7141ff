/*
 * Turns a club's record into the text beside its crest. The standing comes from its division and
 * league position, while the cash is read from the buyer club, not the viewed one.
 */
#include "screens/club_view/club_info.h"

#include "screens/club_view/club_list.h"
#include "world/club_tables.h"
#include "world/event_codes.h"
#include "world/money.h"
#include "world/money_format.h"

namespace tornelio::screens {

std::string StandingText(const World& w, int club) {
  const Club& c = w.clubs[club];
  // Clubs from index numclubesliga on belong to no league country and get no standing.
  if (club >= w.gs.numclubesliga) return {};
  if (c.divisao <= 0) return kRegionalGroup;
  const std::string division = std::to_string(c.divisao) + "ª divisão";
  const int position = c.compPosition[kEvLeague];
  if (position < 1) return division;
  return division + " - " + std::to_string(position) + "º colocado";
}

ClubInfo ClubInfoOf(const World& w, int club, int buyer) {
  const Club& c = w.clubs[club];
  ClubInfo info;
  info.name = c.nome.utf8();
  // A coach index outside the coach list counts as no coach and shows the interim label.
  const bool coached = c.tecnico >= 0 && c.tecnico < static_cast<int>(w.coaches.size());
  info.coach = coached ? c.tecnico : -1;
  info.coachName = coached ? w.coaches[c.tecnico].nome.utf8() : kInterimCoach;
  info.reputation = std::string(ReputationName(c.reputacao));
  info.standing = StandingText(w, club);
  info.boardConfidence = c.confiancadiretoria;
  info.fansConfidence = c.confiancatorcida;
  info.buyerCash = FormatMoneyWords(MoneyToUnits(w.clubs[buyer].dinheiro));
  return info;
}

}  // namespace tornelio::screens
