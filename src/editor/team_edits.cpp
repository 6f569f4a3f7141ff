/*
 * Validates the club and national-team dialogs, writes their fields into copies of the file
 * records and commits those copies through the database layer. A new club's form is checked field
 * by field, and its file name is checked against the team folder before the club is appended. A
 * national team is indexed by its country code, which must be free when one is added. Deleting a
 * club removes its file first and drops the club from the list only on success, which shifts the
 * index of every later club.
 */
#include "editor/team_edits.h"

#include <utility>

#include "editor/editor_texts.h"

namespace tornelio::editor {
namespace {

// Returns the first failing message, or an empty view when the form is acceptable; AddClub treats
// the empty view as success.
std::string_view ClubFormRefusal(const EditorDatabase& database, const ClubForm& form) {
  // The array fixes the order of the text checks: full name, short name, coach, stadium.
  const std::pair<bool, std::string_view> checks[] = {
      {IsBlankText(form.nomecompleto), kNoFullName},
      {IsBlankText(form.nome), kNoShortName},
      {IsBlankText(form.tecnico), kNoCoach},
      {IsBlankText(form.estadio), kNoStadium},
  };
  for (const auto& [failed, message] : checks)
    if (failed) return message;
  if (IsBlankText(form.arquivo)) return kNoFileName;
  // The name must come back unchanged when the folder is read again, which
  // removes every ".t11" from a file name.
  if (!IsPlainFileName(form.arquivo) || ArquivoOfFile(form.arquivo + ".t11") != form.arquivo)
    return kBadFileName;
  // A record with only the file name set is enough for ClubFilePath to build the path the new club
  // would get.
  ClubFile probe;
  probe.header.arquivo.assignUtf8(form.arquivo);
  // With an error code passed in, a filesystem failure does not throw; exists then reports false
  // and the name passes this check.
  std::error_code ignored;
  if (std::filesystem::exists(ClubFilePath(database.dataRoot, probe), ignored)) return kFileExists;
  return {};
}

// Copies every form field except the file name, so editing never moves a club to another file.
void StoreClubForm(ClubHeader& header, const ClubForm& form) {
  header.nomecompleto.assignUtf8(form.nomecompleto);
  header.nome.assignUtf8(form.nome);
  header.tecnico.assignUtf8(form.tecnico);
  header.estadio.assignUtf8(form.estadio);
  header.pais = static_cast<byte>(form.pais);
  header.estado = form.estado;
  header.nivel = static_cast<byte>(form.nivel);
  header.reputacao = form.reputacao;
  header.corfundo = form.corfundo;
  header.cortexto = form.cortexto;
  header.escudo.assignUtf8(form.escudo);
}

// Country and crest are not form fields here, so the record keeps them.
void StoreNationalForm(NationalTeamFile& team, const NationalTeamForm& form) {
  team.tecnico.assignUtf8(form.tecnico);
  team.nivel = form.nivel;
  team.corfundo = form.corfundo;
  team.cortexto = form.cortexto;
}

}  // namespace

ClubForm FormOfClub(const ClubFile& club) {
  const ClubHeader& h = club.header;
  // The braces follow ClubForm's member order.
  return {h.nomecompleto.utf8(), h.nome.utf8(), h.tecnico.utf8(), h.estadio.utf8(),
          h.arquivo.utf8(),      h.pais,        h.estado,         h.nivel,
          h.reputacao,           h.corfundo,    h.cortexto,       h.escudo.utf8()};
}

EditResult AddClub(EditorDatabase& database, const ClubForm& form, int* addedClub) {
  if (const std::string_view refusal = ClubFormRefusal(database, form); !refusal.empty())
    return Refused(refusal);
  // StoreClubForm skips the file name, so it is set here.
  ClubFile club = NewClubFile();
  club.header.arquivo.assignUtf8(form.arquivo);
  StoreClubForm(club.header, form);
  // The club is appended before the write because WriteClubFile takes an index; on failure it is
  // popped again, so the list is as it was.
  database.clubs.push_back(club);
  const int index = static_cast<int>(database.clubs.size()) - 1;
  EditResult written = WriteClubFile(database, index);
  if (!written.done()) {
    database.clubs.pop_back();
    return written;
  }
  // addedClub may be null when the caller does not need the index.
  if (addedClub) *addedClub = index;
  return written;
}

EditResult EditClub(EditorDatabase& database, int club, const ClubForm& form) {
  if (!IsValidClub(database, club)) return Refused();
  ClubFile changed = database.clubs[club];
  StoreClubForm(changed.header, form);
  return CommitClub(database, club, changed);
}

std::string DeleteClubQuestion(const EditorDatabase& database, int club) {
  // There is no index check here; the caller must pass a valid club.
  return std::string(kDeleteClubQuestionStart) + database.clubs[club].header.nome.utf8() +
         std::string(kDeleteClubQuestionEnd);
}

EditResult DeleteClub(EditorDatabase& database, int club) {
  if (!IsValidClub(database, club)) return Refused();
  const ClubFile& record = database.clubs[club];
  const auto file = ClubFilePath(database.dataRoot, record);
  std::error_code error;
  // Only the club's own file, directly inside the team folder.
  const bool plain = IsPlainFileName(record.header.arquivo.utf8(), ClubHeader{}.arquivo.capacity());
  // A missing file is not an error: is_regular_file returns false and clears the error code, so
  // the club is still dropped from the list.
  if (plain && std::filesystem::is_regular_file(file, error)) std::filesystem::remove(file, error);
  // A name that is not plain, or a failed check or removal, gives kWriteFailed with the file's
  // name and keeps the club in the list.
  if (!plain || error) {
    const std::u8string name = file.filename().u8string();
    return {EditResult::Outcome::kWriteFailed, std::string(kDeleteFailedStart) +
                                                   std::string(name.begin(), name.end()) +
                                                   std::string(kDeleteFailedEnd)};
  }
  // Erasing shifts every later club down by one, so any index a caller holds for those clubs
  // changes.
  database.clubs.erase(database.clubs.begin() + club);
  return Done();
}

NationalTeamForm FormOfNationalTeam(const NationalTeamFile& team) {
  return {team.pais, team.tecnico.utf8(), team.nivel, team.corfundo, team.cortexto};
}

EditResult AddNationalTeam(EditorDatabase& database, const NationalTeamForm& form) {
  if (IsBlankText(form.tecnico)) return Refused(kNoNationalCoach);
  // An out-of-range country is refused without a message, after the coach check.
  if (form.pais < 0 || form.pais >= kCountryCount) return Refused();
  if (HasNationalTeam(database, form.pais)) return Refused(kNationalTeamExists);
  NationalTeamFile team = NewNationalTeamFile();
  team.pais = form.pais;
  // A new national team starts with no players.
  team.numjogadores = 0;
  StoreNationalForm(team, form);
  // The country code also serves as the record's index.
  return CommitNationalTeam(database, form.pais, team);
}

EditResult EditNationalTeam(EditorDatabase& database, int country, const NationalTeamForm& form) {
  if (!HasNationalTeam(database, country)) return Refused();
  if (IsBlankText(form.tecnico)) return Refused(kNoNationalCoach);
  NationalTeamFile changed = *database.nationalTeams[country];
  // The stored country stays; form.pais is not read when editing.
  StoreNationalForm(changed, form);
  return CommitNationalTeam(database, country, changed);
}

EditResult SetCrest(EditorDatabase& database, TeamRef team, std::string_view crestName) {
  // Both kinds follow the same copy-and-commit path; only the field that holds the crest differs.
  if (team.kind == TeamKind::kClub) {
    if (!IsValidClub(database, team.index)) return Refused();
    ClubFile changed = database.clubs[team.index];
    changed.header.escudo.assignUtf8(crestName);
    return CommitClub(database, team.index, changed);
  }
  if (!HasNationalTeam(database, team.index)) return Refused();
  NationalTeamFile changed = *database.nationalTeams[team.index];
  changed.escudo.assignUtf8(crestName);
  return CommitNationalTeam(database, team.index, changed);
}

}  // namespace tornelio::editor
