#pragma once
// A shirt of a lineup: the club's shirt picture with the player's number,
// name and energy, and the out-of-position mark in yellow. It is a button
// (Space or a click acts on it), a drag source of its player and a drop
// target for players.
#include <QMimeData>
#include <QPixmap>
#include <QToolButton>

#include "screens/lineup/lineup_model.h"

namespace tornelio::ui {

// The drag payload of a player: his index as text.
inline constexpr char kPlayerMime[] = "application/x-tornelio-player";

class ShirtButton : public QToolButton {
  Q_OBJECT
 public:
  ShirtButton(int index, QPixmap shirt, QWidget* parent = nullptr);

  int index() const { return index_; }
  const screens::Shirt& shirt() const { return shirt_; }
  void setShirt(const screens::Shirt& shirt, const QString& accessibleLabel);
  // The club's shirt picture (another club's lineup on the same buttons).
  void setPicture(QPixmap picture);
  // Drags and drops are refused when off (a report only shows shirts).
  void setInteractive(bool on);

  QSize sizeHint() const override;

 signals:
  void playerDropped(int player, int shirtIndex);
  void removeRequested(int shirtIndex);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  int index_;
  QPixmap picture_;
  screens::Shirt shirt_;
  QPoint pressAt_;
  bool interactive_ = true;
};

// The player carried by a drag, 0 when it carries none.
int DraggedPlayer(const QMimeData* mime);

}  // namespace tornelio::ui
