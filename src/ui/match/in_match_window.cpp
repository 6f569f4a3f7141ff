/*
 * The in-match dialog over screens::InMatchModel: a header with crests, score and clock, the event
 * list, the stats table, the pitch and bench shirts, and the tactics boxes. Each user action
 * becomes a model change: a drag onto a shirt or the pitch, two shirt clicks, a "Mover para"
 * choice, or a tactic. Each change passes through Apply and Report. Report sets changed_ when
 * nothing is refused, refreshes every part from the model, and shows the model's refusal text when
 * there is one. ShowSide sets which club is shown and whether it can be edited. picked_ is the
 * index of the shirt chosen by a first click, or -1.
 */
#include "ui/match/in_match_window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/position_codes.h"
#include "screens/common/event_colour.h"
#include "screens/common/tactics_names.h"
#include "ui/common/background.h"
#include "ui/common/event_icons.h"
#include "ui/common/images.h"
#include "ui/common/markup_label.h"
#include "ui/common/message_box.h"
#include "ui/common/qt_colour.h"
#include "ui/common/utf8_text.h"
#include "ui/day/shirt_button.h"
#include "ui/day/table_fit.h"
#include "ui/match/in_match_pitch.h"

namespace tornelio::ui {
namespace {

using screens::kMatchPitchShirts;
using screens::kMatchShirts;

constexpr int kHeaderCrestSize = 48;
// An alpha of 220 keeps the panel slightly see-through over the grass.
const QColor kDarkPanelColour(0x14, 0x30, 0x1a, 220);
const QColor kPickedShirtColour(0xf9, 0xa8, 0x25);

// An item's index is its name's position, and the slots pass that index straight to the model's
// setters.
template <typename Names>
QComboBox* TacticsBox(const Names& names, const QString& accessible, QWidget* parent) {
  auto* box = new QComboBox(parent);
  for (std::string_view name : names)
    box->addItem(FromUtf8(name));
  box->setAccessibleName(accessible);
  return box;
}

// Pitch shirts are numbered from 1. Bench shirts start again at 1, so index kMatchPitchShirts + 2
// reads "Reserva 3".
QString MatchShirtLabel(int index) {
  return index < kMatchPitchShirts
             ? QStringLiteral("Camisa %1").arg(index + 1)
             : QStringLiteral("Reserva %1").arg(index - kMatchPitchShirts + 1);
}

// Builds markup for MarkupLabel, where size goes into the FONT size attribute and <shad> wraps the
// bold text.
QString HeaderMarkup(const std::string& text, int size) {
  return "<shad><FONT size=\"" + QString::number(size) + "\"><b>" + FromUtf8(text) +
         "</b></FONT></shad>";
}

// A dark panel behind lists and tables, so their texts read on the grass
// background.
void ShowOnDarkPanel(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, kDarkPanelColour);
  palette.setColor(QPalette::Text, Qt::white);
  widget->setPalette(palette);
}

}  // namespace

InMatchWindow::InMatchWindow(const World& w, int slot, int side, screens::CommandRunner run,
                             std::filesystem::path dataDir, QWidget* parent)
    : QDialog(parent),
      w_(w),
      model_(w, slot, side, std::move(run)),
      dataDir_(std::move(dataDir)),
      score_(new MarkupLabel(QString(), this)),
      clock_(new QLabel(this)),
      details_(new QLabel(this)),
      title_(new MarkupLabel(QString(), this)),
      pitch_(new InMatchPitch(this)),
      events_(new QListWidget(this)),
      stats_(new QTableWidget(this)),
      move_(new QComboBox(this)),
      style_(TacticsBox(screens::kStyleNames, QStringLiteral("Estilo de Jogo"), this)),
      marking_(TacticsBox(screens::kMarkingNames, QStringLiteral("Marcação"), this)),
      focus_(TacticsBox(screens::kAttackFocusNames, QStringLiteral("Concentrar Ataques"), this)),
      back_(new QPushButton(QStringLiteral("Voltar ao jogo >>"), this)) {
  setWindowTitle(QStringLiteral("Jogo em andamento"));
  ApplyBackground(this);

  events_->setAccessibleName(QStringLiteral("Eventos da partida"));
  events_->setIconSize(QSize(16, 16));
  events_->setSelectionMode(QAbstractItemView::NoSelection);
  ShowOnDarkPanel(events_);

  stats_->setColumnCount(3);
  stats_->verticalHeader()->hide();
  stats_->horizontalHeader()->hide();
  stats_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  stats_->setSelectionMode(QAbstractItemView::NoSelection);
  stats_->setTabKeyNavigation(false);
  stats_->setAccessibleName(QStringLiteral("Estatísticas"));
  stats_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  stats_->setShowGrid(false);
  ShowOnDarkPanel(stats_);

  pitch_->setMinimumSize(360, 440);
  // A drop on the grass becomes a change from DropOnPitch, and the change then goes through Apply
  // like every other action.
  connect(
      pitch_, &InMatchPitch::playerDroppedAt, this,
      [this](int player, screens::PitchPoint point) { Apply(model_.DropOnPitch(player, point)); });

  auto* left = new QVBoxLayout;
  left->addWidget(events_, 1);
  left->addWidget(stats_);

  auto* centre = new QVBoxLayout;
  centre->addWidget(title_, 0, Qt::AlignHCenter);
  centre->addWidget(pitch_, 1);

  auto* body = new QHBoxLayout;
  body->addLayout(left, 1);
  body->addLayout(centre);
  body->addWidget(BuildTactics());

  back_->setAccessibleName(back_->text());
  connect(back_, &QPushButton::clicked, this, &QDialog::accept);
  back_->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(BuildHeader());
  layout->addLayout(body, 1);
  resize(1240, 780);
  // BuildShirts must run after BuildTactics, which created bench_, and after BuildHeader, because
  // the tab order starts from clubButtons_[1].
  BuildShirts();
  // Switches the model to the side passed in, if needed, and performs the first Refresh.
  ShowSide(side);
}

QLayout* InMatchWindow::BuildHeader() {
  auto* header = new QGridLayout;
  const screens::InMatchHeader h = model_.Header();
  for (int side = 0; side < 2; ++side) {
    auto* button = new QPushButton(this);
    button->setFlat(true);
    button->setIcon(CrestPixmap(w_, h.clubs[side], dataDir_));
    button->setIconSize(QSize(kHeaderCrestSize, kHeaderCrestSize));
    button->setText(FromUtf8(h.names[side]));
    QFont font = button->font();
    font.setPointSize(15);
    font.setBold(true);
    button->setFont(font);
    button->setAccessibleName(QStringLiteral("Ver ") + FromUtf8(h.names[side]));
    // Button indexes 0 and 1 map to model sides 1 and 2.
    connect(button, &QPushButton::clicked, this, [this, side] { ShowSide(side + 1); });
    clubButtons_[side] = button;
    coaches_[side] = new QLabel(this);
    // The home club sits in column 0, aligned left, and the away club in column 2, aligned right.
    // Score and clock span two rows of column 1, and the details line spans all three columns in
    // row 2.
    const int column = side == 0 ? 0 : 2;
    const Qt::Alignment align = side == 0 ? Qt::AlignLeft : Qt::AlignRight;
    header->addWidget(button, 0, column, align);
    header->addWidget(coaches_[side], 1, column, align);
  }
  auto* middle = new QVBoxLayout;
  middle->addWidget(score_, 0, Qt::AlignHCenter);
  clock_->setAlignment(Qt::AlignCenter);
  middle->addWidget(clock_);
  header->addLayout(middle, 0, 1, 2, 1);
  details_->setAlignment(Qt::AlignCenter);
  header->addWidget(details_, 2, 0, 1, 3);
  header->setColumnStretch(0, 1);
  header->setColumnStretch(2, 1);
  return header;
}

QWidget* InMatchWindow::BuildTactics() {
  auto* panel = new QWidget(this);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  // The bench shirts go under the title, made for the club shown (ShowSide).
  bench_ = new QVBoxLayout;
  bench_->setSpacing(0);
  bench_->addWidget(new QLabel(QStringLiteral("Reservas"), panel), 0, Qt::AlignHCenter);
  column->addLayout(bench_);
  column->addStretch(1);
  move_->setAccessibleName(QStringLiteral("Mover para"));
  // The blank first item has no data, so toInt gives 0 and MoveChosen ignores it.
  move_->addItem(QString());
  for (int code = 1; code <= kPositionCodes; ++code)
    move_->addItem(FromUtf8(screens::InMatchModel::PositionName(code)), code);
  // activated fires only on user choices, not on the setCurrentIndex calls in Refresh, so
  // refreshing never sends a change to the model.
  connect(move_, &QComboBox::activated, this, &InMatchWindow::MoveChosen);
  connect(style_, &QComboBox::activated, this, [this](int i) { Report(model_.SetStyle(i)); });
  connect(marking_, &QComboBox::activated, this, [this](int i) { Report(model_.SetMarking(i)); });
  connect(focus_, &QComboBox::activated, this, [this](int i) { Report(model_.SetAttackFocus(i)); });
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Mover para:"), move_);
  form->addRow(QStringLiteral("Estilo de Jogo"), style_);
  form->addRow(QStringLiteral("Marcação"), marking_);
  form->addRow(QStringLiteral("Concentrar Ataques"), focus_);
  column->addLayout(form);
  column->addWidget(back_, 0, Qt::AlignRight);
  return panel;
}

void InMatchWindow::BuildShirts() {
  for (int i = 0; i < kMatchShirts; ++i) {
    // Created with an empty picture; ShowSide later gives every shirt the shown club's picture.
    auto* shirt = new ShirtButton(i, QPixmap(), this);
    shirts_.push_back(shirt);
    // Pitch shirts are placed by their position code; the rest stack in the bench column.
    if (i < kMatchPitchShirts)
      pitch_->place(shirt, model_.ShirtAt(i).code);
    else
      bench_->addWidget(shirt, 0, Qt::AlignHCenter);
    connect(shirt, &QToolButton::clicked, this, [this, i] { ShirtPressed(i); });
    connect(shirt, &ShirtButton::playerDropped, this,
            [this](int player, int index) { Apply(model_.DropOnShirt(player, index)); });
  }
  // Tab order follows the window: header, events, shirts, the boxes, back.
  QWidget* previous = clubButtons_[1];
  // std::exchange returns the old `previous` and advances it, so each call links the last widget
  // to the next in one chain.
  for (QWidget* next : std::initializer_list<QWidget*>{events_, stats_})
    setTabOrder(std::exchange(previous, next), next);
  for (ShirtButton* shirt : shirts_)
    setTabOrder(std::exchange(previous, shirt), shirt);
  for (QWidget* next : std::initializer_list<QWidget*>{move_, style_, marking_, focus_, back_})
    setTabOrder(std::exchange(previous, next), next);
}

void InMatchWindow::ShowSide(int side) {
  // Sides are 1 or 2. SwitchSide toggles, so it runs only when the requested side differs.
  if (side != model_.Side()) model_.SwitchSide();
  // Any pick is cleared, since it referred to the shirts of the club shown before.
  picked_ = -1;
  const QPixmap picture = ShirtPixmap(w_, model_.Club(), dataDir_);
  const bool editable = model_.Editable();
  for (ShirtButton* shirt : shirts_) {
    shirt->setPicture(picture);
    shirt->setInteractive(editable);
  }
  pitch_->setInteractive(editable);
  for (QComboBox* box : {style_, marking_, focus_})
    box->setEnabled(editable);
  Refresh();
}

void InMatchWindow::Refresh() {
  RefreshHeader();
  RefreshEvents();
  RefreshStats();
  RefreshShirts();
  style_->setCurrentIndex(model_.Style());
  marking_->setCurrentIndex(model_.Marking());
  focus_->setCurrentIndex(model_.AttackFocus());
  // "Mover para" is enabled only for a picked pitch shirt other than index 0, matching the check
  // in MoveChosen.
  move_->setEnabled(model_.Editable() && picked_ > 0 && picked_ < kMatchPitchShirts);
}

void InMatchWindow::RefreshHeader() {
  const screens::InMatchHeader h = model_.Header();
  for (int side = 0; side < 2; ++side) {
    coaches_[side]->setText(FromUtf8(h.coaches[side]));
    // The club shown is marked; the other one's button switches to it.
    QFont font = clubButtons_[side]->font();
    // The underline marks the button of the club not shown, which is the one that switches.
    font.setUnderline(side + 1 != model_.Side());
    clubButtons_[side]->setFont(font);
    clubButtons_[side]->setToolTip(
        side + 1 == model_.Side() ? QString() : QStringLiteral("Ver ") + FromUtf8(h.names[side]));
  }
  score_->setMarkup(HeaderMarkup(h.score, 24));
  clock_->setText(FromUtf8(h.clock) + "  " + FromUtf8(h.period));
  details_->setText(FromUtf8(h.stadium) + " - " + FromUtf8(h.attendance) + " - " +
                    FromUtf8(h.receipts));
}

void InMatchWindow::RefreshEvents() {
  events_->clear();
  for (const screens::ReportLine& line : model_.Lines()) {
    auto* item = new QListWidgetItem(EventIconPixmap(line.icon), FromUtf8(line.text));
    item->setForeground(ToQColor(screens::EventRgb(line.colour)));
    // Events of side 0 are aligned left and all others right, mirroring the header.
    item->setTextAlignment((line.side == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    events_->addItem(item);
  }
  // Keeps the newest event in view.
  events_->scrollToBottom();
}

void InMatchWindow::RefreshStats() {
  const std::vector<screens::PanelStat> stats = model_.Stats();
  stats_->setRowCount(static_cast<int>(stats.size()));
  for (int i = 0; i < static_cast<int>(stats.size()); ++i) {
    const screens::PanelStat& s = stats[i];
    // Only the first stat row gets a percent sign, on both clubs' values.
    const QString suffix = i == 0 ? QStringLiteral("%") : QString();
    const QString cells[3] = {QString::number(s.home) + suffix, FromUtf8(s.name),
                              QString::number(s.away) + suffix};
    for (int c = 0; c < 3; ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      item->setTextAlignment(Qt::AlignCenter);
      item->setForeground(Qt::white);
      stats_->setItem(i, c, item);
    }
  }
  FitHeightToRows(stats_);
}

void InMatchWindow::RefreshShirts() {
  title_->setMarkup(HeaderMarkup(model_.Title(), 14));
  for (int i = 0; i < kMatchShirts; ++i) {
    const screens::Shirt shirt = model_.ShirtAt(i);
    // A shirt whose player is 0 or below reads "vazia".
    QString who = shirt.player > 0 ? ": " + FromUtf8(shirt.name) : QStringLiteral(": vazia");
    if (shirt.offPitch)
      who += QStringLiteral(" (") + QString::fromUtf8(screens::kOffPitchMark) + ')';
    const QString picked = i == picked_ ? QStringLiteral(" (escolhida)") : QString();
    shirts_[i]->setShirt(shirt, MatchShirtLabel(i) + who + picked);
    // Pitch shirts are placed again, because a move can change their position code.
    if (i < kMatchPitchShirts) pitch_->place(shirts_[i], shirt.code);
    shirts_[i]->setVisible(model_.ShirtShown(i));
    QPalette palette = shirts_[i]->palette();
    // The picked shirt gets the orange button colour, and autoRaise is turned off so it is drawn
    // as a raised, coloured button. The others blend with the window.
    palette.setColor(QPalette::Button,
                     i == picked_ ? kPickedShirtColour : palette.color(QPalette::Window));
    shirts_[i]->setPalette(palette);
    shirts_[i]->setAutoRaise(i != picked_);
  }
}

void InMatchWindow::ShirtPressed(int shirt) {
  if (!model_.Editable()) return;
  // A first click picks a shirt, and clicking the same shirt again unpicks it. A click on another
  // shirt drops the picked player there: picking 3 and then clicking 14 runs DropOnShirt(player of
  // shirt 3, 14).
  if (picked_ < 0 || picked_ == shirt) {
    picked_ = picked_ == shirt ? -1 : shirt;
    Refresh();
    return;
  }
  const int player = model_.ShirtAt(picked_).player;
  picked_ = -1;
  Apply(model_.DropOnShirt(player, shirt));
}

void InMatchWindow::MoveChosen(int index) {
  const int code = move_->itemData(index).toInt();
  // Ignores the blank item and any pick outside indexes 1 to kMatchPitchShirts - 1.
  if (code <= 0 || picked_ <= 0 || picked_ >= kMatchPitchShirts) return;
  // The model takes a lineup slot, not a shirt index, so the pick is converted first.
  const int slot = screens::SlotOfShirt(picked_);
  picked_ = -1;
  // Returns the box to its blank item, so it shows no position once the move is sent.
  move_->setCurrentIndex(0);
  Apply({screens::InMatchChange::Kind::kMove, slot, code});
}

void InMatchWindow::Apply(const screens::InMatchChange& change) {
  // kNone means there is nothing to apply. The window is still refreshed, so a cleared pick or a
  // shirt moved by a drag is redrawn from the model.
  if (change.kind == screens::InMatchChange::Kind::kNone) {
    Refresh();
    return;
  }
  Report(model_.Apply(change));
}

// An empty string means the change was accepted. Refresh runs before the message, so the window
// behind the message box already shows the model's state.
void InMatchWindow::Report(const std::string& refusal) {
  if (refusal.empty()) changed_ = true;
  Refresh();
  if (!refusal.empty()) Inform(this, FromUtf8(refusal));
}

bool OpenInMatchWindow(const World& w, int slot, int side, screens::CommandRunner run,
                       const std::filesystem::path& dataDir, QWidget* parent) {
  // The window lives on the stack and exec blocks until "Voltar ao jogo" or a close ends it. The
  // returned flag is set by Report on each change that was not refused.
  InMatchWindow window(w, slot, side, std::move(run), dataDir, parent);
  window.exec();
  return window.changed();
}

}  // namespace tornelio::ui
