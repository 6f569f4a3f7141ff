#pragma once
// The editor's loading screen: half a second after it opens it reads every
// club file (the progress bar counts them) and the national-team files, then
// closes accepted with the editor's database.

#include <QDialog>
#include <filesystem>

#include "screens/editor/editor_loading.h"

class QLabel;
class QProgressBar;

namespace tornelio::ui {

class EditorLoadingScreen : public QDialog {
  Q_OBJECT
 public:
  explicit EditorLoadingScreen(const std::filesystem::path& dataDir, QWidget* parent = nullptr);

  editor::EditorDatabase takeDatabase() { return loading_.TakeDatabase(); }
  QProgressBar* progressBar() const { return progress_; }
  QLabel* countLabel() const { return count_; }

 private:
  void ReadSome();

  screens::EditorLoading loading_;
  QProgressBar* progress_;
  QLabel* count_;
};

}  // namespace tornelio::ui
