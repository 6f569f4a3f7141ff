/*
 * Lists the saves found in the data folder and shows a summary of the selected one beside the
 * list, read from the save file on every change of selection. Loading builds a new World and keeps
 * it only when LoadGame succeeds, then accepts the dialog so that the caller can take it with
 * takeLoadedWorld. Deleting asks first, removes the file and then the list entry, and refreshes
 * the summary.
 */
#include "ui/saved_games/load_screen.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "files/saved_game.h"
#include "files/saved_game_files.h"
#include "files/saved_game_summary.h"
#include "ui/common/background.h"
#include "ui/common/message_box.h"
#include "ui/common/utf8_text.h"
#include "world/random.h"

namespace tornelio::ui {
namespace {

// A value a screen reader names and the keyboard can reach.
QLabel* SummaryValue(const QString& name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setAccessibleName(name);
  // Selectable by keyboard and reachable by Tab, so that each value can be focused and read rather
  // than only seen.
  label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  label->setFocusPolicy(Qt::TabFocus);
  label->setWordWrap(true);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

}  // namespace

LoadScreen::LoadScreen(std::filesystem::path dataDir, QWidget* parent)
    : QDialog(parent),
      dataDir_(std::move(dataDir)),
      files_(new QListWidget(this)),
      coach_(SummaryValue(QStringLiteral("Técnico"), this)),
      club_(SummaryValue(QStringLiteral("Time"), this)),
      year_(SummaryValue(QStringLiteral("Ano"), this)),
      nextGame_(SummaryValue(QStringLiteral("Próximo Jogo"), this)),
      invalid_(new QLabel(this)),
      load_(new QPushButton(QStringLiteral("Carregar"), this)),
      cancel_(new QPushButton(QStringLiteral("Cancelar"), this)),
      delete_(new QPushButton(QStringLiteral("Apagar "), this)) {
  setWindowTitle(QStringLiteral("Carregar jogo"));
  ApplyBackground(this);
  invalid_->setStyleSheet(QStringLiteral("color: #ffcc00; font-weight: bold;"));
  files_->setAccessibleName(QStringLiteral("Jogos salvos"));

  auto* summary = new QFormLayout;
  summary->addRow(QStringLiteral("Técnico:"), coach_);
  summary->addRow(QStringLiteral("Time:"), club_);
  summary->addRow(year_);
  summary->addRow(QStringLiteral("Próximo Jogo:"), nextGame_);
  summary->addRow(invalid_);

  auto* side = new QVBoxLayout;
  side->setContentsMargins(0, 0, 0, 0);
  side->addLayout(summary);
  side->addStretch(1);
  side->addWidget(load_);
  side->addWidget(delete_);
  side->addWidget(cancel_);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(14, 14, 14, 14);
  layout->setSpacing(14);
  layout->addWidget(files_, 1);
  auto* sidePanel = new QWidget(this);
  sidePanel->setLayout(side);
  sidePanel->setFixedWidth(250);
  layout->addWidget(sidePanel);
  resize(560, 320);

  // The new row number is dropped; ShowSummary reads the current item itself.
  connect(files_, &QListWidget::currentRowChanged, this, &LoadScreen::ShowSummary);
  // Enter or a double click on a save loads it.
  connect(files_, &QListWidget::itemActivated, this, &LoadScreen::LoadSelected);
  connect(load_, &QPushButton::clicked, this, &LoadScreen::LoadSelected);
  connect(delete_, &QPushButton::clicked, this, &LoadScreen::DeleteSelected);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  // Filled after the connections, so that the summary and buttons follow the list from the start.
  FillList();
}

void LoadScreen::FillList() {
  files_->clear();
  for (const std::string& name : ListSaves(dataDir_))
    files_->addItem(FromUtf8(name));
  // Called directly, so that the buttons and labels match the refilled list even if the current
  // row did not change.
  ShowSummary();
}

void LoadScreen::ClearSummary() {
  for (QLabel* label : {coach_, club_, year_, nextGame_, invalid_})
    label->clear();
}

void LoadScreen::ShowSummary() {
  // Cleared first, so that no value of the previously selected save remains when this one's
  // summary cannot be read or is invalid.
  ClearSummary();
  const QListWidgetItem* item = files_->currentItem();
  load_->setEnabled(item != nullptr);
  delete_->setEnabled(item != nullptr);
  if (!item) return;
  const auto summary = ReadSaveSummary(SaveFilePath(dataDir_, item->text().toStdString()));
  // An unreadable summary leaves the panel blank, yet Carregar and Apagar stay enabled for the
  // file.
  if (!summary) return;
  if (!summary->valid) {
    invalid_->setText(FromUtf8(kInvalidSummaryText));
    return;
  }
  coach_->setText(FromUtf8(summary->coach));
  club_->setText(FromUtf8(summary->club));
  year_->setText(QString::number(summary->year));
  nextGame_->setText(FromUtf8(summary->nextGame));
}

void LoadScreen::LoadSelected() {
  const QListWidgetItem* item = files_->currentItem();
  if (!item) return;
  // Loaded into a fresh world, so that a failed load leaves loaded_ untouched.
  auto world = std::make_unique<World>(ClockSeed());
  const SaveOutcome outcome = LoadGame(*world, dataDir_, item->text().toStdString());
  if (!outcome.ok) {
    // The player stays here and may pick another file.
    ShowError(this, FromUtf8(outcome.message));
    return;
  }
  loaded_ = std::move(world);
  accept();
}

void LoadScreen::DeleteSelected() {
  QListWidgetItem* item = files_->currentItem();
  if (!item || !Ask(this, FromUtf8(kDeleteQuestion))) return;
  // If the file is not deleted, its entry stays in the list.
  if (!DeleteSave(dataDir_, item->text().toStdString())) return;
  // takeItem only detaches the item from the list; deleting it frees it.
  delete files_->takeItem(files_->row(item));
  // The current item has changed, so the summary and buttons are refreshed.
  ShowSummary();
}

}  // namespace tornelio::ui
