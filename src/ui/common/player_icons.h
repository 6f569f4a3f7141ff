#pragma once
// Small drawn pictures of the player grids: the condition (cards,
// suspension, injury, star), the "for sale" tag, the "for loan" mark and
// the morale dot.
#include <QIcon>
#include <QString>

#include "screens/main_screen/squad_grid.h"

namespace tornelio::ui {

QIcon StarIcon();
QIcon ConditionIcon(const screens::ConditionPicture& c);
// The condition in words, for hints and screen readers.
QString ConditionText(const screens::ConditionPicture& c);
QIcon ForSaleIcon();
QIcon ForLoanIcon();
// The player's morale 1..3 as a coloured dot, and in words.
QIcon MoraleIcon(int morale);
QString MoraleText(int morale);

}  // namespace tornelio::ui
