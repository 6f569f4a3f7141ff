/*
 * Backs the shirt-number screen: the choices come from ShirtNumberChoices for the player's club,
 * and Choose sends a ShirtNumber command and reports only whether it succeeded.
 */
#include "screens/shirt_number/shirt_number_model.h"

#include "market/youth.h"
#include "world/player_tables.h"

namespace tornelio::screens {

ShirtNumberModel::ShirtNumberModel(const World& w, int player, CommandRunner run)
    : w_(w), player_(player), run_(std::move(run)) {}

std::string ShirtNumberModel::Title() const {
  const Player& p = w_.players[player_];
  return p.nome.utf8() + " - " + PositionLetter(p.posicao);
}

std::vector<std::string> ShirtNumberModel::Choices() const {
  return ShirtNumberChoices(w_, w_.players[player_].clube);
}

int ShirtNumberModel::Current() const {
  const int number = w_.players[player_].numero;
  // A number outside 0..kMaxShirtNumber opens on entry 0, "Sem número".
  return number >= 0 && number <= kMaxShirtNumber ? number : 0;
}

bool ShirtNumberModel::Choose(int number) const {
  return run_(cmd::ShirtNumber{player_, number}).ok;
}

}  // namespace tornelio::screens
