#pragma once
// The management screen of a human-coached national team on a tournament
// day, without its widgets: the tournament, the team and its coach, the next
// game and the squad.
#include <string>
#include <vector>

#include "screens/main_screen/squad_grid.h"

namespace tornelio::screens {

class NtScreenModel {
 public:
  NtScreenModel(const World& w, int team);

  int Team() const { return team_; }
  // "Copa do Mundo", "Copa América", "Eurocopa".
  std::string Title() const;
  std::string TeamName() const;
  // "Técnico: " and the coach's name.
  std::string CoachText() const;
  // "Próximo jogo: " and the opponent with the stage ("Grupo A - 2ª rodada",
  // "Quartas de Final", "Decisão 3º lugar" …); empty without a game today.
  std::string NextGameText() const;
  std::vector<SquadRow> Squad() const;

 private:
  const World& w_;
  int team_;
  int code_;
};

}  // namespace tornelio::screens
