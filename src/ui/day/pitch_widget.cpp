/*
 * Paints an upright striped pitch with chalk markings and lays shirt buttons on it as its
 * children. Each shirt is stored with a position code, and the code's fractional point becomes a
 * pixel position with the shirt centred on it. Every call to place and every resize lays out all
 * the shirts again, so they follow the pitch's size.
 */
#include "ui/day/pitch_widget.h"

#include <QPainter>
#include <algorithm>

#include "screens/common/pitch_points.h"
#include "ui/day/shirt_button.h"

namespace tornelio::ui {
namespace {

const QColor kLightGrass(0x3f, 0x9b, 0x4a);
const QColor kDarkGrass(0x37, 0x8c, 0x42);
const QColor kChalk(255, 255, 255, 200);

}  // namespace

PitchWidget::PitchWidget(QWidget* parent) : QWidget(parent) {
  setMinimumSize(380, 460);
}

// Reparenting makes the shirt a child of the pitch. A shirt that is already placed only gets its
// new code, so placing it twice never adds a second entry.
void PitchWidget::place(ShirtButton* shirt, int code) {
  shirt->setParent(this);
  for (Placed& p : placed_) {
    if (p.shirt == shirt) {
      p.code = code;
      layoutShirts();
      return;
    }
  }
  placed_.push_back({shirt, code});
  layoutShirts();
}

void PitchWidget::layoutShirts() {
  for (const Placed& p : placed_) {
    const screens::PitchPoint point = screens::PitchPointOf(p.code);
    const QSize size = p.shirt->size();
    // The point is a fraction of the pitch's size. For example, x 0.5 on a pitch 430 pixels wide,
    // with a shirt 104 wide, gives 215 - 52 = 163 for the shirt's left edge.
    const int x = static_cast<int>(point.x * width()) - size.width() / 2;
    const int y = static_cast<int>(point.y * height()) - size.height() / 2;
    // Clamping keeps the whole shirt on the pitch. The max with 0 stops the upper bound falling
    // below the lower one when the pitch is smaller than a shirt, which std::clamp requires.
    p.shirt->move(std::clamp(x, 0, std::max(0, width() - size.width())),
                  std::clamp(y, 0, std::max(0, height() - size.height())));
    p.shirt->show();
  }
}

void PitchWidget::resizeEvent(QResizeEvent*) {
  layoutShirts();
}

void PitchWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRectF area = rect();
  constexpr int kStripes = 10;
  const double stripe = area.height() / kStripes;
  for (int i = 0; i < kStripes; ++i)
    p.fillRect(QRectF(0, i * stripe, area.width(), stripe + 1), i % 2 ? kDarkGrass : kLightGrass);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kChalk, 2));
  p.setBrush(Qt::NoBrush);
  // The markings sit 8 pixels inside the edges. Each box is 55% of the field's width and 13% of
  // its height, centred at one end.
  const QRectF field = area.adjusted(8, 8, -8, -8);
  p.drawRect(field);
  p.drawLine(QPointF(field.left(), field.center().y()), QPointF(field.right(), field.center().y()));
  p.drawEllipse(field.center(), field.width() * 0.14, field.width() * 0.14);
  const double boxWidth = field.width() * 0.55;
  const double boxHeight = field.height() * 0.13;
  const double boxLeft = field.center().x() - boxWidth / 2;
  p.drawRect(QRectF(boxLeft, field.top(), boxWidth, boxHeight));
  p.drawRect(QRectF(boxLeft, field.bottom() - boxHeight, boxWidth, boxHeight));
}

}  // namespace tornelio::ui
