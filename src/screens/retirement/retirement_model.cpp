#include "screens/retirement/retirement_model.h"

#include "market/youth.h"

namespace tornelio::screens {

RetirementModel::RetirementModel(const World& w, int player, CommandRunner run)
    : w_(w), player_(player), run_(std::move(run)) {}

std::string RetirementModel::PlayerName() const {
  return w_.players[player_].nome.utf8();
}

int RetirementModel::Position() const {
  return w_.players[player_].posicao;
}

int RetirementModel::Retire(std::string_view name, int position) const {
  if (!CanRetire(name)) return -1;
  const int kept = position == Position() ? kKeepPosition : position;
  const CommandResult result = run_(cmd::Retire{player_, std::string(name), kept});
  if (!result.ok) return -1;
  // The youth player starts afresh: neither listed for sale nor offered for
  // loan as the retiring player may have been.
  const tornelio::Player& youth = w_.players[result.index];
  if (youth.avenda != 0) run_(cmd::RemoveFromSale{result.index});
  if (youth.emprestimo == 1) run_(cmd::WithdrawLoanOffer{result.index});
  return result.index;
}

}  // namespace tornelio::screens
