/*
 * Builds the modal coach ranking dialog on top of a CoachRankingModel, which holds all the
 * selection and paging state, so the widgets only mirror it. The country box and the ranking table
 * push each choice into the model and then redraw. A country change calls FillRanking, which
 * rebuilds every row and then calls ShowCoach. A row selection or a page button calls only
 * ShowCoach, which redraws the name, points, career table, page buttons, titles and gallery
 * button. BuildCoachSide must run before the first FillRanking, because ShowCoach writes to the
 * widgets it creates.
 */
#include "ui/coach_ranking/coach_ranking_screen.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/common/background.h"
#include "ui/common/images.h"
#include "ui/common/table_cells.h"
#include "ui/common/utf8_text.h"
#include "ui/trophy_gallery/trophy_gallery_screen.h"

namespace tornelio::ui {
namespace {

using screens::CoachRankingModel;

// In the ranking table the coach name and current club columns hold text, so they are left-aligned
// and stretched; every other column is a right-aligned number.
constexpr int kCoachNameColumn = 1;
constexpr int kCurrentClubColumn = 2;
// In the career table column 0 is the year and this column is the club; the five counts follow in
// columns 2 to 6.
constexpr int kCareerClubColumn = 1;

// Makes a read-only table whose column count and header labels come from `headers`, with no rows
// yet. Selection is by whole row, one row at a time, and Tab leaves the table instead of moving
// between cells. Every column starts fitted to its contents, and callers switch chosen columns to
// Stretch afterwards.
QTableWidget* MakeRankingTable(const std::vector<std::string>& headers, const QString& name,
                               QWidget* parent) {
  auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
  table->setAccessibleName(name);
  QStringList labels;
  for (const std::string& h : headers)
    labels << FromUtf8(h);
  table->setHorizontalHeaderLabels(labels);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setTabKeyNavigation(false);
  table->verticalHeader()->hide();
  table->verticalHeader()->setDefaultSectionSize(20);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  return table;
}

// Multiplies the label's default point size by `scale`, so 1.4 on a 10-point font gives 14 points.
// The caller sets the text.
QLabel* RankingBoldLabel(const QString& name, double scale, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setAccessibleName(name);
  QFont font = label->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * scale);
  label->setFont(font);
  return label;
}

// The accessible name also serves as the tooltip, so the hint matches what a screen reader
// announces.
QPushButton* RankingButton(const char* text, const QString& name, QWidget* parent) {
  auto* button = new QPushButton(FromUtf8(text), parent);
  button->setAccessibleName(name);
  button->setToolTip(name);
  return button;
}

// Fills one career row: year and club go left-aligned into columns 0 and 1, then j, v, d, pr and
// tit go right-aligned into columns 2 to 6, in that order.
void SetCareerRow(QTableWidget* table, int row, const CoachCareerLine& line) {
  const Qt::Alignment right = Qt::AlignRight;
  table->setItem(row, 0, TextCell(FromUtf8(line.year), Qt::AlignLeft));
  table->setItem(row, kCareerClubColumn, TextCell(FromUtf8(line.club), Qt::AlignLeft));
  const int values[] = {line.j, line.v, line.d, line.pr, line.tit};
  for (int i = 0; i < 5; ++i)
    table->setItem(row, kCareerClubColumn + 1 + i, TextCell(QString::number(values[i]), right));
}

}  // namespace

CoachRankingScreen::CoachRankingScreen(const World& w, int coach,
                                       const std::filesystem::path& dataDir, QWidget* parent)
    : QDialog(parent),
      w_(w),
      dataDir_(dataDir),
      model_(w, coach),
      countries_(new QComboBox(this)),
      ranking_(MakeRankingTable(CoachRankingModel::Headers(), FromUtf8(CoachRankingModel::kTitle),
                                this)),
      note_(new QLabel(FromUtf8(CoachRankingModel::kNote), this)) {
  setWindowTitle(FromUtf8(CoachRankingModel::kTitle));
  setModal(true);
  ApplyBackground(this);

  countries_->setAccessibleName(QStringLiteral("País"));
  for (const screens::RankingCountry& c : model_.Countries())
    countries_->addItem(FlagPixmap(c.country, dataDir_), FromUtf8(c.name));
  // The index is set before the connect below, so this first choice does not call SelectCountry
  // and FillRanking; the constructor's own FillRanking does that once.
  countries_->setCurrentIndex(model_.SelectedCountry());
  countries_->setVisible(model_.CountrySelectorShown());
  // The combo item index goes straight to the model, so the item order must stay the same as
  // model_.Countries().
  connect(countries_, &QComboBox::currentIndexChanged, this, [this](int item) {
    model_.SelectCountry(item);
    FillRanking();
  });
  auto* close = RankingButton(CoachRankingModel::kClose, QStringLiteral("Fechar"), this);
  // Rejecting ends exec() in OpenCoachRanking.
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  auto* top = new QHBoxLayout;
  top->addWidget(countries_);
  top->addStretch(1);
  top->addWidget(close);

  ranking_->horizontalHeader()->setSectionResizeMode(kCoachNameColumn, QHeaderView::Stretch);
  ranking_->horizontalHeader()->setSectionResizeMode(kCurrentClubColumn, QHeaderView::Stretch);
  // Fires for user selections only, because FillRanking blocks this signal while it rebuilds.
  // currentRow() is -1 when no row is current.
  connect(ranking_, &QTableWidget::itemSelectionChanged, this, [this] {
    model_.SelectLine(ranking_->currentRow());
    ShowCoach();
  });
  note_->setAccessibleName(QStringLiteral("Observação"));
  note_->setWordWrap(true);
  note_->setVisible(model_.NoteShown());
  auto* left = new QVBoxLayout;
  left->addWidget(ranking_, 1);
  left->addWidget(note_);

  auto* middle = new QHBoxLayout;
  // The ranking gets three fifths of the width and the coach side two fifths.
  middle->addLayout(left, 3);
  middle->addWidget(BuildCoachSide(), 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(middle, 1);
  // Runs after BuildCoachSide has created the widgets that ShowCoach fills.
  FillRanking();
  resize(1060, 640);
}

// Builds the right-hand column. The page buttons move only the model's career page and redraw the
// coach side, and the ranking table is left as it is.
QWidget* CoachRankingScreen::BuildCoachSide() {
  auto* side = new QWidget(this);
  name_ = RankingBoldLabel(QStringLiteral("Técnico"), 1.4, side);
  points_ = new QLabel(side);
  points_->setAccessibleName(QStringLiteral("Pontos"));
  career_ = MakeRankingTable(CoachRankingModel::CareerHeaders(), QStringLiteral("Carreira"), side);
  career_->horizontalHeader()->setSectionResizeMode(kCareerClubColumn, QHeaderView::Stretch);
  previous_ = RankingButton(CoachRankingModel::kPrevious, QStringLiteral("Página anterior"), side);
  next_ = RankingButton(CoachRankingModel::kNext, QStringLiteral("Próxima página"), side);
  connect(previous_, &QPushButton::clicked, this, [this] {
    model_.PreviousPage();
    ShowCoach();
  });
  connect(next_, &QPushButton::clicked, this, [this] {
    model_.NextPage();
    ShowCoach();
  });
  auto* pages = new QHBoxLayout;
  pages->addWidget(previous_);
  pages->addStretch(1);
  pages->addWidget(next_);

  auto* titlesHeading = RankingBoldLabel(FromUtf8(CoachRankingModel::kTitles), 1.0, side);
  // RankingBoldLabel sets only the accessible name, so the visible heading text is set here.
  titlesHeading->setText(FromUtf8(CoachRankingModel::kTitles));
  titles_ = new QLabel(side);
  titles_->setAccessibleName(FromUtf8(CoachRankingModel::kTitles));
  titles_->setWordWrap(true);
  titles_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  // The player can select and copy the titles text but cannot edit it.
  titles_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  gallery_ =
      RankingButton(CoachRankingModel::kGallery, FromUtf8(CoachRankingModel::kGallery), side);
  connect(gallery_, &QPushButton::clicked, this, &CoachRankingScreen::OpenGallery);

  auto* layout = new QVBoxLayout(side);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(name_);
  layout->addWidget(points_);
  layout->addWidget(career_, 1);
  layout->addLayout(pages);
  layout->addWidget(titlesHeading);
  layout->addWidget(titles_);
  layout->addWidget(gallery_);
  return side;
}

void CoachRankingScreen::FillRanking() {
  const std::vector<screens::CoachRankingLine>& lines = model_.Lines();
  // Keeps the row rebuild and the selectRow below from sending selections back into the model;
  // ShowCoach is called once by hand at the end instead.
  const QSignalBlocker quiet(ranking_);
  ranking_->setRowCount(static_cast<int>(lines.size()));
  for (int row = 0; row < static_cast<int>(lines.size()); ++row) {
    const std::vector<std::string>& cells = lines[row].cells;
    // Each line's cells fill columns from the left, so a line with fewer cells than there are
    // headers leaves the rest of its row empty.
    for (int col = 0; col < static_cast<int>(cells.size()); ++col) {
      const bool text = col == kCoachNameColumn || col == kCurrentClubColumn;
      ranking_->setItem(row, col,
                        TextCell(FromUtf8(cells[col]), text ? Qt::AlignLeft : Qt::AlignRight));
    }
  }
  // A negative selected line leaves no row highlighted; otherwise the selected row is also
  // scrolled into view.
  if (model_.SelectedLine() >= 0) {
    ranking_->selectRow(model_.SelectedLine());
    ranking_->scrollToItem(ranking_->item(model_.SelectedLine(), 0));
  }
  ShowCoach();
}

// Redraws the whole coach side from the model. With a coach selected, the career table has one row
// per career line plus a total row, so three lines give four rows; with no coach selected it has
// no rows.
void CoachRankingScreen::ShowCoach() {
  name_->setText(FromUtf8(model_.CoachName()));
  points_->setText(FromUtf8(model_.PointsText()));
  const std::vector<CoachCareerLine> lines = model_.CareerLines();
  const int rows = static_cast<int>(lines.size());
  career_->setRowCount(model_.SelectedCoach() >= 0 ? rows + 1 : 0);
  for (int row = 0; row < rows; ++row)
    SetCareerRow(career_, row, lines[row]);
  if (model_.SelectedCoach() >= 0) {
    // The total row goes last and is made bold cell by cell below.
    SetCareerRow(career_, rows, model_.Total());
    for (int col = 0; col < career_->columnCount(); ++col) {
      QFont bold = career_->item(rows, col)->font();
      bold.setBold(true);
      career_->item(rows, col)->setFont(bold);
    }
  }
  previous_->setVisible(model_.PreviousShown());
  next_->setVisible(model_.NextShown());
  QStringList titleLines;
  for (const std::string& line : model_.TitleLines())
    titleLines << FromUtf8(line);
  // The title lines become one word-wrapped label, joined by newlines.
  titles_->setText(titleLines.join('\n'));
  // The button is disabled whenever SelectedCoach() is negative, so OpenGallery only runs for a
  // real coach.
  gallery_->setEnabled(model_.SelectedCoach() >= 0);
}

// Opens the selected coach's trophy gallery as a dialog over this one.
void CoachRankingScreen::OpenGallery() {
  OpenTrophyGallery(w_, model_.SelectedCoach(), dataDir_, this);
}

void OpenCoachRanking(const World& w, int coach, const std::filesystem::path& dataDir,
                      QWidget* parent) {
  // The dialog lives on the stack and exec() blocks until it closes, so the dialog is destroyed
  // when this function returns.
  CoachRankingScreen screen(w, coach, dataDir, parent);
  screen.exec();
}

}  // namespace tornelio::ui
