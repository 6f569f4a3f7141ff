#pragma once
// The editor's own copies of the team files: every club file of "teams" and
// one slot per country for the national-team files of "teams/selecoes".
// Every change is written back to the team's file at once; a write goes to
// a temporary file first, so a failed write leaves the old file as it was.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/team_file.h"
#include "world/countries.h"

namespace tornelio::editor {

inline constexpr std::size_t kMaxFileNameLength = 21;  // typed in "Nome do arquivo:"
inline constexpr int kMaxClubLevel = 25;
inline constexpr int kLevelAboveMaximum = 10;  // what a level above 25 becomes on writing

// One entry per club file, in directory order; `arquivo` is the file's name.
using EditorClubs = std::vector<ClubFile>;
// One slot per country code, placed by the file's `pais`; empty without a file.
using EditorNationalTeams = std::array<std::optional<NationalTeamFile>, kCountryCount>;

struct EditorDatabase {
  std::filesystem::path dataRoot;
  EditorClubs clubs;
  EditorNationalTeams nationalTeams;
};

enum class TeamKind { kClub, kNationalTeam };

// A club (index into `clubs`) or a national team (country code).
struct TeamRef {
  TeamKind kind = TeamKind::kClub;
  int index = -1;
  bool operator==(const TeamRef&) const = default;
};

// What an edit did: done, refused (with its message, empty when the editor
// refuses silently) or refused because the file could not be written.
struct EditResult {
  enum class Outcome { kDone, kRefused, kWriteFailed };
  Outcome outcome = Outcome::kDone;
  std::string message;
  bool done() const { return outcome == Outcome::kDone; }
};
EditResult Done();
EditResult Refused(std::string_view message = {});

std::filesystem::path ClubFolder(const std::filesystem::path& dataRoot);
std::filesystem::path NationalTeamFolder(const std::filesystem::path& dataRoot);
std::filesystem::path ClubFilePath(const std::filesystem::path& dataRoot, const ClubFile& club);
std::filesystem::path NationalTeamFilePath(const std::filesystem::path& dataRoot, int country);

// A typed file name stays inside the team folder: not empty, at most
// `maxLength` characters, no separator, no "..", no control character.
bool IsPlainFileName(std::string_view utf8Name, std::size_t maxLength = kMaxFileNameLength);

// `arquivo` of a club file: its name with every ".t11" removed.
std::string ArquivoOfFile(const std::filesystem::path& file);

// Loading, step by step for the loading screen: the club files in directory
// order, then one club at a time, then the national teams.
std::vector<std::filesystem::path> ListClubFiles(const std::filesystem::path& dataRoot);
std::optional<ClubFile> ReadEditorClub(const std::filesystem::path& file);
void ReadNationalTeams(EditorDatabase& database);
EditorDatabase LoadEditorDatabase(const std::filesystem::path& dataRoot);

// WriteClubFile: `versao` 11, a level above 25 becomes 10, `valido` from the
// squad; the file "teams/" + `arquivo` + ".t11" is replaced.
EditResult WriteClubFile(EditorDatabase& database, int club);
// WriteNationalTeamFile: `versao` 11 and `valido`; "teams/selecoes/" + code + ".s11".
EditResult WriteNationalTeamFile(EditorDatabase& database, int country);
EditResult WriteTeamFile(EditorDatabase& database, TeamRef team);

// The records with the rules of the writes applied, as they are written.
ClubFile PreparedForWriting(ClubFile club);
NationalTeamFile PreparedForWriting(NationalTeamFile team);

// Replaces a club or national team by `changed` only when its file was
// written, so the editor's copy never differs from the file.
EditResult CommitClub(EditorDatabase& database, int club, const ClubFile& changed);
EditResult CommitNationalTeam(EditorDatabase& database, int country,
                              const NationalTeamFile& changed);

// A typed text that holds nothing but blanks counts as not informed.
bool IsBlankText(std::string_view text);

bool HasNationalTeam(const EditorDatabase& database, int country);
bool IsValidClub(const EditorDatabase& database, int club);

}  // namespace tornelio::editor
