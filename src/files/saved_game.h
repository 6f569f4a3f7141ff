#pragma once
// Saved games: one binary file per game in the folder "sav" of the data
// root, GameState followed by every saved table in file order.
//
// A save writes a temporary file and renames it over the old one, so a
// failed save never destroys the previous one. A load reads into a separate
// world and replaces the caller's only when the whole file has passed its
// checks; a refused file leaves the game as it was.

#include <filesystem>
#include <string>
#include <string_view>

#include "world/world.h"

namespace tornelio {

inline constexpr std::string_view kSaveFolderName = "sav";
inline constexpr std::string_view kSaveExtension = ".s11";

inline constexpr std::string_view kSaveFailedMessage =
    "Erro ao salvar, verifique se você tem permisão para salvar ou se não existe a pasta sav";
inline constexpr std::string_view kLoadFailedMessage = "Erro ao carregar o arquivo";
inline constexpr std::string_view kInvalidSaveMessage =
    "Este arquivo não é válido ou está corrompido";

// The folder of the saved games inside a data root.
std::filesystem::path SaveFolder(const std::filesystem::path& dataRoot);

// The result of a save or a load: `message` is the error box's text.
struct SaveOutcome {
  bool ok = false;
  std::string message;  // UTF-8; empty on success
};

// Fills `saveCoachName` and `saveClubText` for the load screen: the coach of
// the human club, and the club's name, or on a national-team tournament day
// "national team (club)", cut to 25 characters.
void WriteSaveDescriptions(World& w);

// Writes the descriptions, then the whole game to `file`.
SaveOutcome SaveGameToFile(World& w, const std::filesystem::path& file);

// Saves under `saveName` in the save folder. A name that is not a plain file
// name (see IsPlainSaveFileName) is refused with the save error.
SaveOutcome SaveGame(World& w, const std::filesystem::path& dataRoot);

// Reads `file` into a separate world; when every check passes, replaces `w`
// with it (keeping `w`'s random generator), rebuilds the calendar and the
// market list and empties the match-day tables. `saveName` is the file's.
SaveOutcome LoadGameFromFile(World& w, const std::filesystem::path& file);

// The same load from the file's bytes.
SaveOutcome LoadGameFromBytes(World& w, std::string_view bytes);

// Loads "sav/<fileName>" and sets `saveName` to the file name; a name that
// does not fit the record (over 50 characters) leaves `saveName` empty, so
// the next save asks for a name instead of writing another file.
SaveOutcome LoadGame(World& w, const std::filesystem::path& dataRoot, std::string_view fileName);

}  // namespace tornelio
