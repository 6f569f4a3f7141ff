/*
 * Asks for a save file name in a small dialog and hands the checked name back to the caller.
 * CheckSaveAsName decides whether the typed name is usable and whether it needs an overwrite
 * confirmation; only after both pass is the dialog accepted, with the file name the check
 * returned. SaveCurrentGame uses this dialog only for a game that has no save name yet, then
 * saves.
 */
#include "ui/saved_games/save_as_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "files/saved_game.h"
#include "files/saved_game_files.h"
#include "ui/common/background.h"
#include "ui/common/message_box.h"
#include "ui/common/utf8_text.h"

namespace tornelio::ui {

SaveAsScreen::SaveAsScreen(std::filesystem::path dataDir, QWidget* parent)
    : QDialog(parent),
      dataDir_(std::move(dataDir)),
      nameBox_(new QLineEdit(this)),
      saveButton_(new QPushButton(QStringLiteral("Salvar"), this)) {
  setObjectName(QStringLiteral("Salvar"));
  setWindowTitle(FromUtf8(kSaveAsTitle));
  ApplyBackground(this);

  auto* text = new QLabel(FromUtf8(kSaveAsText), this);
  text->setWordWrap(true);
  nameBox_->setMaxLength(static_cast<int>(kMaxSaveNameLength));
  // Disabled until something is typed; the textChanged connection below keeps it in step with the
  // box.
  saveButton_->setEnabled(false);
  // Default, so that Enter in the name box presses Salvar.
  saveButton_->setDefault(true);

  auto* caption = new QLabel(QStringLiteral("&Nome:"), this);
  caption->setBuddy(nameBox_);
  nameBox_->setAccessibleName(QStringLiteral("Nome do arquivo"));
  auto* row = new QHBoxLayout;
  row->addWidget(caption);
  row->addWidget(nameBox_, 1);
  row->addWidget(saveButton_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 16, 16, 16);
  layout->setSpacing(12);
  layout->addWidget(text);
  layout->addLayout(row);
  setFixedWidth(400);

  connect(nameBox_, &QLineEdit::textChanged, this,
          [this](const QString& name) { saveButton_->setEnabled(!name.isEmpty()); });
  connect(saveButton_, &QPushButton::clicked, this, &SaveAsScreen::TrySave);
}

void SaveAsScreen::TrySave() {
  const SaveAsCheck check = CheckSaveAsName(dataDir_, nameBox_->text().toStdString());
  if (!check.valid) {
    ShowError(this, FromUtf8(kInvalidSaveNameMessage));
    return;
  }
  // "Não" keeps this screen open so that another name can be typed.
  if (check.needsConfirmation &&
      !Ask(this, FromUtf8(kOverwriteQuestion), FromUtf8(kOverwriteTitle))) {
    return;
  }
  // The file name comes from the check, not from the raw text typed.
  chosen_ = check.fileName;
  accept();
}

std::optional<std::string> AskSaveName(QWidget* parent, const std::filesystem::path& dataDir) {
  SaveAsScreen screen(dataDir, parent);
  // Closing without accepting gives no name.
  if (screen.exec() != QDialog::Accepted) return std::nullopt;
  return screen.chosenFileName();
}

bool SaveCurrentGame(QWidget* parent, World& world, const std::filesystem::path& dataDir) {
  // Only a game without a save name asks for one; later saves reuse that name without asking.
  if (world.gs.saveName.view().empty()) {
    const std::optional<std::string> name = AskSaveName(parent, dataDir);
    if (!name) return false;
    // The name is kept in the game even if SaveGame fails below.
    world.gs.saveName.assignUtf8(*name);
  }
  const SaveOutcome outcome = SaveGame(world, dataDir);
  if (!outcome.ok) ShowError(parent, FromUtf8(outcome.message));
  return outcome.ok;
}

}  // namespace tornelio::ui
