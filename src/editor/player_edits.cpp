/*
 * Edits squad slots of clubs and national teams by copy, change and commit. Each operation first
 * checks the slot or team against the live database. It then copies the team's record, changes the
 * copy with the slot helpers and hands it to CommitClub or CommitNationalTeam, so the database
 * record is changed only by the commit. Generic lambdas let one body serve both record kinds, and
 * small overloads (SetStarter, CountPlayer) cover where the two differ. A transfer commits the
 * receiving club before it empties the source slot.
 */
#include "editor/player_edits.h"

#include "editor/editor_texts.h"

namespace tornelio::editor {
namespace {

// Call-ups are refused once a national team lists more than this many players, so a team at 27 can
// still take one more.
constexpr int kMaxNationalPlayersBeforeCallUp = 27;

bool IsUsedSlot(const EditorDatabase& database, TeamRef team, int slot) {
  // The range check comes first, so the name arrays below are never indexed outside the slot count
  // of the team's kind; a missing team also gives false.
  if (slot < 0 || slot >= SlotCount(team.kind)) return false;
  if (team.kind == TeamKind::kClub)
    return IsValidClub(database, team.index) &&
           !IsEmptySlot(database.clubs[team.index].squad.nome[slot]);
  return HasNationalTeam(database, team.index) &&
         !IsEmptySlot(database.nationalTeams[team.index]->nome[slot]);
}

bool TeamExists(const EditorDatabase& database, TeamRef team) {
  return team.kind == TeamKind::kClub ? IsValidClub(database, team.index)
                                      : HasNationalTeam(database, team.index);
}

// Applies `change` to a copy of the team's record and commits it.
template <typename Change>
EditResult ChangeTeam(EditorDatabase& database, TeamRef team, Change change) {
  // Nothing here checks that the team exists; every caller runs IsUsedSlot or CheckRoomForPlayer
  // first, which rule out a missing club or national team before it is dereferenced.
  if (team.kind == TeamKind::kClub) {
    ClubFile club = database.clubs[team.index];
    change(club);
    return CommitClub(database, team.index, club);
  }
  NationalTeamFile national = *database.nationalTeams[team.index];
  change(national);
  return CommitNationalTeam(database, team.index, national);
}

void SetStarter(ClubFile& club, int slot, bool starter) {
  club.squad.titular[slot] = starter ? 1 : 0;
}

void SetStarter(NationalTeamFile& team, int slot, bool starter) {
  team.titular[slot] = starter ? 1 : 0;
}

// Club files keep no player count, so this overload does nothing and lets the shared lambdas call
// CountPlayer on either record.
void CountPlayer(ClubFile&, int) {}

void CountPlayer(NationalTeamFile& team, int change) {
  team.numjogadores += change;
}

// The result points into `players` and is valid only while that vector lives; it is null when the
// slot is not listed.
const SlotPlayer* FindSlot(const std::vector<SlotPlayer>& players, int slot) {
  for (const SlotPlayer& player : players)
    if (player.slot == slot) return &player;
  return nullptr;
}

}  // namespace

EditResult ToggleStarter(EditorDatabase& database, TeamRef team, int slot) {
  if (!IsUsedSlot(database, team, slot)) return Refused();
  const auto players = UsedSlots(database, team);
  // IsUsedSlot has just confirmed that the slot holds a name, and UsedSlots lists every named
  // slot, so the lookup cannot return null here.
  const bool starter = FindSlot(players, slot)->titular;
  // Only adding a starter is limited: with 11 starters a bench player is refused, while a starter
  // can always be taken off.
  if (!starter && StarterCount(database, team) >= kMaxStarters) return Refused();
  return ChangeTeam(database, team, [&](auto& record) { SetStarter(record, slot, !starter); });
}

EditResult CheckRoomForPlayer(const EditorDatabase& database, TeamRef team) {
  if (!TeamExists(database, team)) return Refused();
  if (static_cast<int>(UsedSlots(database, team).size()) >= kMaxPlayersShown)
    return Refused(kSquadFull);
  return Done();
}

EditResult AddPlayer(EditorDatabase& database, TeamRef team, const SlotPlayer& player) {
  if (EditResult room = CheckRoomForPlayer(database, team); !room.done()) return room;
  if (IsBlankText(player.nome)) return Refused(kNoPlayerName);
  return ChangeTeam(database, team, [&](auto& record) {
    const int slot = FirstEmptySlot(record);
    SlotPlayer added = player;
    added.titular = false;
    // All columns are written, so the slot takes the dialog's name, side and, for clubs,
    // nationality, and its starter mark is written as 0.
    StoreSlot(record, slot, added, {});
    CountPlayer(record, +1);
  });
}

EditResult EditPlayer(EditorDatabase& database, TeamRef team, int slot, const SlotPlayer& player) {
  if (!IsUsedSlot(database, team, slot)) return Refused();
  if (IsBlankText(player.nome)) return Refused(kNoPlayerName);
  // The starter column is left out of the write, so the slot keeps its mark while every other
  // column takes the dialog's values.
  return ChangeTeam(database, team,
                    [&](auto& record) { StoreSlot(record, slot, player, {.titular = false}); });
}

EditResult DeletePlayer(EditorDatabase& database, TeamRef team, int slot) {
  if (!IsUsedSlot(database, team, slot)) return Refused();
  return ChangeTeam(database, team, [&](auto& record) {
    // Only the name becomes the empty marker; the starter mark and the other columns stay but are
    // ignored, because UsedSlots skips empty slots.
    EmptySlot(record, slot);
    CountPlayer(record, -1);
  });
}

bool CanTransferTo(const EditorDatabase& database, int fromClub, int toClub) {
  // Fewer used slots than kClubSlots leaves the target an empty slot for FirstEmptySlot to find.
  return IsValidClub(database, toClub) && toClub != fromClub &&
         static_cast<int>(UsedSlots(database.clubs[toClub]).size()) < kClubSlots;
}

EditResult TransferPlayer(EditorDatabase& database, int fromClub, int slot, int toClub) {
  const TeamRef from{TeamKind::kClub, fromClub};
  if (!IsUsedSlot(database, from, slot) || !CanTransferTo(database, fromClub, toClub))
    return Refused();
  // The copy is taken while the temporary vector from UsedSlots still exists, and the slot is
  // known to be used.
  SlotPlayer moved = *FindSlot(UsedSlots(database.clubs[fromClub]), slot);
  moved.titular = false;
  ClubFile target = database.clubs[toClub];
  // The side column is skipped, so the player takes the target slot's side; his nationality is
  // copied and his starter mark is written as 0.
  StoreSlot(target, FirstEmptySlot(target), moved, {.lado = false});
  // The target is committed first and the source only after that succeeds, so a failed target
  // write leaves both clubs as they were.
  if (EditResult written = CommitClub(database, toClub, target); !written.done()) return written;
  ClubFile source = database.clubs[fromClub];
  EmptySlot(source, slot);
  return CommitClub(database, fromClub, source);
}

EditResult CallUpToNationalTeam(EditorDatabase& database, int club, int slot) {
  const TeamRef from{TeamKind::kClub, club};
  if (!IsUsedSlot(database, from, slot)) return Refused();
  const SlotPlayer player = *FindSlot(UsedSlots(database.clubs[club]), slot);
  // A national team is indexed by its country code, so the player's nationality selects the team
  // directly.
  const int country = player.nacionalidade;
  if (!HasNationalTeam(database, country)) return Refused();
  NationalTeamFile team = *database.nationalTeams[country];
  const int target = FirstEmptySlot(team);
  // Example: a count of 27 passes and becomes 28, while 28 is refused; a slot array with no empty
  // slot is refused whatever the count says.
  if (team.numjogadores > kMaxNationalPlayersBeforeCallUp || target < 0) return Refused();
  team.numjogadores += 1;
  // Side and starter mark are not written, so the target slot keeps them; national records have no
  // nationality column.
  StoreSlot(team, target, player, {.lado = false, .titular = false});
  return CommitNationalTeam(database, country, team);
}

}  // namespace tornelio::editor
