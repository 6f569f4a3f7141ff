#pragma once
// The retirement screen "Aposentadoria do jogador": a player of 32 or more
// retires and a youth player, named and placed by the coach, takes his place.

#include <array>
#include <string>
#include <string_view>

#include "screens/common/command_runner.h"
#include "world/world.h"

namespace tornelio::screens {

inline constexpr std::string_view kRetirementTitle = "Aposentadoria do jogador";
inline constexpr std::array<std::string_view, 3> kRetirementTexts = {
    "Ao aposentar um jogador você ganha a oportunidade de promover um novo jogador dos juniores "
    "do seu time para substituir o jogador aposentado.",
    "Este novo jogador promovido terá entre 17 e 20 anos e sua força será conhecida após a "
    "promoção.",
    "Escolha um nome e a posição do o novo jogador dos juniores ou se quiser poderá deixar o "
    "mesmo nome do jogador que vai se aposentar."};
inline constexpr std::string_view kYouthNameLabel = "Nome do jogador a ser promovido:";
inline constexpr std::string_view kYouthPositionLabel = "Posição:";
inline constexpr int kYouthNameLength = 30;
// The "Posição:" list, by position code.
inline constexpr std::array<std::string_view, 5> kYouthPositions = {
    "Goleiro", "Lateral", "Zagueiro", "Meio-Campo", "Atacante"};

class RetirementModel {
 public:
  RetirementModel(const World& w, int player, CommandRunner run);

  std::string PlayerName() const;
  int Position() const;
  static bool CanRetire(std::string_view name) { return !name.empty(); }

  // "Aposentar": the youth player keeps the retiring player's position and
  // characteristics when `position` is his own, but not his place on the
  // sale list or among the players offered for loan. Returns the youth
  // player, or -1 when nothing happened.
  int Retire(std::string_view name, int position) const;

 private:
  const World& w_;
  int player_;
  CommandRunner run_;
};

}  // namespace tornelio::screens
