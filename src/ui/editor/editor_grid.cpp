/*
 * Lets editor grid rows be dragged, carrying their squad slot as decimal text under a private MIME
 * type. TeamDropButton accepts only that type and emits the slot it receives. The grid also turns
 * Space into starterToggled for the current row.
 */
#include "ui/editor/editor_grid.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace tornelio::ui {
namespace {

const QString kSlotMime = QStringLiteral("application/x-tornelio-editor-slot");

}  // namespace

EditorPlayerGrid::EditorPlayerGrid(QWidget* parent) : QTableWidget(parent) {
  setDragEnabled(true);
  setDragDropMode(QAbstractItemView::DragOnly);
}

QStringList EditorPlayerGrid::mimeTypes() const {
  return {kSlotMime};
}

// The slot is taken from the name cell of the first dragged item's row, so a drag started on any
// column carries it. Returning null when there are no items or no name cell means no drag takes
// place.
QMimeData* EditorPlayerGrid::mimeData(const QList<QTableWidgetItem*>& items) const {
  if (items.isEmpty()) return nullptr;
  const QTableWidgetItem* name = item(items.front()->row(), kEditorNameColumn);
  if (!name) return nullptr;
  auto* data = new QMimeData;
  data->setData(kSlotMime, QByteArray::number(name->data(Qt::UserRole).toInt()));
  return data;
}

void EditorPlayerGrid::keyPressEvent(QKeyEvent* event) {
  // Without a current row, Space falls through to the normal table handling.
  if (event->key() == Qt::Key_Space && currentRow() >= 0) {
    emit starterToggled(currentRow());
    return;
  }
  QTableWidget::keyPressEvent(event);
}

TeamDropButton::TeamDropButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
  setAcceptDrops(true);
}

void TeamDropButton::dragEnterEvent(QDragEnterEvent* event) {
  // Drags in any other format are not accepted, so the button shows no drop target for them.
  if (event->mimeData()->hasFormat(kSlotMime)) event->acceptProposedAction();
}

void TeamDropButton::dropEvent(QDropEvent* event) {
  if (!event->mimeData()->hasFormat(kSlotMime)) return;
  event->acceptProposedAction();
  // The payload is the decimal text written by mimeData; QByteArray::toInt gives 0 if it does not
  // parse.
  emit playerDropped(event->mimeData()->data(kSlotMime).toInt());
}

}  // namespace tornelio::ui
