/*
 * Makes a single-row squad table that drags a row's player out as kPlayerMime data. It accepts a
 * player dropped from another widget and reports that player through playerReturned. Drags that
 * start in the grid itself are refused, so a row can never be dropped back onto the grid.
 */
#include "ui/day/player_grid.h"

#include <QDragEnterEvent>
#include <QHeaderView>
#include <QMimeData>

#include "ui/day/shirt_button.h"

namespace tornelio::ui {

PlayerGrid::PlayerGrid(QWidget* parent) : QTableWidget(parent) {
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);  // Tab leaves the grid; the arrows move in it
  setDragEnabled(true);
  setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(20);
}

QStringList PlayerGrid::mimeTypes() const {
  return {kPlayerMime};
}

// The player index is kept in the first column's user data.
QMimeData* PlayerGrid::mimeData(const QList<QTableWidgetItem*>& items) const {
  // Only the row of the first item counts, so a drag always carries one player.
  if (items.isEmpty()) return nullptr;
  const QTableWidgetItem* first = item(items.front()->row(), 0);
  auto* mime = new QMimeData;
  // The index is written as decimal text, which DraggedPlayer reads back with toInt.
  mime->setData(kPlayerMime, QByteArray::number(first->data(Qt::UserRole).toInt()));
  return mime;
}

void PlayerGrid::dragEnterEvent(QDragEnterEvent* event) {
  if (event->source() != this && DraggedPlayer(event->mimeData()) > 0)
    event->acceptProposedAction();
}

void PlayerGrid::dragMoveEvent(QDragMoveEvent* event) {
  if (event->source() != this && DraggedPlayer(event->mimeData()) > 0)
    event->acceptProposedAction();
}

void PlayerGrid::dropEvent(QDropEvent* event) {
  const int player = DraggedPlayer(event->mimeData());
  // Missing or unreadable data reads as 0 and is ignored, like any index that is not positive.
  if (event->source() == this || player <= 0) return;
  event->acceptProposedAction();
  emit playerReturned(player);
}

}  // namespace tornelio::ui
