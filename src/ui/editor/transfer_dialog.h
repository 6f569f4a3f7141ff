#pragma once
// The transfer dialog: every club, under player name + " para o clube:";
// "Transferir" is enabled only for another club with room for him.

#include <QDialog>
#include <string>

#include "editor/editor_database.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tornelio::ui {

class TransferDialog : public QDialog {
  Q_OBJECT
 public:
  TransferDialog(const editor::EditorDatabase& database, int fromClub, const std::string& player,
                 QWidget* parent = nullptr);

  // The chosen club (index into the editor's clubs), -1 when none.
  int chosenClub() const;

  QListWidget* clubList() const { return clubs_; }
  QPushButton* transferButton() const { return transfer_; }

 private:
  void UpdateButton();

  const editor::EditorDatabase& database_;
  int fromClub_;
  QListWidget* clubs_;
  QPushButton* transfer_;
};

}  // namespace tornelio::ui
