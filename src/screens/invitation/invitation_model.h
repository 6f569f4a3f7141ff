#pragma once
// The job invitation ("Convite para ser técnico") without its widgets: the
// offers of up to four clubs, the squad of the chosen one and its table.
#include <array>
#include <string>
#include <vector>

#include "screens/main_screen/squad_grid.h"
#include "screens/tables/table_model.h"
#include "world/records/career.h"

namespace tornelio::screens {

struct InvitationOffer {
  int slot = 0;  // 0..3, the answer when taken
  int club = -1;
  std::string text;  // "Clube (Brasil) - 1ª divisão"
};

class InvitationModel {
 public:
  InvitationModel(const World& w, int coach, const std::array<int, kInvitationSlots>& clubs);

  std::string CoachName() const;
  const std::vector<InvitationOffer>& Offers() const { return offers_; }
  // The first offer starts chosen.
  int Selected() const { return selected_; }
  void Select(int offer) { selected_ = offer; }

  // "Plantel do time:": the chosen club's players grouped by position.
  std::vector<SquadRow> Squad() const;
  // "Classificação": the table of the chosen club's division; empty for a
  // club without a division.
  std::vector<TableRow> Table() const;

  // "Assumir time": the chosen offer's slot.
  int Accept() const { return offers_.empty() ? -1 : offers_[selected_].slot; }
  // "Rejeitar todos".
  static int RejectAll() { return -1; }

 private:
  int SelectedClub() const { return offers_.empty() ? -1 : offers_[selected_].club; }

  const World& w_;
  int coach_;
  std::vector<InvitationOffer> offers_;
  int selected_ = 0;
};

}  // namespace tornelio::screens
