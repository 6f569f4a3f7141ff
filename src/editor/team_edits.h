#pragma once
// The team operations of the editor: adding, editing and deleting a club,
// adding and editing a national team, and storing a chosen crest.

#include <string>

#include "editor/editor_database.h"

namespace tornelio::editor {

// The fields of the club dialogs ("Adicionar Equipe", "Editar Equipe"),
// texts in UTF-8.
struct ClubForm {
  std::string nomecompleto;
  std::string nome;
  std::string tecnico;
  std::string estadio;
  std::string arquivo;  // typed when adding only
  int pais = 0;
  int estado = 0;
  int nivel = 0;  // editing offers levels above 25, written as 10
  int reputacao = 0;
  int32 corfundo = 0;
  int32 cortexto = 0;
  std::string escudo;  // from the crest chooser; empty = none
};

ClubForm FormOfClub(const ClubFile& club);

// Appends the club and writes its new file; `addedClub` receives its index.
// Refused in this order: kNoFullName, kNoShortName, kNoCoach, kNoStadium,
// kNoFileName, kBadFileName, kFileExists.
EditResult AddClub(EditorDatabase& database, const ClubForm& form, int* addedClub);

// Stores the dialog's fields (all but the file name) and writes the file.
EditResult EditClub(EditorDatabase& database, int club, const ClubForm& form);

// "Quer mesmo excluir o time " + short name + ". Campeonatos ...".
std::string DeleteClubQuestion(const EditorDatabase& database, int club);

// Deletes the club's own file in the team folder and drops it from the list.
EditResult DeleteClub(EditorDatabase& database, int club);

// The fields of "Adicionar Seleção" / "Editar Seleção".
struct NationalTeamForm {
  int pais = 0;  // fixed when editing
  std::string tecnico;
  int nivel = 1;
  int32 corfundo = 0;
  int32 cortexto = 0;
};

NationalTeamForm FormOfNationalTeam(const NationalTeamFile& team);

// Refused in this order: kNoNationalCoach, kNationalTeamExists.
EditResult AddNationalTeam(EditorDatabase& database, const NationalTeamForm& form);
EditResult EditNationalTeam(EditorDatabase& database, int country, const NationalTeamForm& form);

// Stores the crest name in the club header or national-team record and
// writes the file.
EditResult SetCrest(EditorDatabase& database, TeamRef team, std::string_view crestName);

}  // namespace tornelio::editor
