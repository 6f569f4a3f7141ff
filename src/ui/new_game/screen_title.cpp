/*
 * Builds the white, shadowed heading at the top of the set-up screens: an 18-point bold title and,
 * only when the subtitle is not empty, a 9-point plain line under it. ShadowedLabel gives each
 * label its own drop-shadow effect, parented to that label.
 */
#include "ui/new_game/screen_title.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QVBoxLayout>

namespace tornelio::ui {
namespace {

QLabel* ShadowedLabel(const QString& text, int pointSize, bool bold) {
  auto* label = new QLabel(text);
  QFont font = label->font();
  font.setPointSize(pointSize);
  font.setBold(bold);
  label->setFont(font);
  label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  auto* shadow = new QGraphicsDropShadowEffect(label);
  shadow->setOffset(2, 2);
  shadow->setBlurRadius(3);
  shadow->setColor(QColor(0, 0, 0, 200));
  label->setGraphicsEffect(shadow);
  return label;
}

}  // namespace

QWidget* MakeScreenTitle(const QString& text, const QString& subtitle) {
  auto* title = new QWidget;
  auto* layout = new QVBoxLayout(title);
  layout->setContentsMargins(4, 0, 4, 4);
  layout->setSpacing(0);
  layout->addWidget(ShadowedLabel(text, 18, true));
  if (!subtitle.isEmpty()) layout->addWidget(ShadowedLabel(subtitle, 9, false));
  return title;
}

}  // namespace tornelio::ui
