#pragma once
// Crests, shirts and mini crests drawn from a team's colours and initials.

#include <QImage>

#include "model.h"

namespace tornelio::gendb {

inline constexpr int kCrestSize = 64;
inline constexpr int kShirtWidth = 48;
inline constexpr int kShirtHeight = 56;
inline constexpr int kMiniCrestSize = 18;  // the size the screens accept

QImage DrawCrest(const Look& look);
QImage DrawShirt(const Look& look);
QImage DrawMiniCrest(const Look& look);

}  // namespace tornelio::gendb
