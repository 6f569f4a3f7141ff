#pragma once
// The player operations of the editor: starter marks, adding, editing and
// deleting a player, moving one to another club and calling a club player
// up to his country's national team. Each one writes the changed files and
// keeps the editor's copy as it was when a write fails.

#include "editor/squad_slots.h"

namespace tornelio::editor {

inline constexpr int kMaxStarters = 11;
inline constexpr int kMaxPlayersShown = 25;  // the player dialog adds up to this many

// Turns a starter into a non-starter, or a non-starter into a starter while
// the team has at most 10 starters (silently refused otherwise).
EditResult ToggleStarter(EditorDatabase& database, TeamRef team, int slot);

// Whether the player dialog may add one more: refused with kSquadFull when
// 25 players are shown.
EditResult CheckRoomForPlayer(const EditorDatabase& database, TeamRef team);

// The dialog's fields go into the first empty slot (not a starter); a
// national team's player count rises by one. Refused in this order:
// kSquadFull, kNoPlayerName.
EditResult AddPlayer(EditorDatabase& database, TeamRef team, const SlotPlayer& player);

// Stores the dialog's fields into the player's slot; the starter mark stays.
EditResult EditPlayer(EditorDatabase& database, TeamRef team, int slot, const SlotPlayer& player);

// Empties the slot; a national team's player count falls by one.
EditResult DeletePlayer(EditorDatabase& database, TeamRef team, int slot);

// Another club with fewer than 25 players.
bool CanTransferTo(const EditorDatabase& database, int fromClub, int toClub);

// Moves a club player into the first empty slot of another club: name,
// star, nationality, age, position and characteristics; not a starter there;
// the target slot keeps its side and extra column.
EditResult TransferPlayer(EditorDatabase& database, int fromClub, int slot, int toClub);

// Copies a club player into the national team of his nationality when it
// exists and has at most 27 players: name, position, characteristics, age
// and star; the slot keeps its side and starter mark.
EditResult CallUpToNationalTeam(EditorDatabase& database, int club, int slot);

}  // namespace tornelio::editor
