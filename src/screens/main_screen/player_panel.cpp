/*
 * Fills the panel beside the grid for one player: a title with the shirt number, the position
 * letter, the labelled figure lines, one bold status line and the nationality. The current phase,
 * clamped to a competition code, selects which yellow-card and suspension counters are read.
 * Season games and goals come from the tallies collected for the turn.
 */
#include "screens/main_screen/player_panel.h"

#include <algorithm>

#include "world/money_format.h"
#include "world/player_rules.h"
#include "world/player_tables.h"

namespace tornelio::screens {
namespace {

std::string Dollars(Money m) {
  return "$" + FormatMoneyGrouped(MoneyToUnits(m));
}

PanelLine ContractLine(const World& w, const Player& p) {
  // A newly arrived player gets this text with an empty label, ahead of any contract or loan text.
  if (p.recemchegado) return {"", "Jogador só disponível no próximo jogo"};
  if (p.emprestimo == kBorrowed)
    return {"Contrato:", "Emprestado até " + FormatDate(p.fimcontrato)};
  // A contract ending today still counts as running, because the test uses >=.
  if (p.fimcontrato >= Today(w)) return {"Contrato:", "Contrato até " + FormatDate(p.fimcontrato)};
  return {"Contrato:", "Jogador com contrato expirado"};
}

std::string StatusLine(const World& w, const Player& p, int code) {
  // Only one status is shown, in this priority: the card limit, then a suspension, then an injury
  // whose return date is after today.
  if (p.amarelos[code] >= kCardLimit) return "Suspenso por 1 jogo: 3 cartões amarelos";
  if (p.suspensao[code] >= 1)
    return "Suspenso por " + std::to_string(p.suspensao[code]) + " jogo(s)";
  if (p.voltacontusao > Today(w)) return "Contundido até " + FormatDate(p.voltacontusao);
  return {};
}

}  // namespace

PlayerPanel PlayerPanelOf(const World& w, int player, const SeasonTallies& tallies) {
  const Player& p = w.players[player];
  // Clamping keeps the counter index inside 0..kCompetitionCodes - 1 whatever the phase.
  const int code = std::clamp(w.gs.phase, 0, kCompetitionCodes - 1);
  PlayerPanel panel;
  // A number below 1 drops the prefix, so the title is "Nome" instead of "10 - Nome".
  panel.title = (p.numero >= 1 ? std::to_string(p.numero) + " - " : std::string()) + p.nome.utf8();
  panel.position = std::string(1, PositionLetter(p.posicao));
  panel.lines = {
      {"Força:", std::to_string(p.forca)},
      {"Idade:", std::to_string(p.idade)},
      {"Valor Passe:", Dollars(p.passe)},
      {"Salário", Dollars(p.salario)},
      {"Jogos:", std::to_string(tallies.GamesOf(player))},
      {"Gols:", std::to_string(tallies.GoalsOf(player))},
      {"C.A.:", std::to_string(p.amarelos[code])},
      {"Características:", CharacteristicText(p)},
      ContractLine(w, p),
  };
  panel.status = StatusLine(w, p, code);
  panel.country = p.nacionalidade;
  return panel;
}

}  // namespace tornelio::screens
