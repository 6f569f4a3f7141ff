/*
 * Fills a modal dialog with one coach's titles from the trophy gallery model: the coach's name
 * above a table with year, crest, club name and flag columns. Fill walks the model's sections in
 * order. For each competition it adds a heading row spanning every column, then one row per title
 * under it. With no sections, a single heading row carries the model's empty text. The constructor
 * sets up the table and layout before calling Fill, and OpenTrophyGallery runs the dialog until it
 * closes.
 */
#include "ui/trophy_gallery/trophy_gallery_screen.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/common/background.h"
#include "ui/common/close_button.h"
#include "ui/common/images.h"
#include "ui/common/table_cells.h"
#include "ui/common/utf8_text.h"

namespace tornelio::ui {
namespace {

using screens::TrophyGalleryModel;

// Column positions used by Fill; the club-name column is the one that stretches to take the spare
// width.
constexpr int kGalleryYearColumn = 0;
constexpr int kGalleryCrestColumn = 1;
constexpr int kGalleryClubColumn = 2;
constexpr int kGalleryFlagColumn = 3;

// Builds the cell of a competition heading row as left-aligned bold text on a pale grey-blue
// background; Fill puts it in column 0 and spans it across the row.
QTableWidgetItem* GalleryHeadingCell(const QString& text) {
  QTableWidgetItem* item = TextCell(text, Qt::AlignLeft);
  QFont font = item->font();
  font.setBold(true);
  item->setFont(font);
  item->setBackground(QColor(225, 225, 235));
  return item;
}

}  // namespace

// The table starts with no rows and one column per model header, and Fill adds the rows only after
// the widgets and layout exist.
TrophyGalleryScreen::TrophyGalleryScreen(const World& w, int coach,
                                         const std::filesystem::path& dataDir, QWidget* parent)
    : QDialog(parent),
      model_(w, coach),
      name_(new QLabel(this)),
      table_(new QTableWidget(0, static_cast<int>(TrophyGalleryModel::Headers().size()), this)) {
  setWindowTitle(FromUtf8(TrophyGalleryModel::kTitle));
  setModal(true);
  ApplyBackground(this);

  name_->setAccessibleName(QStringLiteral("Técnico"));
  QFont font = name_->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.4);
  name_->setFont(font);
  auto* close = MakeCloseButton(this);
  auto* top = new QHBoxLayout;
  top->addWidget(name_, 1);
  top->addWidget(close);

  table_->setAccessibleName(FromUtf8(TrophyGalleryModel::kTitle));
  QStringList labels;
  for (const std::string& h : TrophyGalleryModel::Headers())
    labels << FromUtf8(h);
  table_->setHorizontalHeaderLabels(labels);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setTabKeyNavigation(false);
  table_->verticalHeader()->hide();
  // Rows are 20 pixels high, so the 18-by-18 crests and flags set just below fit with a small
  // margin.
  table_->verticalHeader()->setDefaultSectionSize(20);
  table_->setIconSize(QSize(18, 18));
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Every column fits its contents except the club name, which takes whatever width is left in the
  // 480-pixel dialog.
  table_->horizontalHeader()->setSectionResizeMode(kGalleryClubColumn, QHeaderView::Stretch);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(table_, 1);
  Fill(w, dataDir);
  resize(480, 460);
}

void TrophyGalleryScreen::Fill(const World& w, const std::filesystem::path& dataDir) {
  name_->setText(FromUtf8(model_.CoachName()));
  const int columns = table_->columnCount();
  // Appends a row at the bottom and spans its single cell across all columns, so a heading reads
  // as one line over the titles below it.
  auto addHeading = [&](const QString& text) {
    const int row = table_->rowCount();
    table_->insertRow(row);
    table_->setItem(row, 0, GalleryHeadingCell(text));
    table_->setSpan(row, 0, 1, columns);
  };
  // With no sections the loop below adds nothing, so the empty text becomes the table's only row.
  if (model_.Sections().empty()) addHeading(FromUtf8(TrophyGalleryModel::EmptyText()));
  for (const screens::GallerySection& section : model_.Sections()) {
    addHeading(FromUtf8(section.competition));
    for (const screens::GalleryLine& line : section.lines) {
      const int row = table_->rowCount();
      table_->insertRow(row);
      table_->setItem(row, kGalleryYearColumn, TextCell(FromUtf8(line.year), Qt::AlignLeft));
      table_->setItem(row, kGalleryCrestColumn, CrestCell(w, line.club, dataDir));
      table_->setItem(row, kGalleryClubColumn, TextCell(FromUtf8(line.clubName), Qt::AlignLeft));
      // The flag cell holds only an icon, with no text, made from the line's country and the data
      // directory.
      auto* flag = new QTableWidgetItem;
      flag->setIcon(QIcon(FlagPixmap(line.country, dataDir)));
      table_->setItem(row, kGalleryFlagColumn, flag);
    }
  }
}

void OpenTrophyGallery(const World& w, int coach, const std::filesystem::path& dataDir,
                       QWidget* parent) {
  TrophyGalleryScreen screen(w, coach, dataDir, parent);
  screen.exec();
}

}  // namespace tornelio::ui
