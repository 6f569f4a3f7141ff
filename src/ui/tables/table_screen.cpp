#include "ui/tables/table_screen.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/common/background.h"
#include "ui/common/images.h"
#include "ui/common/qt_colour.h"
#include "ui/common/utf8_text.h"
#include "ui/day/table_fit.h"

namespace tornelio::ui {
namespace {

constexpr int kPositionColumn = 0;
constexpr int kClubColumn = 1;
constexpr int kFirstValueColumn = 2;
constexpr int kCrestSize = 18;

QTableWidgetItem* Cell(const QString& text, const QColor& background, Qt::Alignment align) {
  auto* item = new QTableWidgetItem(text);
  item->setBackground(background);
  item->setForeground(Qt::black);
  item->setTextAlignment(align | Qt::AlignVCenter);
  return item;
}

void SetHeaders(QTableWidget* table) {
  const auto& columns = screens::TableColumns();
  table->setColumnCount(kFirstValueColumn + static_cast<int>(columns.size()));
  table->setHorizontalHeaderItem(kPositionColumn, new QTableWidgetItem(QString()));
  table->setHorizontalHeaderItem(kClubColumn, new QTableWidgetItem(QStringLiteral("Clube")));
  for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
    auto* header = new QTableWidgetItem(FromUtf8(columns[i].header));
    header->setToolTip(FromUtf8(columns[i].hint));
    table->setHorizontalHeaderItem(kFirstValueColumn + i, header);
  }
  QHeaderView* h = table->horizontalHeader();
  h->setSectionResizeMode(QHeaderView::ResizeToContents);
  h->setSectionResizeMode(kClubColumn, QHeaderView::Stretch);
  table->verticalHeader()->hide();
}

}  // namespace

TableScreen::TableScreen(const World& w, const std::filesystem::path& dataDir, QWidget* parent)
    : QDialog(parent),
      w_(w),
      dataDir_(dataDir),
      model_(w),
      countries_(new QComboBox(this)),
      heading_(new QLabel(this)),
      table_(new QTableWidget(this)) {
  setWindowTitle(FromUtf8(screens::TableModel::kTitle));
  setModal(true);
  ApplyBackground(this);

  countries_->setAccessibleName(QStringLiteral("País"));
  for (const screens::CountryItem& c : model_.Countries())
    countries_->addItem(FlagPixmap(w.countryLeagues[c.league].countryCode, dataDir_),
                        FromUtf8(c.name));
  countries_->setCurrentIndex(model_.SelectedCountry());
  connect(countries_, &QComboBox::currentIndexChanged, this, [this](int item) {
    model_.SelectCountry(item);
    Fill();
  });

  auto* top = new QHBoxLayout;
  top->addWidget(countries_);
  for (int d = 1; d <= kMaxDivisions; ++d) {
    const QString text = FromUtf8(screens::TableModel::DivisionButtonText(d));
    auto* button = new QPushButton(text, this);
    button->setAccessibleName(text);
    connect(button, &QPushButton::clicked, this, [this, d] { ShowDivision(d); });
    divisions_.push_back(button);
    top->addWidget(button);
  }
  top->addStretch(1);
  auto* close = new QPushButton(FromUtf8(screens::TableModel::kClose), this);
  close->setAccessibleName(QStringLiteral("Fechar"));
  close->setToolTip(QStringLiteral("Fechar"));
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  top->addWidget(close);

  heading_->setAccessibleName(QStringLiteral("Competição"));
  heading_->setAlignment(Qt::AlignCenter);
  QFont font = heading_->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.4);
  heading_->setFont(font);

  table_->setAccessibleName(FromUtf8(screens::TableModel::kTitle));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setTabKeyNavigation(false);
  table_->setIconSize(QSize(kCrestSize, kCrestSize));
  SetHeaders(table_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(heading_);
  layout->addWidget(table_);
  layout->addStretch(1);
  Fill();
  resize(720, sizeHint().height());
}

void TableScreen::ShowDivision(int division) {
  model_.SelectDivision(division);
  Fill();
}

void TableScreen::Fill() {
  for (int d = 1; d <= kMaxDivisions; ++d) {
    divisions_[d - 1]->setVisible(model_.DivisionCount() > 1 && d <= model_.DivisionCount());
    divisions_[d - 1]->setEnabled(d != model_.SelectedDivision());
  }
  heading_->setText(FromUtf8(model_.Heading()));
  const std::vector<screens::TableRow> rows = model_.Rows();
  table_->setRowCount(static_cast<int>(rows.size()));
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const screens::TableRow& row = rows[i];
    const QColor colour = ToQColor(screens::ColourOf(row.kind));
    table_->setItem(i, kPositionColumn, Cell(FromUtf8(row.position), colour, Qt::AlignRight));
    QTableWidgetItem* club = Cell(FromUtf8(row.name), colour, Qt::AlignLeft);
    club->setIcon(QIcon(MiniCrestPixmap(w_, row.club, dataDir_)));
    table_->setItem(i, kClubColumn, club);
    for (int v = 0; v < static_cast<int>(row.values.size()); ++v)
      table_->setItem(i, kFirstValueColumn + v,
                      Cell(QString::number(row.values[v]), colour, Qt::AlignRight));
  }
  // Every club in sight: no scroll bar hides the bottom of the table.
  FitHeightToRows(table_);
}

void OpenTableScreen(const World& w, const std::filesystem::path& dataDir, QWidget* parent) {
  TableScreen screen(w, dataDir, parent);
  screen.exec();
}

}  // namespace tornelio::ui
