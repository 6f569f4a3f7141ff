/*
 * Converts between the column arrays of club and national-team files and a flat SlotPlayer value.
 * The edit operations can then read a squad as a list of used slots and write a single slot back.
 * A slot counts as used while its name is not the empty marker, and emptying a slot rewrites only
 * that name. SlotColumns chooses which of four columns a write may overwrite; position,
 * characteristics, age and star are written every time.
 */
#include "editor/squad_slots.h"

#include <algorithm>

namespace tornelio::editor {
namespace {

// Works on any record with a `nome` array: a club passes its squad and a national team passes
// itself. It returns the index of the first empty name, or -1 when there is none.
template <typename Team>
int FirstEmpty(const Team& team) {
  const auto& names = team.nome;
  const auto found = std::find_if(std::begin(names), std::end(names),
                                  [](const SlotName& name) { return IsEmptySlot(name); });
  return found == std::end(names) ? -1 : static_cast<int>(found - std::begin(names));
}

}  // namespace

int SlotCount(TeamKind kind) {
  return kind == TeamKind::kClub ? kClubSlots : kNationalTeamSlots;
}

std::vector<SlotPlayer> UsedSlots(const ClubFile& club) {
  std::vector<SlotPlayer> players;
  const ClubSquad& squad = club.squad;
  for (int s = 0; s < kClubSlots; ++s) {
    if (IsEmptySlot(squad.nome[s])) continue;
    // The braces follow SlotPlayer's member order, and byte flags become bools by comparison with
    // 0.
    players.push_back({s, squad.nome[s].utf8(), squad.posicao[s], squad.lado[s],
                       squad.nacionalidade[s], squad.caracteristica1[s], squad.caracteristica2[s],
                       squad.idade[s], squad.estrela[s] != 0, squad.titular[s] != 0});
  }
  return players;
}

std::vector<SlotPlayer> UsedSlots(const NationalTeamFile& team) {
  std::vector<SlotPlayer> players;
  for (int s = 0; s < kNationalTeamSlots; ++s) {
    if (IsEmptySlot(team.nome[s])) continue;
    // National files store no nationality per player, so every player gets the team's country.
    players.push_back({s, team.nome[s].utf8(), team.posicao[s], team.lado[s], team.pais,
                       team.caracteristica1[s], team.caracteristica2[s], team.idade[s],
                       team.estrela[s] != 0, team.titular[s] != 0});
  }
  return players;
}

std::vector<SlotPlayer> UsedSlots(const EditorDatabase& database, TeamRef team) {
  // A missing club or national team yields an empty list, so StarterCount gives 0 for it.
  if (team.kind == TeamKind::kClub)
    return IsValidClub(database, team.index) ? UsedSlots(database.clubs[team.index])
                                             : std::vector<SlotPlayer>{};
  return HasNationalTeam(database, team.index) ? UsedSlots(*database.nationalTeams[team.index])
                                               : std::vector<SlotPlayer>{};
}

// Counts starter marks on used slots only, so an emptied slot whose mark is still set is not
// counted.
int StarterCount(const EditorDatabase& database, TeamRef team) {
  const auto players = UsedSlots(database, team);
  return static_cast<int>(
      std::count_if(players.begin(), players.end(), [](const SlotPlayer& p) { return p.titular; }));
}

int FirstEmptySlot(const ClubFile& club) {
  return FirstEmpty(club.squad);
}

int FirstEmptySlot(const NationalTeamFile& team) {
  return FirstEmpty(team);
}

void StoreSlot(ClubFile& club, int slot, const SlotPlayer& player, SlotColumns columns) {
  ClubSquad& squad = club.squad;
  // Only these four columns depend on SlotColumns; the columns below are written on every call.
  if (columns.nome) squad.nome[slot].assignUtf8(player.nome);
  if (columns.lado) squad.lado[slot] = static_cast<byte>(player.lado);
  if (columns.nacionalidade) squad.nacionalidade[slot] = static_cast<byte>(player.nacionalidade);
  if (columns.titular) squad.titular[slot] = player.titular ? 1 : 0;
  squad.posicao[slot] = static_cast<byte>(player.posicao);
  squad.caracteristica1[slot] = static_cast<byte>(player.caracteristica1);
  squad.caracteristica2[slot] = static_cast<byte>(player.caracteristica2);
  squad.idade[slot] = static_cast<byte>(player.idade);
  squad.estrela[slot] = player.estrela ? 1 : 0;
}

void StoreSlot(NationalTeamFile& team, int slot, const SlotPlayer& player, SlotColumns columns) {
  if (columns.nome) team.nome[slot].assignUtf8(player.nome);
  if (columns.lado) team.lado[slot] = static_cast<byte>(player.lado);
  if (columns.titular) team.titular[slot] = player.titular ? 1 : 0;
  // The values are assigned without the byte casts used in the club overload.
  team.posicao[slot] = player.posicao;
  team.caracteristica1[slot] = player.caracteristica1;
  team.caracteristica2[slot] = player.caracteristica2;
  team.idade[slot] = player.idade;
  team.estrela[slot] = player.estrela ? 1 : 0;
}

void EmptySlot(ClubFile& club, int slot) {
  // Only the name changes; the other columns keep their values until StoreSlot overwrites them.
  club.squad.nome[slot].assign(kEmptySlotName);
}

void EmptySlot(NationalTeamFile& team, int slot) {
  team.nome[slot].assign(kEmptySlotName);
}

}  // namespace tornelio::editor
