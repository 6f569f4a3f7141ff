#pragma once
// The editor's loading screen: the club files are counted first (the
// progress bar's maximum), then read one at a time with a running count,
// then the national-team files.

#include <filesystem>
#include <string>
#include <vector>

#include "editor/editor_database.h"

namespace tornelio::screens {

inline constexpr int kEditorLoadingDelayMs = 500;

class EditorLoading {
 public:
  explicit EditorLoading(std::filesystem::path dataRoot);

  int clubFileCount() const { return static_cast<int>(files_.size()); }
  int readCount() const { return next_; }
  bool finished() const { return finished_; }

  // Reads the next club file; after the last one, the national teams.
  void ReadNext();

  // "Carregando times: " + read + " de " + count.
  std::string ProgressText() const;

  editor::EditorDatabase TakeDatabase() { return std::move(database_); }

 private:
  std::vector<std::filesystem::path> files_;
  int next_ = 0;
  bool finished_ = false;
  editor::EditorDatabase database_;
};

}  // namespace tornelio::screens
