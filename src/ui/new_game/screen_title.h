#pragma once
// The large shadowed heading of the set-up screens.

#include <QString>

class QWidget;

namespace tornelio::ui {

QWidget* MakeScreenTitle(const QString& text, const QString& subtitle = QString());

}  // namespace tornelio::ui
