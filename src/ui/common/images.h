#pragma once
// Team pictures and flags as pixmaps. A missing or wrongly sized picture is a
// null pixmap, so its place stays empty.

#include <QPixmap>
#include <filesystem>

#include "world/world.h"

namespace tornelio::ui {

QPixmap CrestPixmap(const World& world, int club, const std::filesystem::path& dataDir);
QPixmap ShirtPixmap(const World& world, int club, const std::filesystem::path& dataDir);
QPixmap MiniCrestPixmap(const World& world, int club, const std::filesystem::path& dataDir);

// "img/bandeiras/<country code>.png" and "img/estados/<state>.png".
QPixmap FlagPixmap(int country, const std::filesystem::path& dataDir);
QPixmap StateFlagPixmap(int state, const std::filesystem::path& dataDir);

}  // namespace tornelio::ui
