/*
 * Reads the editor's data one step per call. The constructor gathers the club file list, each
 * ReadNext reads one club file, and the call after the last club reads the national teams and sets
 * the finished flag.
 */
#include "screens/editor/editor_loading.h"

namespace tornelio::screens {

EditorLoading::EditorLoading(std::filesystem::path dataRoot)
    : files_(editor::ListClubFiles(dataRoot)) {
  database_.dataRoot = std::move(dataRoot);
}

void EditorLoading::ReadNext() {
  if (finished_) return;
  if (next_ < clubFileCount()) {
    // A file that fails to read adds no club but still advances the count, so the progress text
    // reaches the file count.
    if (auto club = editor::ReadEditorClub(files_[next_])) database_.clubs.push_back(*club);
    ++next_;
    return;
  }
  editor::ReadNationalTeams(database_);
  finished_ = true;
}

std::string EditorLoading::ProgressText() const {
  return "Carregando times: " + std::to_string(next_) + " de " + std::to_string(clubFileCount());
}

}  // namespace tornelio::screens
