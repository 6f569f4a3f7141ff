#pragma once
// One squad slot of a club or national-team file read and written as plain
// values, so the player operations treat both formats alike. Slots are
// 0-based here (the files' slots 1..25 and 1..28).

#include <string>
#include <vector>

#include "editor/editor_database.h"

namespace tornelio::editor {

struct SlotPlayer {
  int slot = -1;
  std::string nome;  // UTF-8
  int posicao = 0;
  int lado = 0;  // 0 "Direito", 1 "Esquerdo"
  int nacionalidade = 0;
  int caracteristica1 = 0;
  int caracteristica2 = 0;
  int idade = 0;
  bool estrela = false;
  bool titular = false;
};

int SlotCount(TeamKind kind);  // 25 or 28

// The used slots in slot order; a national team's players have its country.
std::vector<SlotPlayer> UsedSlots(const ClubFile& club);
std::vector<SlotPlayer> UsedSlots(const NationalTeamFile& team);
std::vector<SlotPlayer> UsedSlots(const EditorDatabase& database, TeamRef team);

int StarterCount(const EditorDatabase& database, TeamRef team);

// The first empty slot, -1 when none.
int FirstEmptySlot(const ClubFile& club);
int FirstEmptySlot(const NationalTeamFile& team);

// What each operation copies into a slot.
struct SlotColumns {
  bool nome = true;
  bool lado = true;
  bool nacionalidade = true;
  bool titular = true;
};
void StoreSlot(ClubFile& club, int slot, const SlotPlayer& player, SlotColumns columns);
void StoreSlot(NationalTeamFile& team, int slot, const SlotPlayer& player, SlotColumns columns);

void EmptySlot(ClubFile& club, int slot);
void EmptySlot(NationalTeamFile& team, int slot);

}  // namespace tornelio::editor
