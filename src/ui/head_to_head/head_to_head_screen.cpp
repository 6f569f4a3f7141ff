/*
 * A modal dialog that lists the meetings between two clubs. Two combo boxes pass the chosen clubs
 * to the model. The button asks the model for the matches, and Fill then rewrites the table and
 * the summary. Changing a combo only updates the model; the table changes only when the button is
 * pressed. OpenHeadToHead runs the dialog on the stack and returns when it closes.
 */
#include "ui/head_to_head/head_to_head_screen.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/common/background.h"
#include "ui/common/table_cells.h"
#include "ui/common/utf8_text.h"
#include "ui/history/history_widgets.h"

namespace tornelio::ui {
namespace {

// Column indexes used by Fill and by the stretch settings.
struct MeetingColumn {
  enum : int { kYear, kGround, kHome, kScore, kAway, kCompetition };
};

QComboBox* ClubList(const screens::HeadToHeadModel& model, int selected, const QString& name,
                    QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setAccessibleName(name);
  for (const screens::ClubItem& c : model.Clubs())
    box->addItem(FromUtf8(c.name));
  // Items are added in Clubs() order, so a combo index is also the model's club item index.
  box->setCurrentIndex(selected);
  return box;
}

}  // namespace

// ClubList reads model_, so model_ must already be constructed when first_ and second_ are
// initialized.
HeadToHeadScreen::HeadToHeadScreen(const World& w, int first, int second, QWidget* parent)
    : QDialog(parent),
      model_(w, first, second),
      first_(ClubList(model_, model_.SelectedFirst(), QStringLiteral("Primeiro time"), this)),
      second_(ClubList(model_, model_.SelectedSecond(), QStringLiteral("Segundo time"), this)),
      show_(new QPushButton(FromUtf8(screens::HeadToHeadModel::kShow), this)),
      table_(MakeHistoryTable(FromUtf8(screens::HeadToHeadModel::kTitle),
                              screens::HeadToHeadModel::Headers(), this)),
      summary_(new QLabel(this)) {
  setWindowTitle(FromUtf8(screens::HeadToHeadModel::kTitle));
  setModal(true);
  ApplyBackground(this);

  // Connected after ClubList has set the current index, so the initial selection does not call
  // SelectFirst or SelectSecond.
  connect(first_, &QComboBox::currentIndexChanged, this,
          [this](int item) { model_.SelectFirst(item); });
  connect(second_, &QComboBox::currentIndexChanged, this,
          [this](int item) { model_.SelectSecond(item); });
  show_->setAccessibleName(show_->text());
  show_->setDefault(true);
  // ShowMatches runs first, so Fill reads the rows for the currently selected pair.
  connect(show_, &QPushButton::clicked, this, [this] {
    model_.ShowMatches();
    Fill();
  });

  QHeaderView* header = table_->horizontalHeader();
  // The home and away club names share the spare width.
  header->setSectionResizeMode(MeetingColumn::kHome, QHeaderView::Stretch);
  header->setSectionResizeMode(MeetingColumn::kAway, QHeaderView::Stretch);
  header->setStretchLastSection(false);
  summary_->setAccessibleName(QStringLiteral("Resumo"));
  summary_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);

  auto* top = new QHBoxLayout;
  top->addWidget(first_, 1);
  top->addWidget(new QLabel(QStringLiteral("x"), this));
  top->addWidget(second_, 1);
  top->addWidget(show_);
  top->addWidget(MakeCloseButton(this));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(table_, 1);
  layout->addWidget(summary_);
  // The first fill shows the model's rows for the pair passed to the constructor.
  Fill();
  resize(900, 480);
}

void HeadToHeadScreen::Fill() {
  const std::vector<HeadToHeadRow>& rows = model_.Rows();
  // setRowCount drops rows beyond the new count; the remaining cells are replaced one by one.
  table_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const HeadToHeadRow& row = rows[r];
    table_->setItem(r, MeetingColumn::kYear, TextCell(QString::number(row.year), Qt::AlignLeft));
    table_->setItem(r, MeetingColumn::kGround, TextCell(FromUtf8(row.ground), Qt::AlignLeft));
    table_->setItem(r, MeetingColumn::kHome, TextCell(FromUtf8(row.home), Qt::AlignRight));
    table_->setItem(r, MeetingColumn::kScore, TextCell(FromUtf8(row.score), Qt::AlignCenter));
    table_->setItem(r, MeetingColumn::kAway, TextCell(FromUtf8(row.away), Qt::AlignLeft));
    table_->setItem(r, MeetingColumn::kCompetition,
                    TextCell(FromUtf8(row.competition), Qt::AlignLeft));
  }
  QStringList lines;
  for (const std::string& line : model_.Summaries())
    lines << FromUtf8(line);
  // One summary per line.
  summary_->setText(lines.join(QLatin1Char('\n')));
}

void OpenHeadToHead(const World& w, int first, int second, QWidget* parent) {
  // exec blocks until the dialog closes; the dialog is destroyed when the function returns.
  HeadToHeadScreen screen(w, first, second, parent);
  screen.exec();
}

}  // namespace tornelio::ui
