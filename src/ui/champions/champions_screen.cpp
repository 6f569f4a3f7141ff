/*
 * Lists the champions' history in a modal dialog, one row per ChampionLine from a ChampionsModel,
 * with year, champion, runner-up and scorer. A PickerBar over the model's picker has two
 * callbacks. Its selection callback passes the chosen entry to the model, and its refresh callback
 * calls Fill. Fill resizes the table to the model's rows and rewrites every cell.
 * OpenChampionsScreen runs the dialog on the stack until it closes.
 */
#include "ui/champions/champions_screen.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/common/background.h"
#include "ui/common/table_cells.h"
#include "ui/common/utf8_text.h"
#include "ui/history/history_widgets.h"

namespace tornelio::ui {
namespace {

// Column indices of the table, in the order Fill writes a line's fields.
struct ChampionColumn {
  enum : int { kYear, kChampion, kRunnerUp, kScorer };
};

}  // namespace

ChampionsScreen::ChampionsScreen(const World& w, const std::filesystem::path& dataDir,
                                 QWidget* parent)
    : QDialog(parent), model_(w) {
  setWindowTitle(FromUtf8(screens::ChampionsModel::kTitle));
  setModal(true);
  ApplyBackground(this);

  bar_ = new PickerBar(
      model_.Picker(), dataDir, [this](int item) { model_.Picker().SelectEntry(item); },
      [this] { Fill(); }, this);
  table_ = MakeHistoryTable(FromUtf8(screens::ChampionsModel::kTitle),
                            screens::ChampionsModel::Headers(), this);
  // The clubs share the room the scorer's line leaves.
  table_->horizontalHeader()->setSectionResizeMode(ChampionColumn::kChampion, QHeaderView::Stretch);
  table_->horizontalHeader()->setSectionResizeMode(ChampionColumn::kRunnerUp, QHeaderView::Stretch);
  // Last-section stretch is turned off so the scorer column does not also take leftover width from
  // the two club columns.
  table_->horizontalHeader()->setStretchLastSection(false);

  auto* top = new QHBoxLayout;
  top->addWidget(bar_);
  top->addStretch(1);
  top->addWidget(MakeCloseButton(this));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(table_, 1);
  Fill();
  resize(1000, 480);
}

void ChampionsScreen::Fill() {
  const std::vector<screens::ChampionLine> rows = model_.Rows();
  table_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const screens::ChampionLine& line = rows[r];
    const std::string* texts[] = {&line.year, &line.champion, &line.runnerUp, &line.scorer};
    // Four columns, one per pointer in texts, following the ChampionColumn order.
    for (int c = 0; c < 4; ++c)
      table_->setItem(r, c, TextCell(FromUtf8(*texts[c]), Qt::AlignLeft));
  }
}

void OpenChampionsScreen(const World& w, const std::filesystem::path& dataDir, QWidget* parent) {
  ChampionsScreen screen(w, dataDir, parent);
  screen.exec();
}

}  // namespace tornelio::ui
