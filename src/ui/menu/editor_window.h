#pragma once
// The team database editor's window, still empty.

#include <QDialog>

namespace tornelio::ui {

class EditorWindow : public QDialog {
  Q_OBJECT
 public:
  explicit EditorWindow(QWidget* parent = nullptr);
};

}  // namespace tornelio::ui
