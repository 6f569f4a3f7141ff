/*
 * Converts generated clubs and national teams into the game's team-file records. Each converter
 * starts from a freshly made record, copies names through assignUtf8, colours through WindowsValue
 * and player fields into parallel per-slot arrays, and sets the validity field last because it is
 * derived from the filled record.
 */
#include "team_records.h"

#include "world/countries.h"

namespace tornelio::gendb {
namespace {

// The national team of México plays with North and Central America.
constexpr int kMexicoTeamContinent = 4;

}  // namespace

ClubFile ToClubFile(const GenClub& club) {
  ClubFile file = NewClubFile();
  ClubHeader& header = file.header;
  header.pais = static_cast<byte>(club.country);
  header.nivel = static_cast<byte>(club.level);
  header.nome.assignUtf8(club.shortName);
  header.nomecompleto.assignUtf8(club.fullName);
  header.estadio.assignUtf8(club.stadium);
  header.arquivo.assignUtf8(club.fileBase);
  // The crest name is the same file base that WritePictures uses for the crest path.
  header.escudo.assignUtf8(club.fileBase);
  header.tecnico.assignUtf8(club.coach);
  header.corfundo = club.look.primary.WindowsValue();
  header.cortexto = club.look.secondary.WindowsValue();
  header.estado = club.state;
  header.reputacao = club.reputation;

  ClubSquad& squad = file.squad;
  // Players past kClubSlots are dropped; slots past the last player keep what NewClubFile put
  // there.
  for (std::size_t s = 0; s < club.players.size() && s < kClubSlots; ++s) {
    const GenPlayer& player = club.players[s];
    squad.nome[s].assignUtf8(player.name);
    squad.estrela[s] = player.star ? 1 : 0;
    squad.nacionalidade[s] = static_cast<byte>(player.nationality);
    squad.idade[s] = static_cast<byte>(player.age);
    squad.posicao[s] = static_cast<byte>(player.position);
    squad.titular[s] = player.starter ? 1 : 0;
    squad.caracteristica1[s] = static_cast<byte>(player.characteristic1);
    squad.caracteristica2[s] = static_cast<byte>(player.characteristic2);
    squad.lado[s] = static_cast<byte>(player.side);
  }
  // Set after the loop, since ClubSquadValidity reads the squad just filled.
  header.valido = ClubSquadValidity(squad);
  return file;
}

NationalTeamFile ToNationalTeamFile(const GenNationalTeam& team) {
  NationalTeamFile file = NewNationalTeamFile();
  file.pais = team.country;
  // Every other country takes its continent from ContinentOf.
  file.continente = team.country == kMexico ? kMexicoTeamContinent : ContinentOf(team.country);
  file.escudo.assignUtf8(team.imageName);
  file.tecnico.assignUtf8(team.coach);
  file.nivel = team.level;
  file.cortexto = team.look.secondary.WindowsValue();
  file.corfundo = team.look.primary.WindowsValue();
  file.reputacao = static_cast<byte>(team.reputation);

  int count = 0;
  for (const GenPlayer& player : team.players) {
    // Players past kNationalTeamSlots are left out, and numjogadores records how many were copied.
    if (count == kNationalTeamSlots) break;
    file.nome[count].assignUtf8(player.name);
    file.idade[count] = player.age;
    file.posicao[count] = player.position;
    file.titular[count] = player.starter ? 1 : 0;
    file.caracteristica1[count] = player.characteristic1;
    file.caracteristica2[count] = player.characteristic2;
    file.estrela[count] = player.star ? 1 : 0;
    file.lado[count] = static_cast<byte>(player.side);
    ++count;
  }
  file.numjogadores = count;
  // Computed last, once every field including numjogadores is set.
  file.valido = NationalTeamValidity(file);
  return file;
}

}  // namespace tornelio::gendb
