#pragma once
// The editor's player grid, whose rows can be dragged onto the "Seleções"
// button, and that button.

#include <QPushButton>
#include <QTableWidget>

namespace tornelio::ui {

// The grid's starter-mark column and its name column, whose cells carry the
// squad slot (Qt::UserRole).
inline constexpr int kEditorMarkColumn = 0;
inline constexpr int kEditorNameColumn = 2;

// Rows carry their squad slot (Qt::UserRole of the name cell); Space toggles
// the current row's starter mark, as a click on the mark column does.
class EditorPlayerGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit EditorPlayerGrid(QWidget* parent = nullptr);

 signals:
  void starterToggled(int row);

 protected:
  QMimeData* mimeData(const QList<QTableWidgetItem*>& items) const override;
  QStringList mimeTypes() const override;
  void keyPressEvent(QKeyEvent* event) override;
};

// Accepts a player dragged from the grid.
class TeamDropButton : public QPushButton {
  Q_OBJECT
 public:
  TeamDropButton(const QString& text, QWidget* parent = nullptr);

 signals:
  void playerDropped(int slot);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

}  // namespace tornelio::ui
