/*
 * Opens a dialog titled "Editor Equipes" on the common background, sized 800 by 600.
 */
#include "ui/menu/editor_window.h"

#include "ui/common/background.h"

namespace tornelio::ui {

EditorWindow::EditorWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Editor Equipes"));
  ApplyBackground(this);
  resize(800, 600);
}

}  // namespace tornelio::ui
