/*
 * Plays a match day on a single-shot timer: each Step asks the runner for one clock tick, feeds it
 * to the model, plays its sounds, redraws the changed panels and opens any in-match windows the
 * tick requests, then rearms the timer unless the group ended. EndGroup settles the group and
 * waits pace_.groupPauseMs; NextGroup then either builds the next group's board or, once the
 * runner has closed the day, closes the window and calls done_. The board is rebuilt for each
 * group from the model's sections in one of three layouts, the lower divisions sitting on a
 * stacked widget switched by links. Function keys change the speed, Enter or Space pause the clock
 * for the in-match window, and closing is refused until the day is finished.
 */
#include "ui/match/match_day_screen.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "flow/commands.h"
#include "ui/common/background.h"
#include "ui/common/sounds.h"
#include "ui/common/utf8_text.h"
#include "ui/match/match_day_panel.h"

namespace tornelio::ui {

namespace {

using screens::MatchDayLayout;
using screens::PanelSection;

constexpr int kPanelWidth = 330;

// Panels of a group without divisions stand in as many columns as keep
// the screen at most about a dozen panels tall.
int ColumnsFor(std::size_t panels) {
  // For example 8 panels give 1 column, 20 give 2 and 30 give 3.
  if (panels <= 8) return 1;
  return panels <= 24 ? 2 : 3;
}

QLabel* Label(const QString& text, const QString& style, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setStyleSheet(style);
  return label;
}

}  // namespace

MatchDayScreen::MatchDayScreen(const World& w, MatchDayRunner& runner, screens::CommandRunner run,
                               std::filesystem::path dataDir, InMatchOpener openWindow,
                               std::function<void()> done, MatchDayPace pace, QWidget* parent)
    : QWidget(parent, Qt::Window),
      w_(w),
      runner_(runner),
      run_(std::move(run)),
      dataDir_(std::move(dataDir)),
      openWindow_(std::move(openWindow)),
      done_(std::move(done)),
      pace_(pace),
      model_(w),
      title_(Label({}, QStringLiteral("color: white; font-size: 15pt; font-weight: bold;"), this)),
      period_(
          Label({}, QStringLiteral("color: #ffe060; font-size: 12pt; font-weight: bold;"), this)),
      minute_(Label({}, QStringLiteral("color: white; font-size: 12pt; font-weight: bold;"), this)),
      progress_(new QProgressBar(this)),
      boardLayout_(nullptr),
      linkBar_(new QWidget(this)) {
  // Deletion on close happens only once the day is over, since closeEvent accepts only when
  // finished_ is set.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Rodada"));
  setAccessibleName(QStringLiteral("Jogos do dia"));
  ApplyBackground(this);
  // Only Step and RestartClock rearm it, so while a window opened inside Step is showing, no
  // further tick fires.
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &MatchDayScreen::Step);

  title_->setAlignment(Qt::AlignCenter);
  title_->setAccessibleName(QStringLiteral("Competição"));
  period_->setAccessibleName(QStringLiteral("Tempo"));
  minute_->setAccessibleName(QStringLiteral("Minuto"));
  minute_->setMinimumWidth(40);
  // The bar spans one half's minutes; its value is the model's Progress.
  progress_->setRange(0, screens::MatchDayModel::kHalfMinutes);
  progress_->setTextVisible(false);
  progress_->setFixedHeight(10);
  progress_->setAccessibleName(QStringLiteral("Andamento do tempo"));
  auto* hint = Label(QStringLiteral("Enter ou Espaço: parar o jogo e abrir a janela do time   "
                                    "F1 a F6: velocidade"),
                     QStringLiteral("color: #c0c8d0; font-size: 8pt;"), this);
  hint->setAlignment(Qt::AlignCenter);

  auto* clock = new QHBoxLayout;
  clock->addWidget(period_);
  clock->addWidget(minute_);
  clock->addWidget(progress_, 1);
  // The trailing stretch keeps the division links to the left; ShowLinks inserts each link before
  // it.
  auto* links = new QHBoxLayout(linkBar_);
  links->setContentsMargins(0, 0, 0, 0);
  links->addStretch(1);

  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setStyleSheet(
      QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget "
                     "{ background: transparent; }"));
  board_ = new QWidget(scroll);
  scroll->setWidget(board_);
  boardLayout_ = new QGridLayout(board_);
  boardLayout_->setContentsMargins(0, 0, 0, 0);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 8, 12, 8);
  layout->addWidget(title_);
  layout->addLayout(clock);
  layout->addWidget(linkBar_);
  layout->addWidget(scroll, 1);
  layout->addWidget(hint);
}

// Must run once after construction: it opens the day and builds the first group through NextGroup.
void MatchDayScreen::Start() {
  runner_.OpenMatchDay();
  NextGroup();
}

QString MatchDayScreen::title() const {
  return title_->text();
}
QString MatchDayScreen::period() const {
  return period_->text();
}
QString MatchDayScreen::minute() const {
  return minute_->text();
}

QWidget* MatchDayScreen::BuildSection(const PanelSection& section) {
  auto* box = new QWidget(board_);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->setSpacing(4);
  int row = 0;
  if (!section.heading.empty()) {
    auto* heading =
        Label(FromUtf8(section.heading), QStringLiteral("color: #ffe060; font-weight: bold;"), box);
    grid->addWidget(heading, row++, 0);
  }
  // Only the single layout splits a section into columns; in the divisional layouts each section
  // keeps one column.
  const int columns =
      model_.Layout() == MatchDayLayout::kSingle ? ColumnsFor(section.panels.size()) : 1;
  // The ceiling of panels over columns: 20 panels in 2 columns give 10 per column, so the panel at
  // i = 13 goes to row offset 3 of column 1.
  const int perColumn = static_cast<int>((section.panels.size() + columns - 1) / columns);
  for (std::size_t i = 0; i < section.panels.size(); ++i) {
    const int index = section.panels[i];
    auto* panel = new MatchDayPanelWidget(w_, model_.Panels()[index], dataDir_, box);
    panel->setMinimumWidth(kPanelWidth);
    // Indexed by the model's panel index rather than the position in the section, so Refresh can
    // find the widget of each changed index.
    panels_[index] = panel;
    grid->addWidget(panel, row + static_cast<int>(i) % perColumn, static_cast<int>(i) / perColumn);
  }
  // A stretch below the last row keeps the panels packed at the top.
  grid->setRowStretch(row + perColumn, 1);
  return box;
}

void MatchDayScreen::BuildGroup() {
  // Deleting each old section widget also deletes its panels, so panels_ is reset to nulls below
  // before anything reads it.
  while (QLayoutItem* item = boardLayout_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  lower_ = nullptr;
  lowerPages_.clear();
  // Panels that no section shows stay null, and Refresh skips them.
  panels_.assign(model_.Panels().size(), nullptr);
  const std::vector<PanelSection> sections = model_.Sections();
  switch (model_.Layout()) {
    case MatchDayLayout::kSingle:
      boardLayout_->addWidget(BuildSection(sections.front()), 0, 0);
      break;
    case MatchDayLayout::kAllDivisions:
      for (std::size_t i = 0; i < sections.size(); ++i)
        boardLayout_->addWidget(BuildSection(sections[i]), static_cast<int>(i) / 2,
                                static_cast<int>(i) % 2);
      break;
    case MatchDayLayout::kFirstAndLower:
      boardLayout_->addWidget(BuildSection(sections.front()), 0, 0);
      lower_ = new QStackedWidget(board_);
      for (std::size_t i = 1; i < sections.size(); ++i) {
        lower_->addWidget(BuildSection(sections[i]));
        lowerPages_.push_back(sections[i].division);
      }
      boardLayout_->addWidget(lower_, 0, 1);
      break;
  }
  ShowLinks();
  // Changes pending from before the build are dropped, since each panel was just drawn from the
  // model's current state; Refresh then updates only later changes.
  model_.TakeChanged();
  Refresh();
  // The window grows to at least 900x560 and to fit the board, but no larger than the screen's
  // available area when a screen is known.
  const QSize available = screen() != nullptr ? screen()->availableGeometry().size() : QSize();
  const QSize wanted = sizeHint().expandedTo(QSize(900, 560));
  resize(available.isValid() ? wanted.boundedTo(available) : wanted);
}

void MatchDayScreen::ShowLinks() {
  // The links are rebuilt each time because their colour and underline depend on which division is
  // shown.
  for (QPushButton* link : links_)
    delete link;
  links_.clear();
  auto* layout = static_cast<QHBoxLayout*>(linkBar_->layout());
  for (const screens::DivisionLink& link : model_.Links()) {
    auto* button = new QPushButton(FromUtf8(link.text), linkBar_);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setAccessibleName(FromUtf8(link.text));
    QFont font = button->font();
    // The shown division's link is yellow and not underlined; the others are white and underlined.
    font.setUnderline(!link.shown);
    button->setFont(font);
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; background: transparent; border: none; "
                       "padding: 2px 6px; }")
            .arg(link.shown ? QStringLiteral("#ffe060") : QStringLiteral("white")));
    const int division = link.division;
    connect(button, &QPushButton::clicked, this, [this, division] { ShowLowerDivision(division); });
    // count() - 1 places the button before the trailing stretch.
    layout->insertWidget(layout->count() - 1, button);
    links_.push_back(button);
  }
  linkBar_->setVisible(!links_.empty());
  if (lower_ == nullptr) return;
  // Pages follow the section order from the second section on, so the model's lower division is
  // mapped to its page through lowerPages_; a division not found leaves the current page.
  const auto page = std::find(lowerPages_.begin(), lowerPages_.end(), model_.LowerDivision());
  if (page != lowerPages_.end())
    lower_->setCurrentIndex(static_cast<int>(page - lowerPages_.begin()));
}

void MatchDayScreen::ShowLowerDivision(int division) {
  model_.ShowLowerDivision(division);
  ShowLinks();
}

void MatchDayScreen::Refresh() {
  for (int i : model_.TakeChanged())
    if (panels_[i] != nullptr) panels_[i]->Show(model_.Panels()[i]);
  title_->setText(FromUtf8(model_.Title()));
  QString period = FromUtf8(model_.Period());
  if (model_.PenaltiesShown()) period += QStringLiteral(" - ") + FromUtf8(model_.ShootoutLabel());
  period_->setText(period);
  minute_->setText(FromUtf8(model_.MinuteText()));
  progress_->setValue(model_.Progress());
}

void MatchDayScreen::PlaySounds(const std::vector<std::string_view>& sounds) {
  for (std::string_view sound : sounds)
    PlaySound(QString::fromLatin1(sound.data(), static_cast<int>(sound.size())));
}

void MatchDayScreen::OpenWindow(const InMatchWindowRequest& window) {
  // Requests with a slot at or below zero, or made when no opener was given, open nothing.
  if (window.slot <= 0 || !openWindow_) return;
  openWindow_(window.slot, window.club);
  // The opener returns only once the window closed; the model then shows the events that came in,
  // and the board is redrawn.
  model_.ShowNewEvents();
  Refresh();
}

void MatchDayScreen::Step() {
  // Between groups and after the day, ticks do nothing, so callers stepping the screen directly
  // cannot run past a group's end.
  if (finished_ || groupOver_) return;
  // Stopping first keeps a directly called Step from leaving a pending tick alongside the one
  // started at the end.
  timer_.stop();
  const ClockUpdate update = runner_.ClockTick();
  model_.Apply(update);
  PlaySounds(update.sounds);
  Refresh();
  for (const InMatchWindowRequest& window : update.windows)
    OpenWindow(window);
  // When the tick ended the group the timer stays off; EndGroup schedules the next group instead.
  if (update.groupEnded) {
    EndGroup();
    return;
  }
  timer_.start(Interval());
}

// Full time: the results are applied and the ties settled (their shootouts
// open their own screens), and the final scores stay on screen a moment.
void MatchDayScreen::EndGroup() {
  groupOver_ = true;
  // The runner's end-of-group result goes to the model to show the shootouts.
  model_.ShowShootouts(runner_.EndOfGroup());
  Refresh();
  // groupOver_ keeps Step and RestartClock idle for the whole pause.
  QTimer::singleShot(pace_.groupPauseMs, this, &MatchDayScreen::NextGroup);
}

void MatchDayScreen::NextGroup() {
  // Reached from Start and after each group's pause.
  if (runner_.DayClosed()) {
    // Set before close() so closeEvent accepts the close.
    finished_ = true;
    close();
    if (done_) done_();
    return;
  }
  groupOver_ = false;
  model_.StartGroup(runner_);
  BuildGroup();
  timer_.start(Interval());
}

void MatchDayScreen::RestartClock() {
  if (!finished_ && !groupOver_) timer_.start(Interval());
}

int MatchDayScreen::Interval() const {
  // A pace tickMs of zero or more, zero included, overrides the model's speed-based interval; only
  // a negative one follows the settings.
  return pace_.tickMs >= 0 ? pace_.tickMs : model_.Interval();
}

void MatchDayScreen::ChangeSpeed(int functionKey) {
  // The key's speed index is stored through the option command; a key with no index is ignored.
  const int index = screens::MatchDayModel::SpeedIndexOfKey(functionKey);
  if (index < 0) return;
  run_(cmd::Option{"opvelocidade", std::to_string(index)});
  // A running clock is restarted at once so the new interval applies now rather than after the
  // current wait.
  if (timer_.isActive()) RestartClock();
}

void MatchDayScreen::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key >= Qt::Key_F1 && key <= Qt::Key_F6) {
    // F1 maps to 1 and F6 to 6.
    ChangeSpeed(key - Qt::Key_F1 + 1);
    return;
  }
  // Only while the clock runs; during a group's closing pause or after the day these keys fall
  // through to QWidget.
  if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
      timer_.isActive()) {
    timer_.stop();
    OpenWindow(model_.WindowForKeys());
    // Rearms the timer only if the group is still being played.
    RestartClock();
    return;
  }
  QWidget::keyPressEvent(event);
}

// The day cannot be left halfway: the window closes only once it is over.
void MatchDayScreen::closeEvent(QCloseEvent* event) {
  if (finished_)
    event->accept();
  else
    event->ignore();
}

}  // namespace tornelio::ui
