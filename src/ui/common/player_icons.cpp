/*
 * Draws the player grid's 14 by 14 icons with QPainter and gives their texts. Each icon goes
 * through PlayerGridIcon, which makes a transparent, antialiased pixmap and passes its painter to
 * a drawing function. ConditionIcon and ConditionText read the same ConditionPicture, and
 * MoraleIcon and MoraleText clamp morale in the same way.
 */
#include "ui/common/player_icons.h"

#include <QPainter>
#include <algorithm>
#include <functional>

namespace tornelio::ui {
namespace {

using screens::Condition;

QIcon PlayerGridIcon(const std::function<void(QPainter&)>& draw) {
  // Every icon is drawn in this 14 by 14 square, so the shapes below use coordinates from 0 to 14.
  QPixmap pixmap(14, 14);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter);
  return QIcon(pixmap);
}

}  // namespace

QIcon StarIcon() {
  return PlayerGridIcon([](QPainter& p) {
    // The ten points alternate between the star's outer tips and its inner corners.
    const QPolygonF star(
        {{7, 0}, {9, 5}, {14, 5}, {10, 8}, {12, 14}, {7, 10}, {2, 14}, {4, 8}, {0, 5}, {5, 5}});
    p.setBrush(QColor(230, 180, 0));
    p.setPen(QColor(150, 110, 0));
    p.drawPolygon(star);
  });
}

QIcon ConditionIcon(const screens::ConditionPicture& c) {
  switch (c.condition) {
    case Condition::kThreeYellows:
      return PlayerGridIcon([](QPainter& p) { p.fillRect(3, 1, 8, 12, QColor(240, 200, 0)); });
    case Condition::kSuspended:
      return PlayerGridIcon([](QPainter& p) { p.fillRect(3, 1, 8, 12, QColor(210, 0, 0)); });
    case Condition::kInjured:
      return PlayerGridIcon([](QPainter& p) {
        // Two crossing bars drawn in the same red form a cross.
        p.fillRect(5, 1, 4, 12, QColor(210, 0, 0));
        p.fillRect(1, 5, 12, 4, QColor(210, 0, 0));
      });
    case Condition::kNone:
      // With no condition, a star player still shows the star; otherwise the icon is empty.
      return c.star ? StarIcon() : QIcon();
  }
  return {};
}

QString ConditionText(const screens::ConditionPicture& c) {
  static const QString kTexts[] = {QString(), QStringLiteral("3 cartões amarelos"),
                                   QStringLiteral("Suspenso"), QStringLiteral("Contundido")};
  // Indexed by the Condition's value; the first entry has no text.
  QString text = kTexts[static_cast<int>(c.condition)];
  // The star is added as a word of its own or in brackets, so suspended with a star gives
  // "Suspenso (craque)".
  if (c.star) text += text.isEmpty() ? QStringLiteral("Craque") : QStringLiteral(" (craque)");
  return text;
}

// A green price tag with "$".
QIcon ForSaleIcon() {
  return PlayerGridIcon([](QPainter& p) {
    p.setBrush(QColor(0, 150, 60));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(0, 1, 14, 12, 3, 3);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 1, 14, 12), Qt::AlignCenter, QStringLiteral("$"));
  });
}

// A blue circle with "E".
QIcon ForLoanIcon() {
  return PlayerGridIcon([](QPainter& p) {
    p.setBrush(QColor(20, 90, 200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(0, 0, 14, 14);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 0, 14, 14), Qt::AlignCenter, QStringLiteral("E"));
  });
}

QIcon MoraleIcon(int morale) {
  static const QColor kColours[] = {QColor(200, 0, 0), QColor(230, 180, 0), QColor(0, 160, 0)};
  // Values below 1 count as 1 and values above 3 count as 3, so morale 0 is red and morale 5 is
  // green.
  const QColor colour = kColours[std::clamp(morale, 1, 3) - 1];
  return PlayerGridIcon([colour](QPainter& p) {
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawEllipse(2, 2, 10, 10);
  });
}

QString MoraleText(int morale) {
  static const QString kTexts[] = {QStringLiteral("Ruim"), QStringLiteral("Boa"),
                                   QStringLiteral("Excelente")};
  return QStringLiteral("Moral: ") + kTexts[std::clamp(morale, 1, 3) - 1];
}

}  // namespace tornelio::ui
