/*
 * Accepts a drag only when its data names a player above 0. A drop becomes playerDroppedAt, with
 * the point given as fractions of the widget's size. For example, a drop at (180, 110) on a
 * 360×440 pitch reports (0.5, 0.25).
 */
#include "ui/match/in_match_pitch.h"

#include <QDragEnterEvent>
#include <QDropEvent>

#include "ui/day/shirt_button.h"

namespace tornelio::ui {

InMatchPitch::InMatchPitch(QWidget* parent) : PitchWidget(parent) {
  setAcceptDrops(true);
}

void InMatchPitch::setInteractive(bool on) {
  setAcceptDrops(on);
}

void InMatchPitch::dragEnterEvent(QDragEnterEvent* event) {
  if (DraggedPlayer(event->mimeData()) > 0) event->acceptProposedAction();
}

void InMatchPitch::dragMoveEvent(QDragMoveEvent* event) {
  if (DraggedPlayer(event->mimeData()) > 0) event->acceptProposedAction();
}

void InMatchPitch::dropEvent(QDropEvent* event) {
  const int player = DraggedPlayer(event->mimeData());
  // Refuses a zero-sized widget, which would otherwise divide by zero below.
  if (player <= 0 || width() <= 0 || height() <= 0) return;
  event->acceptProposedAction();
  const QPointF at = event->position();
  emit playerDroppedAt(player, {at.x() / width(), at.y() / height()});
}

}  // namespace tornelio::ui
