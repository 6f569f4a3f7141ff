/*
 * Turns the columns of club files and national-team files into Player, Club and NationalTeam
 * records. Each player starts from the common fields of NewSquadPlayer and then takes its slot's
 * columns. Club characteristics are cleaned by ClubCharacteristic, which may draw from the Rng,
 * and side and starter columns are reduced to 0 or 1. The role is derived last by DefaultRole from
 * the filled player.
 */
#include "files/team_mapping.h"

#include "world/countries.h"
#include "world/player_rules.h"
#include "world/player_tables.h"

namespace tornelio {
namespace {

constexpr int kHighestCharacteristic = kCharacteristicCount - 1;
constexpr int kFirstOutfieldCharacteristic = 4;
// A missing outfield characteristic is drawn from 4..11 only: speed and
// stamina are never handed out at random.
constexpr int kRandomOutfieldCharacteristics = 8;

// The fields every squad player starts with, whatever file he comes from;
// cards and suspensions of every competition start at zero.
Player NewSquadPlayer(const SlotName& name, int clubIndex) {
  // Value-initialised, so every field not assigned here or by the callers is zero.
  Player player{};
  player.nome.assign(name.view());
  player.clube = clubIndex;
  player.energia = kFullEnergy;
  player.moral = kContentMorale;
  return player;
}

int32 ClubCharacteristic(byte column, int position, Rng& rng) {
  // Codes above the highest count as missing. Example: column 20 for a defender becomes 0 and then
  // 4 + Random(8); for a goalkeeper it stays 0.
  const int code = column > kHighestCharacteristic ? 0 : column;
  if (code == 0 && position > kGoleiro) {
    return kFirstOutfieldCharacteristic + rng.Random(kRandomOutfieldCharacteristics);
  }
  return code;
}

// Only the byte 1 gives side 1; any other byte, 2 included, gives 0.
int32 Side(byte column) {
  return column == 1 ? 1 : 0;
}
// Any nonzero titular column makes the player a starter.
int32 Starter(int32 column) {
  return column != 0 ? 1 : 0;
}

}  // namespace

Player PlayerFromClubSlot(const ClubFile& file, int slot, int clubIndex, Rng& rng) {
  const ClubSquad& squad = file.squad;
  Player player = NewSquadPlayer(squad.nome[slot], clubIndex);
  player.estrela = squad.estrela[slot];
  player.nacionalidade = squad.nacionalidade[slot];
  player.idade = squad.idade[slot];
  player.posicao = squad.posicao[slot];
  player.escalacao = Starter(squad.titular[slot]);
  // The two characteristics are drawn in this order, each taking one draw from rng only when it
  // needs one.
  player.caracteristica1 = ClubCharacteristic(squad.caracteristica1[slot], player.posicao, rng);
  player.caracteristica2 = ClubCharacteristic(squad.caracteristica2[slot], player.posicao, rng);
  player.lado = Side(squad.lado[slot]);
  player.reserva48 = squad.extra[slot];
  // Runs after position and characteristics are set, since it takes the filled player.
  player.funcaojog = DefaultRole(player);
  return player;
}

Player PlayerFromNationalSlot(const NationalTeamFile& file, int slot, int clubIndex, Date today) {
  Player player = NewSquadPlayer(file.nome[slot], clubIndex);
  // Any nonzero star byte becomes 1, while the club file's star column is copied as it stands.
  player.estrela = file.estrela[slot] != 0 ? 1 : 0;
  // Every player of a national team takes the file's country as his nationality.
  player.nacionalidade = file.pais;
  player.idade = file.idade[slot];
  player.posicao = file.posicao[slot];
  player.escalacao = Starter(file.titular[slot]);
  // Copied without the range check or the random fill that club files get.
  player.caracteristica1 = file.caracteristica1[slot];
  player.caracteristica2 = file.caracteristica2[slot];
  player.lado = Side(file.lado[slot]);
  player.voltacontusao = today;
  player.funcaojog = DefaultRole(player);
  return player;
}

void ApplyClubHeader(Club& club, const ClubHeader& header, bool customChampionship) {
  club.nome.assign(header.nome.view());
  club.escudo.assign(header.escudo.view());
  club.estadio.assign(header.estadio.view());
  club.nivel = header.nivel;
  club.pais = customChampionship ? kCustomChampionship : header.pais;
  // Only the low byte of the header's state is kept: 0x0203 gives 3.
  club.estado = header.estado & 0xFF;
  club.reputacao = header.reputacao;
  club.corfundo = header.corfundo;
  club.cortexto = header.cortexto;
}

void ApplyNationalTeamFile(Club& club, const NationalTeamFile& file, std::string_view countryName) {
  club.nome.assignUtf8(countryName);
  club.escudo.assign(file.escudo.view());
  club.nivel = file.nivel;
  club.pais = file.pais;
  club.corfundo = file.corfundo;
  club.cortexto = file.cortexto;
  club.reputacao = file.reputacao;
  // -1 leaves the club without a coach record; the coach's name goes to the NationalTeam record
  // instead.
  club.tecnico = -1;
}

NationalTeam NationalTeamFromFile(const NationalTeamFile& file, int continent, int clubIndex) {
  NationalTeam team{};
  team.pais = file.pais;
  // The continent comes from the caller, not from file.continente.
  team.continente = continent;
  team.tecnico.assign(file.tecnico.view());
  team.nivel = file.nivel;
  team.clube = clubIndex;
  return team;
}

}  // namespace tornelio
