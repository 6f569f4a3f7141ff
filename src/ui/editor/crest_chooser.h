#pragma once
// The crest chooser: the pictures of the crest folder of clubs or national
// teams; the selected one is shown and its name (without ".png", ".gif" or
// ".bmp") is what "OK" gives back.

#include <QDialog>
#include <filesystem>
#include <string>

#include "editor/editor_database.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tornelio::ui {

class CrestChooser : public QDialog {
  Q_OBJECT
 public:
  CrestChooser(const std::filesystem::path& dataDir, editor::TeamKind kind,
               QWidget* parent = nullptr);

  // The chosen crest name; empty when the picture could not be shown.
  std::string chosenName() const;

  QListWidget* pictureList() const { return list_; }
  QLabel* preview() const { return preview_; }
  QPushButton* okButton() const { return ok_; }

 private:
  void ShowSelected();

  std::filesystem::path folder_;
  QListWidget* list_;
  QLabel* preview_;
  QPushButton* ok_;
  bool shown_ = false;
};

}  // namespace tornelio::ui
