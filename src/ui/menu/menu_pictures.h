#pragma once
// The main menu's pictures, drawn rather than loaded: the pitch behind the
// menu and one badge per entry, each with a highlighted variant shown while
// the mouse is over it.

#include <QPainter>
#include <QRectF>

namespace tornelio::ui {

enum class MenuPicture { kNewGame, kLoadGame, kEditor };

// A striped pitch with its markings, filling `area`.
void DrawPitch(QPainter& painter, const QRectF& area);

// A classic black-and-white ball of the given centre and radius.
void DrawBall(QPainter& painter, const QPointF& centre, double radius);

// The round badge of an entry; `highlighted` is the hover variant.
void DrawMenuBadge(QPainter& painter, const QRectF& area, MenuPicture picture, bool highlighted);

}  // namespace tornelio::ui
