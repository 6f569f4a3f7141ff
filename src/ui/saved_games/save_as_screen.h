#pragma once
// The save-as screen ("Salvar jogo"): asks the name of a game saved for the
// first time, confirming before it replaces an existing save.

#include <QDialog>
#include <filesystem>
#include <optional>
#include <string>

class QLineEdit;
class QPushButton;

namespace tornelio {
struct World;
}

namespace tornelio::ui {

class SaveAsScreen : public QDialog {
  Q_OBJECT
 public:
  SaveAsScreen(std::filesystem::path dataDir, QWidget* parent = nullptr);

  // The chosen file name with ".s11" once the screen was accepted.
  const std::string& chosenFileName() const { return chosen_; }

  QLineEdit* nameBox() const { return nameBox_; }
  QPushButton* saveButton() const { return saveButton_; }

 private:
  void TrySave();

  std::filesystem::path dataDir_;
  std::string chosen_;
  QLineEdit* nameBox_;
  QPushButton* saveButton_;
};

// Opens the save-as screen modally; the new `saveName` (name + ".s11"), or
// nullopt when the player closed it without choosing.
std::optional<std::string> AskSaveName(QWidget* parent, const std::filesystem::path& dataDir);

// Saves the game, asking a name first when it has none; an error box reports
// a failed save. False when nothing was written.
bool SaveCurrentGame(QWidget* parent, World& world, const std::filesystem::path& dataDir);

}  // namespace tornelio::ui
