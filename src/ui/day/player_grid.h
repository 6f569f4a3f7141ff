#pragma once
// The squad grid of the lineup screen: a table whose rows drag their player
// and which takes back a player dropped from a shirt.
#include <QTableWidget>

namespace tornelio::ui {

class PlayerGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit PlayerGrid(QWidget* parent = nullptr);

 signals:
  void playerReturned(int player);

 protected:
  QMimeData* mimeData(const QList<QTableWidgetItem*>& items) const override;
  QStringList mimeTypes() const override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

}  // namespace tornelio::ui
