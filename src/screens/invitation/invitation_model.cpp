/*
 * Builds the offer list once from the invitation slots. Squad and table are reread from the world
 * on each call for the club at the selected index.
 */
#include "screens/invitation/invitation_model.h"

#include "career/job_offers.h"

namespace tornelio::screens {

InvitationModel::InvitationModel(const World& w, int coach,
                                 const std::array<int, kInvitationSlots>& clubs)
    : w_(w), coach_(coach) {
  for (int slot = 0; slot < kInvitationSlots; ++slot) {
    const int club = clubs[slot];
    // Empty slots are skipped, but each offer keeps its slot number, so Accept answers with it:
    // clubs {-1, 7, …} give a first offer of slot 1.
    if (club < 0) continue;
    offers_.push_back({slot, club, InvitationChoice(w, club)});
  }
}

std::string InvitationModel::CoachName() const {
  return w_.coaches[coach_].nome.utf8();
}

std::vector<SquadRow> InvitationModel::Squad() const {
  const int club = SelectedClub();
  if (club < 0) return {};
  return SquadGrid(w_, club, CollectSeasonTallies(w_, club));
}

std::vector<TableRow> InvitationModel::Table() const {
  const int club = SelectedClub();
  if (club < 0) return {};
  const Club& c = w_.clubs[club];
  TableModel table(w_);
  const auto& countries = table.Countries();
  // Looks for the listed country whose league has the club's country code. A division outside
  // 1..DivisionCount, or no such country, gives an empty table.
  for (int item = 0; item < static_cast<int>(countries.size()); ++item) {
    if (w_.countryLeagues[countries[item].league].countryCode != c.pais) continue;
    table.SelectCountry(item);
    if (c.divisao < 1 || c.divisao > table.DivisionCount()) return {};
    table.SelectDivision(c.divisao);
    return table.Rows();
  }
  return {};
}

}  // namespace tornelio::screens
