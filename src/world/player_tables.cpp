/*
 * Defines the UTF-8 name tables that the header declares, along with three checks that read coded
 * player fields against them. IsRoleOf and PositionLetter check bounds before they index a table,
 * so they return false or '?' for indices outside the tables.
 */
#include "world/player_tables.h"

namespace tornelio {

const std::array<std::string_view, kPositionCount> kPositionNames = {
    "Goleiro", "Lateral", "Zagueiro", "Meio Campo", "Atacante"};

const std::array<std::string_view, kCharacteristicCount> kCharacteristicNames = {
    "Colocação", "Def. penalti", "Reflexo",     "Saída gol", "Armação",
    "Cabeceio",  "Cruzamento",   "Desarme",     "Drible",    "Finalização",
    "Marcação",  "Passe",        "Resistência", "Velocidade"};

const std::array<std::string_view, kCharacteristicCount> kCharacteristicCodes = {
    "Col", "Def", "Ref", "Sai", "Arm", "Cab", "Cru",
    "Des", "Dri", "Fin", "Mar", "Pas", "Res", "Vel"};

// IsRoleOf treats "n/a" and the empty fifth column as roles the position lacks. A goalkeeper
// therefore has roles 0..3, and every other position has roles 0..2.
const std::array<std::array<std::string_view, 5>, kPositionCount> kRoleNames = {{
    {"Normal", "Normal", "Normal", "Normal", ""},
    {"Defensivo", "Ofensivo", "Ala", "n/a", ""},
    {"Normal", "Líbero", "Normal", "n/a", ""},
    {"Volante", "Ofensivo", "Ala", "n/a", ""},
    {"Recuado", "Pelo meio", "Pela ponta", "n/a", ""},
}};

bool IsRoleOf(int position, int role) {
  if (position < 0 || position >= kPositionCount || role < 0 || role >= 5) return false;
  const std::string_view name = kRoleNames[position][role];
  return !name.empty() && name != "n/a";
}

char PositionLetter(int position) {
  // Takes the first byte of the position's name; any index outside 0..4 gives '?'.
  return position >= 0 && position < kPositionCount ? kPositionNames[position][0] : '?';
}

bool CharacteristicFitsPosition(int characteristic, int position) {
  // Any position other than kGoleiro gets the outfield range 4..13. For example, Reflexo (2) fits
  // only position 0, and Drible (8) fits every other position.
  if (position == kGoleiro) return characteristic >= 0 && characteristic <= 3;
  return characteristic >= 4 && characteristic < kCharacteristicCount;
}

}  // namespace tornelio
