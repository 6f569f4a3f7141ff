#pragma once
// A push button whose accessible name is its text, as screen readers and
// the UI automation find it.
#include <QPushButton>

namespace tornelio::ui {

inline QPushButton* NamedButton(const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setAccessibleName(text);
  return button;
}

}  // namespace tornelio::ui
