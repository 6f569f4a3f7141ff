/*
 * Fills a Shirt from a player's record. The characteristics text joins two abbreviations taken
 * from kCharacteristicCodes.
 */
#include "screens/common/shirt.h"

#include "matchday/lineup_screen.h"
#include "world/player_tables.h"

namespace tornelio::screens {

std::string CharacteristicsText(const Player& p) {
  auto code = [](int c) {
    // A characteristic outside 0..kCharacteristicCount-1 gives an empty abbreviation, so the text
    // may read "Arm/" or just "/".
    return c >= 0 && c < kCharacteristicCount ? std::string(kCharacteristicCodes[c]) : "";
  };
  return code(p.caracteristica1) + "/" + code(p.caracteristica2);
}

Shirt MakeShirt(const World& w, int player, int code) {
  Shirt s;
  s.code = code;
  // Player 0 or less returns a shirt with only the code set.
  if (player <= 0) return s;
  s.player = player;
  const Player& p = w.players[player];
  s.name = p.nome.utf8();
  s.number = p.numero;
  s.energy = std::to_string(p.energia) + "%";
  // Code 0 is the bench, where no out-of-position hint is asked for.
  if (code > 0) s.improvised = OutOfPositionHint(w, player, code);
  s.tooltip = "Energia:" + std::to_string(p.energia) + "% Força:" + std::to_string(p.forca) + " " +
              CharacteristicsText(p);
  return s;
}

}  // namespace tornelio::screens
