/*
 * Builds items for the club tables: text aligned as asked and centred vertically, and a club's
 * small crest as an icon.
 */
#include "ui/common/table_cells.h"

#include "ui/common/images.h"

namespace tornelio::ui {

namespace {

constexpr int kCrestSize = 18;

}  // namespace

QTableWidgetItem* TextCell(const QString& text, Qt::Alignment align) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(align | Qt::AlignVCenter);
  return item;
}

QTableWidgetItem* CrestCell(const World& w, int club, const std::filesystem::path& dataDir) {
  auto* item = new QTableWidgetItem;
  const QPixmap crest = MiniCrestPixmap(w, club, dataDir);
  // Only an 18 by 18 crest becomes the icon; otherwise the item stays empty.
  if (!crest.isNull() && crest.width() == kCrestSize && crest.height() == kCrestSize)
    item->setIcon(QIcon(crest));
  return item;
}

}  // namespace tornelio::ui
