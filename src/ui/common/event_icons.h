#pragma once
// The small pictures beside event lines, drawn rather than loaded so every
// game has them: a ball for goals, cards, a cross for injuries, arrows for
// substitutions.
#include <QPixmap>
#include <string_view>

namespace tornelio::ui {

// "i_gol", "i_golv", "i_ca", "i_cv", "i_cacv", "i_ct" or "i_sub" at `size`
// pixels square; a null pixmap for any other name.
QPixmap EventIconPixmap(std::string_view icon, int size = 16);

}  // namespace tornelio::ui
