/*
 * Builds the invitation list from the candidate club numbers, in their given order, with each
 * club's country, name and level text; the title comes from the season's tournament.
 */
#include "screens/national_team/nt_invitation_model.h"

#include "competitions/nt_texts.h"
#include "world/calendar.h"

namespace tornelio::screens {

NtInvitationModel::NtInvitationModel(const World& w, const std::vector<int>& candidates)
    : title_(competitions::NtInvitationTitle(TournamentOfSeason(w.gs))) {
  for (int team : candidates) {
    const Club& c = w.clubs[team];
    candidates_.push_back({team, c.pais, c.nome.utf8(), "Nível " + std::to_string(c.nivel)});
  }
}

}  // namespace tornelio::screens
