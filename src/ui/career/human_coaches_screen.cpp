/*
 * Lets the user add and remove human coaches in a modal dialog backed by a HumanCoachesModel,
 * which applies changes through the given CommandRunner. Each action follows the same path: ask
 * for a name or read the selection, call the model, show any message it returns with Inform, then
 * call Fill. Fill rebuilds the whole table from the model's rows. CoachNameScreen asks for the new
 * name, and its OK button follows the model's NameAccepted rule as the user types.
 */
#include "ui/career/human_coaches_screen.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/common/background.h"
#include "ui/common/dialog_buttons.h"
#include "ui/common/message_box.h"
#include "ui/common/named_button.h"
#include "ui/common/table_cells.h"
#include "ui/common/utf8_text.h"

namespace tornelio::ui {
using screens::HumanCoachesModel;

HumanCoachesScreen::HumanCoachesScreen(const World& w, screens::CommandRunner run, QWidget* parent)
    : QDialog(parent),
      model_(w, std::move(run)),
      table_(new QTableWidget(0, 3, this)),
      add_(NamedButton(QStringLiteral("Adicionar novo"), this)),
      remove_(NamedButton(QStringLiteral("Remover selecionado"), this)) {
  const QString title = FromUtf8(HumanCoachesModel::kTitle);
  setWindowTitle(title);
  setModal(true);
  ApplyBackground(this);

  table_->setAccessibleName(title);
  table_->setHorizontalHeaderLabels(
      {QString(), QStringLiteral("Técnico"), QStringLiteral("Clube Atual")});
  table_->verticalHeader()->hide();
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the table instead of walking its cells, so the keyboard reaches the buttons.
  table_->setTabKeyNavigation(false);
  QHeaderView* h = table_->horizontalHeader();
  h->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The number column fits its contents while coach and club share the remaining width.
  h->setSectionResizeMode(1, QHeaderView::Stretch);
  h->setSectionResizeMode(2, QHeaderView::Stretch);
  connect(table_, &QTableWidget::itemSelectionChanged, this,
          [this] { remove_->setEnabled(HumanCoachesModel::CanRemove(table_->currentRow())); });

  auto* close = NamedButton(QStringLiteral("Fechar"), this);
  connect(add_, &QPushButton::clicked, this, &HumanCoachesScreen::AddCoach);
  connect(remove_, &QPushButton::clicked, this, &HumanCoachesScreen::RemoveSelected);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  auto* heading = new QLabel(QStringLiteral("<b>%1</b>").arg(title), this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(add_);
  buttons->addWidget(remove_);
  buttons->addStretch(1);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(table_, 1);
  layout->addLayout(buttons);
  resize(520, 320);
  Fill();
}

void HumanCoachesScreen::Fill() {
  const auto rows = model_.Rows();
  // Selection and current item are cleared around the rebuild and Remove is disabled, so a row
  // index from before an add or removal cannot be acted on.
  table_->clearSelection();
  table_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    table_->setItem(r, 0, TextCell(FromUtf8(rows[r].number), Qt::AlignRight));
    table_->setItem(r, 1, TextCell(FromUtf8(rows[r].name), Qt::AlignLeft));
    table_->setItem(r, 2, TextCell(FromUtf8(rows[r].club), Qt::AlignLeft));
  }
  table_->setCurrentItem(nullptr);
  // Add is disabled once the model's CanAdd says no more coaches fit.
  add_->setEnabled(model_.CanAdd());
  remove_->setEnabled(false);
}

void HumanCoachesScreen::AddCoach() {
  CoachNameScreen ask(this);
  // A cancelled name screen changes nothing and skips the refresh.
  if (ask.exec() != QDialog::Accepted) return;
  // A non-empty string from Add is a message for the user; the table is rebuilt in both cases.
  const std::string message = model_.Add(ask.nameBox()->text().toStdString());
  if (!message.empty()) Inform(this, FromUtf8(message));
  Fill();
}

void HumanCoachesScreen::RemoveSelected() {
  // currentRow is -1 when no row is current, and the model receives it as is.
  const std::string message = model_.Remove(table_->currentRow());
  if (!message.empty()) Inform(this, FromUtf8(message));
  Fill();
}

CoachNameScreen::CoachNameScreen(QWidget* parent)
    : QDialog(parent), name_(new QLineEdit(this)), ok_(NamedButton(QStringLiteral("OK"), this)) {
  const QString prompt = FromUtf8(HumanCoachesModel::kNamePrompt);
  setWindowTitle(prompt);
  setModal(true);
  auto* label = new QLabel(prompt, this);
  label->setBuddy(name_);
  name_->setAccessibleName(prompt);
  // The name cannot grow past the model's kNameLength characters.
  name_->setMaxLength(HumanCoachesModel::kNameLength);
  // The box starts empty, so OK starts disabled and turns on only when NameAccepted approves the
  // typed text.
  ok_->setEnabled(false);
  connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) {
    ok_->setEnabled(HumanCoachesModel::NameAccepted(text.toStdString()));
  });
  QHBoxLayout* buttons = OkCancelRow(this, ok_, [this] { accept(); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(name_);
  layout->addLayout(buttons);
  setMinimumWidth(320);
}

}  // namespace tornelio::ui
