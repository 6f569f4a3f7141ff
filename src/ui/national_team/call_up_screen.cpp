/*
 * Lets the player pick a national team's call-ups, as a view over screens::CallUpModel, which
 * holds the search results and the chosen players. The filters feed Filter, which Search passes to
 * the model before refilling the found table. ">>" or a double click adds the current found row,
 * "<<" or a double click removes the current chosen row, and each refills the chosen table from
 * the model. "Continuar >>" closes the dialog only when CanConfirm gives no refusal text, and
 * Choose runs the dialog and returns the model's chosen players.
 */
#include "ui/national_team/call_up_screen.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/common/background.h"
#include "ui/common/message_box.h"
#include "ui/common/named_button.h"
#include "ui/common/table_cells.h"
#include "ui/common/utf8_text.h"
#include "world/money_format.h"
#include "world/player_tables.h"

namespace tornelio::ui {
namespace {

using screens::CallUpModel;

// The column order matches the cells built in FillPlayers.
const QStringList kColumns = {QStringLiteral("Nome"),  QStringLiteral("Posição"),
                              QStringLiteral("Clube"), QStringLiteral("Idade"),
                              QStringLiteral("Força"), QStringLiteral("Valor")};

// An empty first entry means any.
template <std::size_t N>
QComboBox* NameBox(const std::array<std::string_view, N>& names, const QString& label,
                   QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setAccessibleName(label);
  // The blank item sits at index 0, so every name's index is one more than its place in `names`;
  // Filter takes the 1 back off.
  box->addItem(QString());
  for (std::string_view name : names)
    box->addItem(FromUtf8(std::string(name)));
  return box;
}

QLineEdit* NumberBox(const QString& name, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setAccessibleName(name);
  // The validator limits the box to whole numbers from 0 to 999,999,999, which fit in an int, but
  // the box may still be empty.
  box->setValidator(new QIntValidator(0, 999'999'999, box));
  box->setMaximumWidth(90);
  return box;
}

int NumberOr(const QLineEdit* box, int none) {
  bool ok = false;
  // Empty or unreadable text gives `none`; Filter passes -1 there to mean no bound.
  const int value = box->text().toInt(&ok);
  return ok ? value : none;
}

QTableWidget* PlayerTable(const QString& name, QWidget* parent) {
  auto* table = new QTableWidget(0, static_cast<int>(kColumns.size()), parent);
  table->setAccessibleName(name);
  table->setHorizontalHeaderLabels(kColumns);
  table->verticalHeader()->hide();
  table->verticalHeader()->setDefaultSectionSize(20);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab leaves the table instead of moving from cell to cell.
  table->setTabKeyNavigation(false);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Set after the general mode, so only the name column stretches and the rest fit their contents.
  table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  return table;
}

void FillPlayers(QTableWidget* table, const World& w,
                 const std::vector<competitions::CallUpRow>& rows) {
  // The row count is set to the list's size, dropping rows left over from a longer earlier list;
  // every cell is rewritten.
  table->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const competitions::CallUpRow& p = rows[r];
    const QString cells[] = {FromUtf8(p.name),
                             FromUtf8(std::string(kPositionNames[p.position])),
                             p.club >= 0 ? FromUtf8(w.clubs[p.club].nome.utf8()) : QString(),
                             QString::number(p.age),
                             QString::number(p.strength),
                             FromUtf8(FormatMoneyShort(p.value))};
    for (int c = 0; c < static_cast<int>(std::size(cells)); ++c)
      table->setItem(r, c, TextCell(cells[c], c < 3 ? Qt::AlignLeft : Qt::AlignRight));
  }
}

// "Idade:" with its two boxes, "de" and "até".
QHBoxLayout* Range(QLineEdit* (&boxes)[2], const QString& name, QWidget* parent) {
  // The two new boxes are written into the caller's array, and the row returned holds both with
  // "a" between them.
  auto* row = new QHBoxLayout;
  boxes[0] = NumberBox(name + QStringLiteral(" mínima"), parent);
  boxes[1] = NumberBox(name + QStringLiteral(" máxima"), parent);
  row->addWidget(boxes[0]);
  row->addWidget(new QLabel(QStringLiteral("a"), parent));
  row->addWidget(boxes[1]);
  row->addStretch(1);
  return row;
}

}  // namespace

CallUpScreen::CallUpScreen(const World& w, int team, QWidget* parent)
    : QDialog(parent),
      w_(w),
      model_(w, team),
      name_(new QLineEdit(this)),
      position_(NameBox(kPositionNames, QStringLiteral("Posição:"), this)),
      characteristic1_(NameBox(kCharacteristicNames, QStringLiteral("Característica 1:"), this)),
      characteristic2_(NameBox(kCharacteristicNames, QStringLiteral("Característica 2:"), this)),
      search_(NamedButton(QStringLiteral("Procurar"), this)),
      status_(new QLabel(this)),
      found_(PlayerTable(QStringLiteral("Jogadores encontrados"), this)),
      chosen_(PlayerTable(QStringLiteral("Seleção convocada:"), this)),
      add_(NamedButton(QStringLiteral(">>"), this)),
      remove_(NamedButton(QStringLiteral("<<"), this)),
      continue_(NamedButton(QStringLiteral("Continuar >>"), this)) {
  setWindowTitle(FromUtf8(CallUpModel::kTitle) + QStringLiteral(" - ") +
                 FromUtf8(model_.TeamName()));
  setModal(true);
  ApplyBackground(this);
  name_->setAccessibleName(QStringLiteral("Nome:"));
  status_->setAccessibleName(QStringLiteral("Resultado da busca"));
  add_->setAccessibleName(QStringLiteral("Convocar"));
  remove_->setAccessibleName(QStringLiteral("Desconvocar"));

  auto* filters = new QGridLayout;
  // Each filter takes a grid column pair: its caption in column 2 × column and its field just
  // right of it. A widget gets the caption as its buddy; a layout, such as a Range row, is added
  // as a nested layout.
  const auto addFilter = [&](int row, int column, const QString& label, auto* field) {
    auto* caption = new QLabel(label, this);
    filters->addWidget(caption, row, column * 2);
    if constexpr (std::is_base_of_v<QWidget, std::remove_pointer_t<decltype(field)>>) {
      caption->setBuddy(field);
      filters->addWidget(field, row, column * 2 + 1);
    } else {
      filters->addLayout(field, row, column * 2 + 1);
    }
  };
  addFilter(0, 0, QStringLiteral("Nome:"), name_);
  addFilter(1, 0, QStringLiteral("Posição:"), position_);
  addFilter(2, 0, QStringLiteral("Característica 1:"), characteristic1_);
  addFilter(3, 0, QStringLiteral("Característica 2:"), characteristic2_);
  filters->addWidget(new QLabel(QStringLiteral("(deixe em branco para qualquer)"), this), 4, 1);
  // Range runs while the layout is built, so ages_, values_ and strengths_ are set before Filter
  // can be called.
  addFilter(0, 1, QStringLiteral("Idade:"), Range(ages_, QStringLiteral("Idade"), this));
  addFilter(1, 1, QStringLiteral("Valor:"), Range(values_, QStringLiteral("Valor"), this));
  addFilter(2, 1, QStringLiteral("Força:"), Range(strengths_, QStringLiteral("Força"), this));
  filters->addWidget(search_, 3, 3);
  filters->addWidget(status_, 4, 3);

  auto* middle = new QVBoxLayout;
  middle->addStretch(1);
  middle->addWidget(add_);
  middle->addWidget(remove_);
  middle->addStretch(1);
  auto* chosenSide = new QVBoxLayout;
  chosenSide->addWidget(new QLabel(QStringLiteral("Seleção convocada:"), this));
  chosenSide->addWidget(chosen_, 1);
  auto* lists = new QHBoxLayout;
  lists->addWidget(found_, 1);
  lists->addLayout(middle);
  lists->addLayout(chosenSide, 1);

  auto* hint = new QLabel(FromUtf8(CallUpModel::kHint), this);
  hint->setWordWrap(true);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(hint, 1);
  bottom->addWidget(continue_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(filters);
  layout->addLayout(lists, 1);
  layout->addLayout(bottom);

  connect(search_, &QPushButton::clicked, this, &CallUpScreen::Search);
  connect(name_, &QLineEdit::returnPressed, this, &CallUpScreen::Search);
  connect(add_, &QPushButton::clicked, this, &CallUpScreen::AddSelected);
  connect(found_, &QTableWidget::cellDoubleClicked, this, &CallUpScreen::AddSelected);
  connect(remove_, &QPushButton::clicked, this, &CallUpScreen::RemoveSelected);
  connect(chosen_, &QTableWidget::cellDoubleClicked, this, &CallUpScreen::RemoveSelected);
  connect(continue_, &QPushButton::clicked, this, &CallUpScreen::Confirm);
  // As the default button, Enter in the dialog runs Search.
  search_->setDefault(true);
  resize(1100, 680);
}

competitions::CallUpFilter CallUpScreen::Filter() const {
  competitions::CallUpFilter f;
  f.name = name_->text().trimmed().toStdString();
  // The blank entry at index 0 becomes -1, meaning any; entry 1 becomes 0, the first name in the
  // list.
  f.position = position_->currentIndex() - 1;
  f.characteristic1 = characteristic1_->currentIndex() - 1;
  f.characteristic2 = characteristic2_->currentIndex() - 1;
  f.minAge = NumberOr(ages_[0], -1);
  f.maxAge = NumberOr(ages_[1], -1);
  f.minValue = NumberOr(values_[0], -1);
  f.maxValue = NumberOr(values_[1], -1);
  f.minStrength = NumberOr(strengths_[0], -1);
  f.maxStrength = NumberOr(strengths_[1], -1);
  return f;
}

void CallUpScreen::Search() {
  status_->setText(FromUtf8(CallUpModel::kSearching));
  // Painting now puts the searching text on screen before the search holds up the event loop.
  status_->repaint();
  model_.Search(Filter());
  FillPlayers(found_, w_, model_.Found());
  status_->setText(FromUtf8(model_.Status()));
}

void CallUpScreen::AddSelected() {
  // currentRow is -1 when no row is selected and goes to the model as it is; any text the model
  // returns is shown to the player.
  const std::string message = model_.Add(found_->currentRow());
  if (!message.empty()) Inform(this, FromUtf8(message));
  ShowChosen();
}

void CallUpScreen::RemoveSelected() {
  model_.Remove(chosen_->currentRow());
  ShowChosen();
}

void CallUpScreen::ShowChosen() {
  FillPlayers(chosen_, w_, model_.ChosenRows());
}

void CallUpScreen::Confirm() {
  const std::string refusal = model_.CanConfirm();
  if (!refusal.empty()) {
    Inform(this, FromUtf8(refusal));
    return;
  }
  accept();
}

std::vector<int> CallUpScreen::Choose() {
  // exec's result is ignored, so the model's chosen list is returned however the dialog was
  // closed.
  exec();
  return model_.Chosen();
}

}  // namespace tornelio::ui
