#pragma once
// Cells of the screens' club tables: aligned text and a club's small crest.
#include <QTableWidgetItem>
#include <filesystem>

#include "world/world.h"

namespace tornelio::ui {

QTableWidgetItem* TextCell(const QString& text, Qt::Alignment align);

// The club's small crest as the cell's icon; an empty cell when the picture
// is missing or not of the small crests' size.
QTableWidgetItem* CrestCell(const World& w, int club, const std::filesystem::path& dataDir);

}  // namespace tornelio::ui
