/*
 * Loads the editor's team files into an EditorDatabase and writes changed teams back. Club files
 * are read in directory order, with their arquivo taken from the file name. National-team files
 * land in the slot of their own pais, and unreadable files are skipped. Each write applies
 * PreparedForWriting, writes the file and replaces the database entry only on success, so the
 * in-memory copy follows the file. Results come back as EditResult values from Done, Refused or
 * WriteFailed.
 */
#include "editor/editor_database.h"

#include <string>

#include "editor/editor_texts.h"
#include "files/saved_game_files.h"
#include "setup/game_mode.h"
#include "world/cp1252.h"

namespace tornelio::editor {
namespace {

constexpr std::string_view kClubExtension = ".t11";
constexpr std::string_view kNationalExtension = ".s11";

std::filesystem::path Utf8Path(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8Of(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// Lowercases ASCII only; every other byte, including UTF-8 sequences, passes unchanged.
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only the text side is lowered, so the prefix must already be lowercase, as ".t11" is.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (Lower(text[i]) != prefix[i]) return false;
  return true;
}

EditResult WriteFailed(const std::filesystem::path& file) {
  EditResult result;
  result.outcome = EditResult::Outcome::kWriteFailed;
  // The message names only the file, not its folder.
  result.message =
      std::string(kWriteFailedStart) + Utf8Of(file.filename()) + std::string(kWriteFailedEnd);
  return result;
}

}  // namespace

EditResult Done() {
  return {};
}

EditResult Refused(std::string_view message) {
  return {EditResult::Outcome::kRefused, std::string(message)};
}

std::filesystem::path ClubFolder(const std::filesystem::path& dataRoot) {
  return dataRoot / "teams";
}

std::filesystem::path NationalTeamFolder(const std::filesystem::path& dataRoot) {
  return ClubFolder(dataRoot) / "selecoes";
}

std::filesystem::path ClubFilePath(const std::filesystem::path& dataRoot, const ClubFile& club) {
  // Example: arquivo "Gremio" gives dataRoot/teams/Gremio.t11.
  return ClubFolder(dataRoot) / Utf8Path(club.header.arquivo.utf8() + std::string(kClubExtension));
}

std::filesystem::path NationalTeamFilePath(const std::filesystem::path& dataRoot, int country) {
  // Example: country 3 gives dataRoot/teams/selecoes/3.s11.
  return NationalTeamFolder(dataRoot) / (std::to_string(country) + std::string(kNationalExtension));
}

bool IsPlainFileName(std::string_view utf8Name, std::size_t maxLength) {
  return IsPlainSaveFileName(utf8Name, maxLength);
}

std::string ArquivoOfFile(const std::filesystem::path& file) {
  const std::string name = Utf8Of(file.filename());
  std::string arquivo;
  for (std::size_t i = 0; i < name.size();) {
    // Matches ".t11" in any letter case, anywhere in the name. Example: "Gremio.T11" gives
    // "Gremio" and "a.t11b.t11" gives "ab".
    if (StartsWithNoCase(std::string_view(name).substr(i), kClubExtension)) {
      i += kClubExtension.size();
    } else {
      arquivo += name[i++];
    }
  }
  return arquivo;
}

std::vector<std::filesystem::path> ListClubFiles(const std::filesystem::path& dataRoot) {
  return ListDataFiles(ClubFolder(dataRoot), kClubExtension);
}

std::optional<ClubFile> ReadEditorClub(const std::filesystem::path& file) {
  auto club = ReadClubFile(file);
  // The name stored inside the file is replaced by one derived from the file name, so a later
  // write targets that arquivo plus ".t11".
  if (club) club->header.arquivo.assignUtf8(ArquivoOfFile(file));
  return club;
}

void ReadNationalTeams(EditorDatabase& database) {
  for (const auto& file :
       ListDataFiles(NationalTeamFolder(database.dataRoot), kNationalExtension)) {
    const auto team = ReadNationalTeamFile(file);
    // The slot comes from the file's pais, not its file name. Out-of-range codes are dropped, and
    // a later file with the same pais replaces an earlier one.
    if (team && team->pais >= 0 && team->pais < kCountryCount)
      database.nationalTeams[team->pais] = *team;
  }
}

EditorDatabase LoadEditorDatabase(const std::filesystem::path& dataRoot) {
  EditorDatabase database;
  database.dataRoot = dataRoot;
  for (const auto& file : ListClubFiles(dataRoot))
    if (auto club = ReadEditorClub(file)) database.clubs.push_back(*club);
  ReadNationalTeams(database);
  return database;
}

ClubFile PreparedForWriting(ClubFile club) {
  club.header.versao = kTeamFileVersion;
  // Example: level 30 is written as 10, while 25 stays 25.
  if (club.header.nivel > kMaxClubLevel) club.header.nivel = kLevelAboveMaximum;
  club.header.valido = ClubSquadValidity(club.squad);
  return club;
}

NationalTeamFile PreparedForWriting(NationalTeamFile team) {
  team.versao = kTeamFileVersion;
  team.valido = NationalTeamValidity(team);
  return team;
}

EditResult CommitClub(EditorDatabase& database, int club, const ClubFile& changed) {
  const ClubFile prepared = PreparedForWriting(changed);
  const auto file = ClubFilePath(database.dataRoot, prepared);
  // A name read from a folder or typed in the dialog; one that would leave
  // the team folder is never written.
  if (!IsPlainFileName(prepared.header.arquivo.utf8(), ClubHeader{}.arquivo.capacity()) ||
      !tornelio::WriteClubFile(file, prepared))
    return WriteFailed(file);
  // Reached only after a successful write, so on failure the database keeps the old record. The
  // index is not checked here; see IsValidClub.
  database.clubs[club] = prepared;
  return Done();
}

EditResult CommitNationalTeam(EditorDatabase& database, int country,
                              const NationalTeamFile& changed) {
  const NationalTeamFile prepared = PreparedForWriting(changed);
  const auto file = NationalTeamFilePath(database.dataRoot, country);
  std::error_code ignored;
  // Creates the selecoes folder when absent. An error here is not reported on its own; only the
  // write's result decides the outcome.
  std::filesystem::create_directories(file.parent_path(), ignored);
  if (!tornelio::WriteNationalTeamFile(file, prepared)) return WriteFailed(file);
  database.nationalTeams[country] = prepared;
  return Done();
}

EditResult WriteClubFile(EditorDatabase& database, int club) {
  // Rewrites the current copy, and on success the database also holds its prepared form, such as
  // the updated versao and valido.
  return CommitClub(database, club, database.clubs[club]);
}

EditResult WriteNationalTeamFile(EditorDatabase& database, int country) {
  // Requires a loaded team for the country, because the optional is dereferenced unchecked; see
  // HasNationalTeam.
  return CommitNationalTeam(database, country, *database.nationalTeams[country]);
}

EditResult WriteTeamFile(EditorDatabase& database, TeamRef team) {
  return team.kind == TeamKind::kClub ? WriteClubFile(database, team.index)
                                      : WriteNationalTeamFile(database, team.index);
}

bool IsBlankText(std::string_view text) {
  // An empty text also counts as blank; only spaces and tabs are treated as blanks.
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

bool HasNationalTeam(const EditorDatabase& database, int country) {
  return country >= 0 && country < kCountryCount && database.nationalTeams[country].has_value();
}

bool IsValidClub(const EditorDatabase& database, int club) {
  return club >= 0 && club < static_cast<int>(database.clubs.size());
}

}  // namespace tornelio::editor
