/*
 * Lets the user pick a free date and an opponent and book a friendly through
 * screens::FriendliesModel. The model holds every choice and decides what is enabled and what the
 * status line says. Each selection change passes the selected row, or -1, to the model, and
 * ShowState then redraws the opponent list, the book button and the status. A booking that needs
 * confirming shows its proposal lines in a yes/no question. When Confirm reports success, the date
 * list is refilled from the model.
 */
#include "ui/friendlies/friendlies_screen.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/common/background.h"
#include "ui/common/message_box.h"
#include "ui/common/named_button.h"
#include "ui/common/utf8_text.h"
#include "ui/history/history_widgets.h"

namespace tornelio::ui {
namespace {

using screens::FriendliesModel;

QListWidget* FriendlyChoiceList(const char* prompt, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setAccessibleName(FromUtf8(prompt));
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  return list;
}

int SelectedFriendlyRow(const QListWidget* list) {
  const QList<QListWidgetItem*> selected = list->selectedItems();
  // Reads the selection rather than currentRow, so moving the focus without selecting leaves the
  // choice at -1.
  return selected.isEmpty() ? -1 : list->row(selected.front());
}

QLabel* FriendlyPrompt(const char* text, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(FromUtf8(text), parent);
  // The buddy makes the prompt's mnemonic move the focus to its list.
  label->setBuddy(buddy);
  return label;
}

}  // namespace

FriendliesScreen::FriendliesScreen(const World& w, int club, bool preSeason,
                                   screens::CommandRunner run, QWidget* parent)
    : QDialog(parent),
      model_(w, club, preSeason, std::move(run)),
      note_(new QLabel(FromUtf8(model_.LimitNote()), this)),
      dates_(FriendlyChoiceList(FriendliesModel::kDatePrompt, this)),
      opponents_(FriendlyChoiceList(FriendliesModel::kOpponentPrompt, this)),
      away_(new QRadioButton(FromUtf8(FriendliesModel::kAway), this)),
      home_(new QRadioButton(FromUtf8(FriendliesModel::kHome), this)),
      book_(NamedButton(FromUtf8(FriendliesModel::kBookButton), this)),
      status_(new QLabel(this)) {
  const QString title = FromUtf8(model_.Title());
  setWindowTitle(title);
  setModal(true);
  ApplyBackground(this);

  for (const screens::FriendlyChoice& c : model_.Opponents())
    opponents_->addItem(FromUtf8(c.text));
  // An empty limit note would leave a blank line, so it is hidden.
  note_->setVisible(!note_->text().isEmpty());
  away_->setChecked(!model_.AtHome());
  // The group makes the two radio buttons exclusive. The model only hears home's toggled signal,
  // whose value is the at-home choice.
  auto* place = new QButtonGroup(this);
  place->addButton(away_);
  place->addButton(home_);
  status_->setAccessibleName(QStringLiteral("Situação"));
  status_->setWordWrap(true);
  QFont bold = status_->font();
  bold.setBold(true);
  status_->setFont(bold);

  // A choice is the selected row: the current row alone moves with the
  // keyboard focus.
  connect(dates_, &QListWidget::itemSelectionChanged, this, [this] {
    model_.ChooseDate(SelectedFriendlyRow(dates_));
    ShowState();
  });
  connect(opponents_, &QListWidget::itemSelectionChanged, this, [this] {
    model_.ChooseOpponent(SelectedFriendlyRow(opponents_));
    ShowState();
  });
  connect(home_, &QRadioButton::toggled, this, [this](bool on) { model_.SetAtHome(on); });
  connect(book_, &QPushButton::clicked, this, &FriendliesScreen::Book);
  QPushButton* close = MakeCloseButton(this);

  auto* heading = new QLabel(
      QStringLiteral("<b>%1</b> %2").arg(title, FromUtf8(model_.ClubLine()).toHtmlEscaped()), this);
  QFont big = heading->font();
  big.setPointSize(big.pointSize() + 3);
  heading->setFont(big);
  auto* top = new QHBoxLayout;
  top->addWidget(heading, 1);
  top->addWidget(close);
  auto* lists = new QGridLayout;
  lists->addWidget(FriendlyPrompt(FriendliesModel::kDatePrompt, dates_, this), 0, 0);
  lists->addWidget(FriendlyPrompt(FriendliesModel::kOpponentPrompt, opponents_, this), 0, 1);
  lists->addWidget(dates_, 1, 0);
  lists->addWidget(opponents_, 1, 1);
  lists->setColumnStretch(1, 2);
  lists->setColumnStretch(0, 1);
  auto* placeLine = new QHBoxLayout;
  placeLine->addWidget(new QLabel(FromUtf8(FriendliesModel::kPlacePrompt), this));
  placeLine->addWidget(away_);
  placeLine->addWidget(home_);
  placeLine->addStretch(1);
  placeLine->addWidget(book_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(note_);
  layout->addLayout(lists, 1);
  layout->addLayout(placeLine);
  layout->addWidget(status_);
  resize(620, 480);
  // Runs last, after the opponents and the layout, and its ShowState sets the first enabled states
  // and status.
  FillDates();
}

void FriendliesScreen::FillDates() {
  // Blocking signals keeps clear() and setCurrentRow(-1) from firing itemSelectionChanged, so the
  // refill does not send a date choice to the model.
  const QSignalBlocker block(dates_);
  dates_->clear();
  for (const screens::FriendlyChoice& c : model_.Dates())
    dates_->addItem(FromUtf8(c.text));
  // After a refill no row is current, so a date has to be picked again.
  dates_->setCurrentRow(-1);
  ShowState();
}

void FriendliesScreen::ShowState() {
  opponents_->setEnabled(model_.OpponentsEnabled());
  book_->setEnabled(model_.BookEnabled());
  status_->setText(FromUtf8(model_.Status()));
}

void FriendliesScreen::Book() {
  const screens::FriendlyAsk ask = model_.Book();
  if (ask.confirm) {
    QStringList lines;
    for (const std::string& line : ask.lines)
      lines << FromUtf8(line);
    // The yes or no from Ask goes to Confirm. A true result refills the dates and returns early,
    // since FillDates already calls ShowState.
    if (model_.Confirm(Ask(this, lines.join('\n')))) return FillDates();
  }
  // Reached when no confirmation is needed or Confirm returns false; the status then shows what
  // the model reports.
  ShowState();
}

}  // namespace tornelio::ui
