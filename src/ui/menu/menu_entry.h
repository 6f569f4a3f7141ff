#pragma once
// One entry of the main menu: its drawn badge and its label, both clickable,
// highlighted while the mouse is over them.

#include <QAbstractButton>

#include "ui/menu/menu_pictures.h"

namespace tornelio::ui {

class MenuEntry : public QAbstractButton {
  Q_OBJECT
 public:
  MenuEntry(MenuPicture picture, const QString& label, QWidget* parent = nullptr);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Enter and Return press the entry, as Space does.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  MenuPicture picture_;
};

}  // namespace tornelio::ui
