/*
 * Formats players into the rows of the penalty screens' lists, in the order given, and wraps them
 * with the texts of the injury-replacement request.
 */
#include "screens/penalties/taker_rows.h"

#include "world/player_tables.h"

namespace tornelio::screens {

TakerRow TakerRowOf(const World& w, int player) {
  const Player& p = w.players[player];
  TakerRow row;
  row.player = player;
  // The same position number gives both the one-letter code and the full name.
  row.position = std::string(1, PositionLetter(p.posicao));
  row.positionName = std::string(kPositionNames[p.posicao]);
  row.name = p.nome.utf8();
  row.forca = p.forca;
  row.energia = std::to_string(p.energia) + "%";
  row.characteristics = std::string(kCharacteristicCodes[p.caracteristica1]) + "/" +
                        std::string(kCharacteristicCodes[p.caracteristica2]);
  // Any nonzero estrela counts as a star.
  row.star = p.estrela != 0;
  return row;
}

std::vector<TakerRow> TakerRows(const World& w, std::span<const int> players) {
  std::vector<TakerRow> rows;
  // Each player yields exactly one row, so the storage is reserved up front.
  rows.reserve(players.size());
  for (int p : players)
    rows.push_back(TakerRowOf(w, p));
  return rows;
}

ReplacementView BuildReplacementView(const World& w, const InjuryReplacementRequest& request) {
  ReplacementView view;
  view.title = request.title;
  view.prompt = request.prompt;
  view.rows = TakerRows(w, request.candidates);
  // With no candidate there is nothing to substitute, so the only button closes the screen.
  view.button = view.rows.empty() ? "Fechar" : "Substituir";
  return view;
}

}  // namespace tornelio::screens
