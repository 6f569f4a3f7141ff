/*
 * Builds a modal dialog for one tournament's table. A TournamentTableModel is built once from the
 * world and the code, and it lives only inside the constructor. Its groups become StandingsTables
 * laid out two per grid row, and its bracket becomes a read-only five-column table below them.
 * Everything sits in a scroll area under a row with the bold title and "Fechar", which accepts the
 * dialog. groups_ and bracket_ keep the created tables so the accessors can return them.
 */
#include "ui/national_team/tournament_table_screen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/common/background.h"
#include "ui/common/named_button.h"
#include "ui/common/table_cells.h"
#include "ui/common/utf8_text.h"
#include "ui/day/table_fit.h"
#include "ui/tables/standings_table.h"

namespace tornelio::ui {
namespace {

constexpr int kGroupsPerLine = 2;
// The two unnamed columns hold the two sides, with "Placar" between them, so only phase, game and
// score carry headers.
const QStringList kBracketColumns = {QStringLiteral("Fase"), QStringLiteral("Jogo"), QString(),
                                     QStringLiteral("Placar"), QString()};

QLabel* BoldLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(QStringLiteral("<b>%1</b>").arg(text.toHtmlEscaped()), parent);
  label->setAccessibleName(text);
  return label;
}

// The table has one row per game. The side columns share the spare width, and each side is aligned
// toward the centred score: side A to the right, side B to the left.
QTableWidget* BracketTable(const std::vector<screens::NtBracketGame>& games, QWidget* parent) {
  auto* table = new QTableWidget(static_cast<int>(games.size()),
                                 static_cast<int>(kBracketColumns.size()), parent);
  table->setAccessibleName(QStringLiteral("Mata-mata"));
  table->setHorizontalHeaderLabels(kBracketColumns);
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setTabKeyNavigation(false);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Columns 2 and 4 are the sides. The line above sets every column to fit its contents, and these
  // two are then switched to stretch.
  table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  table->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
  for (int r = 0; r < static_cast<int>(games.size()); ++r) {
    const screens::NtBracketGame& g = games[r];
    table->setItem(r, 0, TextCell(FromUtf8(g.stage), Qt::AlignLeft));
    table->setItem(r, 1, TextCell(FromUtf8(g.number), Qt::AlignLeft));
    table->setItem(r, 2, TextCell(FromUtf8(g.sideA), Qt::AlignRight));
    table->setItem(r, 3, TextCell(FromUtf8(g.score), Qt::AlignCenter));
    table->setItem(r, 4, TextCell(FromUtf8(g.sideB), Qt::AlignLeft));
  }
  FitHeightToRows(table);
  return table;
}

}  // namespace

TournamentTableScreen::TournamentTableScreen(const World& w, int code,
                                             const std::filesystem::path& dataDir, QWidget* parent)
    : QDialog(parent) {
  const screens::TournamentTableModel model(w, code);
  const QString title = FromUtf8(model.Title());
  setWindowTitle(title);
  setModal(true);
  ApplyBackground(this);

  auto* page = new QWidget(this);
  // Neither the page nor the scroll viewport paints its own background, so the background applied
  // to the dialog shows through behind the tables.
  page->setAutoFillBackground(false);
  auto* grid = new QGridLayout;
  int index = 0;
  for (const screens::NtGroupTable& group : model.Groups()) {
    auto* box = new QVBoxLayout;
    box->addWidget(BoldLabel(FromUtf8(group.name), page));
    auto* table = new StandingsTable(w, dataDir, page);
    table->setAccessibleName(FromUtf8(group.name));
    table->Show(group.rows);
    box->addWidget(table);
    // Groups fill the grid row by row, kGroupsPerLine wide. For example, index 0 goes to (0,0), 1
    // to (0,1), 2 to (1,0) and 3 to (1,1).
    grid->addLayout(box, index / kGroupsPerLine, index % kGroupsPerLine);
    groups_.push_back(table);
    ++index;
  }
  bracket_ = BracketTable(model.Bracket(), page);
  auto* content = new QVBoxLayout(page);
  content->addLayout(grid);
  content->addWidget(BoldLabel(QStringLiteral("Mata-mata"), page));
  content->addWidget(bracket_);
  // The final stretch keeps the tables at the top when the content is shorter than the view.
  content->addStretch(1);

  auto* scroll = new QScrollArea(this);
  scroll->setWidget(page);
  // A resizable widget lets the page follow the viewport's width, while its height can still
  // exceed the viewport and scroll.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->viewport()->setAutoFillBackground(false);

  auto* close = NamedButton(QStringLiteral("Fechar"), this);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BoldLabel(title, this));
  buttons->addStretch(1);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(scroll, 1);
  resize(1000, 720);
}

}  // namespace tornelio::ui
