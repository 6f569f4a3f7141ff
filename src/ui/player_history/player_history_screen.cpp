/*
 * Shows one player's history in a modal dialog backed by screens::PlayerHistoryModel. It holds a
 * paged career table that ends in a bold total row, and a table of the season's games. The "<<"
 * and ">>" buttons move the model's page and call FillCareer to redraw; FillGames runs only once,
 * at construction. A double-click on a season game opens that game's MatchReportScreen modally on
 * top. OpenPlayerHistory builds the dialog on the stack and runs it until it closes.
 */
#include "ui/player_history/player_history_screen.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/common/background.h"
#include "ui/common/event_icons.h"
#include "ui/common/table_cells.h"
#include "ui/common/utf8_text.h"
#include "ui/day/match_report_screen.h"
#include "ui/history/history_widgets.h"

namespace tornelio::ui {
namespace {

// The column indexes of the season table, in the order of its "Data", "Jogo" and "Nota" headers.
struct SeasonGameColumn {
  enum : int { kDate, kGame, kGrade };
};

QLabel* SectionHeading(const char* text, QWidget* parent) {
  auto* label = new QLabel(FromUtf8(text), parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

// autoDefault is off, so the Enter key in the dialog does not press a page button.
QPushButton* PageButton(const char* text, const QString& name, QWidget* parent) {
  auto* button = new QPushButton(FromUtf8(text), parent);
  button->setAccessibleName(name);
  button->setToolTip(name);
  button->setAutoDefault(false);
  button->setFixedWidth(40);
  return button;
}

// Headers, tooltips and optional icons come from the model's column list. Column 1, the club
// written by SetCareerRow, takes the spare width. FillCareer bolds item(totalRow, c) for every
// column, so the list must not have more columns than the seven cells SetCareerRow fills.
void SetCareerHeaders(QTableWidget* table) {
  const auto& columns = screens::PlayerHistoryModel::CareerColumns();
  table->setColumnCount(static_cast<int>(columns.size()));
  for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
    auto* header = new QTableWidgetItem(FromUtf8(columns[c].header));
    header->setToolTip(FromUtf8(columns[c].hint));
    const QPixmap icon = EventIconPixmap(columns[c].icon);
    if (!icon.isNull()) header->setIcon(QIcon(icon));
    table->setHorizontalHeaderItem(c, header);
  }
  table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  table->horizontalHeader()->setStretchLastSection(false);
}

void SetCareerRow(QTableWidget* table, int r, const CareerLine& line) {
  // A year of 0 or less leaves the cell empty rather than showing "0".
  const QString year = line.year > 0 ? QString::number(line.year) : QString();
  table->setItem(r, 0, TextCell(year, Qt::AlignLeft));
  table->setItem(r, 1, TextCell(FromUtf8(line.club), Qt::AlignLeft));
  // These fill columns 2 to 6 in this order: games, goals, yellow cards, red cards, injuries.
  const int values[] = {line.games, line.goals, line.yellows, line.reds, line.injuries};
  for (int v = 0; v < 5; ++v)
    table->setItem(r, 2 + v, TextCell(QString::number(values[v]), Qt::AlignRight));
}

}  // namespace

PlayerHistoryScreen::PlayerHistoryScreen(const World& w, int player,
                                         const std::filesystem::path& dataDir, QWidget* parent)
    : QDialog(parent),
      w_(w),
      dataDir_(dataDir),
      model_(w, player),
      name_(new QLabel(this)),
      previous_(PageButton(screens::PlayerHistoryModel::kPrevious,
                           QStringLiteral("Página anterior"), this)),
      next_(
          PageButton(screens::PlayerHistoryModel::kNext, QStringLiteral("Próxima página"), this)) {
  setWindowTitle(FromUtf8(screens::PlayerHistoryModel::kTitle));
  // setModal(true) makes the history block the other windows of the program while it is open.
  setModal(true);
  ApplyBackground(this);

  name_->setAccessibleName(QStringLiteral("Jogador"));
  name_->setText(FromUtf8(model_.Name()));
  QFont big = name_->font();
  big.setBold(true);
  // The name is set 1.4 times larger than the label's default font, so 10 pt becomes 14 pt.
  big.setPointSizeF(big.pointSizeF() * 1.4);
  name_->setFont(big);

  // The table is created with no columns; SetCareerHeaders sets the column count and headers next.
  career_ = MakeHistoryTable(FromUtf8(screens::PlayerHistoryModel::kCareerHeading), {}, this);
  SetCareerHeaders(career_);
  // Each page button moves the model first and then redraws, so the table and the buttons' states
  // follow the new page.
  connect(previous_, &QPushButton::clicked, this, [this] {
    model_.PreviousPage();
    FillCareer();
  });
  connect(next_, &QPushButton::clicked, this, [this] {
    model_.NextPage();
    FillCareer();
  });

  games_ = MakeHistoryTable(FromUtf8(screens::PlayerHistoryModel::kSeasonHeading),
                            {"Data", "Jogo", "Nota"}, this);
  games_->horizontalHeader()->setSectionResizeMode(SeasonGameColumn::kGame, QHeaderView::Stretch);
  games_->horizontalHeader()->setStretchLastSection(false);
  // Qt drops the column argument of cellDoubleClicked, so only the row reaches OpenReport.
  connect(games_, &QTableWidget::cellDoubleClicked, this, [this](int row) { OpenReport(row); });

  auto* top = new QHBoxLayout;
  top->addWidget(name_, 1);
  top->addWidget(MakeCloseButton(this));
  auto* careerBar = new QHBoxLayout;
  careerBar->addWidget(SectionHeading(screens::PlayerHistoryModel::kCareerHeading, this), 1);
  careerBar->addWidget(previous_);
  careerBar->addWidget(next_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(careerBar);
  layout->addWidget(career_, 1);
  layout->addWidget(SectionHeading(screens::PlayerHistoryModel::kSeasonHeading, this));
  layout->addWidget(games_, 1);
  // The tables are filled only after every widget exists, because FillCareer also shows, hides and
  // enables the page buttons.
  FillCareer();
  FillGames();
  resize(560, 600);
}

// The table gets one row per career line plus the total. For example, a page of 3 lines fills rows
// 0 to 2 and puts the total in row 3; an empty page shows just the total in row 0.
void PlayerHistoryScreen::FillCareer() {
  const std::vector<CareerLine> page = model_.CareerPage();
  career_->setRowCount(static_cast<int>(page.size()) + 1);
  for (int r = 0; r < static_cast<int>(page.size()); ++r)
    SetCareerRow(career_, r, page[r]);
  const int totalRow = static_cast<int>(page.size());
  SetCareerRow(career_, totalRow, model_.Total());
  for (int c = 0; c < career_->columnCount(); ++c) {
    QFont bold = career_->item(totalRow, c)->font();
    bold.setBold(true);
    career_->item(totalRow, c)->setFont(bold);
  }
  // The page buttons are hidden when everything fits on one page. When there are several pages
  // they are shown, but disabled at either end.
  const bool paged = model_.HasPreviousPage() || model_.HasNextPage();
  previous_->setVisible(paged);
  next_->setVisible(paged);
  previous_->setEnabled(model_.HasPreviousPage());
  next_->setEnabled(model_.HasNextPage());
}

// One row per season game in the model's order, so a row number is also an index into
// SeasonGames() for OpenReport.
void PlayerHistoryScreen::FillGames() {
  const auto& games = model_.SeasonGames();
  games_->setRowCount(static_cast<int>(games.size()));
  for (int r = 0; r < static_cast<int>(games.size()); ++r) {
    games_->setItem(r, SeasonGameColumn::kDate, TextCell(FromUtf8(games[r].date), Qt::AlignLeft));
    games_->setItem(r, SeasonGameColumn::kGame, TextCell(FromUtf8(games[r].game), Qt::AlignLeft));
    games_->setItem(r, SeasonGameColumn::kGrade,
                    TextCell(FromUtf8(games[r].grade), Qt::AlignRight));
  }
}

void PlayerHistoryScreen::OpenReport(int row) {
  const auto& games = model_.SeasonGames();
  // Rows outside the season list are ignored.
  if (row < 0 || row >= static_cast<int>(games.size())) return;
  // The report opens modally over this dialog and returns here when it closes.
  MatchReportScreen report(w_, games[row].report, dataDir_, this);
  report.exec();
}

void OpenPlayerHistory(const World& w, int player, const std::filesystem::path& dataDir,
                       QWidget* parent) {
  // The dialog lives on the stack only until exec() returns.
  PlayerHistoryScreen screen(w, player, dataDir, parent);
  screen.exec();
}

}  // namespace tornelio::ui
