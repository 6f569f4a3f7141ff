#pragma once
// The files of the save folder: their names, the list the load screen
// shows, the save-as screen's checks and deleting. Names are UTF-8.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tornelio {

inline constexpr std::size_t kMaxSaveNameLength = 30;      // typed on the save-as screen
inline constexpr std::size_t kMaxSaveFileNameLength = 50;  // `saveName` with ".s11"

inline constexpr std::string_view kSaveAsTitle = "Salvar jogo";
inline constexpr std::string_view kSaveAsText =
    "Como é a primeira vez que vai salvar você tem que escolher  um nome para o arquivo a "
    "ser salvo:";
inline constexpr std::string_view kOverwriteTitle = "Confirmação";
inline constexpr std::string_view kOverwriteQuestion = "O arquivo já existe, sobrescreve-lo?";
inline constexpr std::string_view kDeleteQuestion = "Deseja apagar mesmo o arquivo?";
inline constexpr std::string_view kInvalidSaveNameMessage =
    "Nome inválido: use até 30 caracteres, sem barras, sem \"..\" e sem caracteres de "
    "controle.";

// A file name that stays inside the save folder: not empty, at most
// `maxLength` characters, no path separator, no "..", no control character.
bool IsPlainSaveFileName(std::string_view name, std::size_t maxLength);

// The path of a save (a UTF-8 file name) in the save folder of `dataRoot`.
std::filesystem::path SaveFilePath(const std::filesystem::path& dataRoot,
                                   std::string_view fileName);

// The save-as screen's check of a typed name.
struct SaveAsCheck {
  bool valid = false;              // false: show kInvalidSaveNameMessage
  std::string fileName;            // the name with ".s11", the new `saveName`
  bool needsConfirmation = false;  // the file exists: ask kOverwriteQuestion
};
SaveAsCheck CheckSaveAsName(const std::filesystem::path& dataRoot, std::string_view typedName);

// The names of the "*.s11" files of the save folder, in directory order.
std::vector<std::string> ListSaves(const std::filesystem::path& dataRoot);

// Deletes one save; false when the name is not a plain file name or the
// file cannot be removed.
bool DeleteSave(const std::filesystem::path& dataRoot, std::string_view fileName);

}  // namespace tornelio
