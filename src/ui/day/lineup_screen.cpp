/*
 * Builds the lineup screen around a LineupModel that holds all the lineup state. The widgets only
 * forward actions to the model: shirt presses, drops, removals, grid returns and tactics choices.
 * After each change, Refresh redraws the grid, the shirts and the formation box from the model.
 * Shirts below kPitchShirts are placed on the pitch at the model's position codes; the rest stand
 * on the bench. Play asks the model to commit. On failure it shows the model's message; on success
 * it closes the screen and calls played_ once.
 */
#include "ui/day/lineup_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <utility>

#include "screens/common/tactics_names.h"
#include "ui/common/background.h"
#include "ui/common/images.h"
#include "ui/common/markup_label.h"
#include "ui/common/message_box.h"
#include "ui/common/utf8_text.h"
#include "ui/day/pitch_widget.h"
#include "ui/day/player_grid.h"
#include "ui/day/shirt_button.h"

namespace tornelio::ui {
namespace {

using screens::LineupRow;
using screens::PlayerStatus;

// Column 0 holds the status mark and the last column holds the morale dot. Every cell stores the
// player's id under Qt::UserRole.
const QStringList kColumns = {"",     "P",     "Nome", "Função", "F", "Energia",
                              "Lado", "Passe", "G",    "Car.",   "I", "M"};

QColor ToQColor(const screens::Rgb& c) {
  return QColor(c.r, c.g, c.b);
}

QString StatusMark(PlayerStatus status) {
  // Indexed by the status's numeric value, so PlayerStatus must map onto 0 to 3.
  static const std::array<QString, 4> kMarks = {"", "T", "R", "X"};
  return kMarks[static_cast<int>(status)];
}

template <typename Names>
QComboBox* NameBox(const Names& names, int current, QWidget* parent) {
  auto* box = new QComboBox(parent);
  for (std::string_view name : names)
    box->addItem(FromUtf8(name));
  // Items follow the order of names, so current is an index into that same list.
  box->setCurrentIndex(current);
  return box;
}

QString ShirtLabel(int index) {
  // Shirts before kPitchShirts are numbered from 1; the rest restart from 1 as reserves. If
  // kPitchShirts is 11, index 0 gives "Camisa 1" and index 11 gives "Reserva 1".
  return index < screens::kPitchShirts
             ? QStringLiteral("Camisa %1").arg(index + 1)
             : QStringLiteral("Reserva %1").arg(index - screens::kPitchShirts + 1);
}

}  // namespace

LineupScreen::LineupScreen(const World& w, int club, screens::CommandRunner run,
                           std::function<void()> played, std::filesystem::path dataDir,
                           QWidget* parent)
    : QWidget(parent),
      model_(w, club, std::move(run)),
      played_(std::move(played)),
      grid_(new PlayerGrid(this)),
      formation_(new QComboBox(this)),
      role_(new QComboBox(this)),
      taker_(new QComboBox(this)),
      captain_(new QComboBox(this)),
      save_(new QCheckBox(QStringLiteral("Salvar escalação"), this)),
      play_(new QPushButton(QStringLiteral("Jogar >>"), this)) {
  setWindowTitle(FromUtf8(screens::kLineupTitle) + " - " + FromUtf8(model_.ClubName()));
  ApplyBackground(this);
  // Loaded once and shared by every shirt button.
  const QPixmap shirtPicture = ShirtPixmap(w, club, dataDir);

  grid_->setColumnCount(kColumns.size());
  grid_->setHorizontalHeaderLabels(kColumns);
  grid_->setAccessibleName(QStringLiteral("Jogadores"));
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  grid_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);

  auto* pitch = new PitchWidget(this);
  // The bench stands beside the pitch, leaving the squad grid its width.
  auto* bench = new QVBoxLayout;
  bench->setSpacing(2);
  for (int i = 0; i < screens::kShirts; ++i) {
    auto* shirt = new ShirtButton(i, shirtPicture, this);
    shirts_.push_back(shirt);
    if (i < screens::kPitchShirts)
      pitch->place(shirt, model_.ShirtAt(i).code);
    else
      bench->addWidget(shirt);
    // A press places the player selected in the grid, which is the keyboard path.
    connect(shirt, &QToolButton::clicked, this, [this, i] { ShirtPressed(i); });
    // A drop names both the player and the target shirt; the model settles any swap and Refresh
    // shows the result.
    connect(shirt, &ShirtButton::playerDropped, this, [this](int player, int index) {
      model_.Place(player, index);
      Refresh();
    });
    connect(shirt, &ShirtButton::removeRequested, this, [this](int index) {
      model_.Remove(index);
      Refresh();
    });
  }
  // grid_ is stored as a QTableWidget, so the cast is needed to reach PlayerGrid's signal. A
  // player dropped back on the grid is removed from whichever shirt ShirtOf reports.
  connect(static_cast<PlayerGrid*>(grid_), &PlayerGrid::playerReturned, this, [this](int player) {
    model_.Remove(model_.ShirtOf(player));
    Refresh();
  });

  auto* benchTitle = new QLabel(QStringLiteral("Reservas"), this);
  // Inserted after the shirts, at position 0, so it sits above them. The stretch keeps the shirts
  // at the top.
  bench->insertWidget(0, benchTitle, 0, Qt::AlignHCenter);
  bench->addStretch(1);
  auto* right = new QHBoxLayout;
  right->addWidget(pitch, 1);
  right->addLayout(bench);

  auto* left = new QVBoxLayout;
  left->addWidget(grid_, 1);
  left->addWidget(BuildTactics());

  auto* body = new QHBoxLayout;
  body->addLayout(left, 1);
  body->addLayout(right);

  auto* manage = new QPushButton(QStringLiteral("<< Administrar Time "), this);
  // Closing this way leaves played_ uncalled, so the game does not move on.
  connect(manage, &QPushButton::clicked, this, &QWidget::close);
  connect(play_, &QPushButton::clicked, this, &LineupScreen::Play);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(manage);
  buttons->addStretch(1);
  buttons->addWidget(play_);

  auto* title = new MarkupLabel(
      "<shad><FONT size=\"16\"><b>" + FromUtf8(model_.ClubName()) + "</b></FONT></shad>", this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addLayout(body, 1);
  layout->addLayout(buttons);
  resize(1180, 760);

  // The role box is rebuilt for each selection from the role choices of the selected row's
  // position class, with the row's current role selected. Signals are blocked during the rebuild
  // so that clearing and refilling does not count as a change.
  connect(grid_, &QTableWidget::itemSelectionChanged, this, [this] {
    const int player = SelectedPlayer();
    // A player id of 0 means no row is selected, and the role box stays disabled.
    role_->setEnabled(player > 0);
    role_->blockSignals(true);
    role_->clear();
    if (player > 0) {
      const auto& rows = model_.Rows();
      // The selected id comes from a grid filled from Rows(), so a matching row is expected.
      const auto row = std::find_if(rows.begin(), rows.end(),
                                    [&](const LineupRow& r) { return r.player == player; });
      for (const auto& choice : screens::LineupModel::RoleChoices(row->positionClass))
        role_->addItem(FromUtf8(choice.name), choice.role);
      role_->setCurrentIndex(role_->findText(FromUtf8(row->roleName)));
    }
    role_->blockSignals(false);
  });
  // Fills the grid and shirts for the first time, before any model change.
  Refresh();
}

QWidget* LineupScreen::BuildTactics() {
  auto* panel = new QWidget(this);
  auto* form = new QFormLayout(panel);
  form->setContentsMargins(0, 0, 0, 0);
  // The blank first item lets the model's Formation() value of 0 show as nothing. Choosing it is
  // ignored in the slot below.
  formation_->addItem(QString());
  for (std::string_view name : screens::LineupModel::FormationNames())
    formation_->addItem(FromUtf8(name));
  formation_->setCurrentIndex(model_.Formation());
  connect(formation_, &QComboBox::activated, this, [this](int index) {
    if (index <= 0) return;
    model_.ChooseFormation(index);
    Refresh();
  });
  auto* style = NameBox(screens::kStyleNames, model_.Style(), panel);
  auto* focus = NameBox(screens::kAttackFocusNames, model_.AttackFocus(), panel);
  auto* marking = NameBox(screens::kMarkingNames, model_.Marking(), panel);
  // These three choices only write to the model and need no Refresh.
  connect(style, &QComboBox::activated, this, [this](int i) { model_.SetStyle(i); });
  connect(focus, &QComboBox::activated, this, [this](int i) { model_.SetAttackFocus(i); });
  connect(marking, &QComboBox::activated, this, [this](int i) { model_.SetMarking(i); });
  // Both boxes get the same player list, with each player id as item data. The current item is
  // then found by id rather than by position.
  for (QComboBox* box : {taker_, captain_}) {
    for (const screens::PlayerChoice& c : model_.PlayerChoices())
      box->addItem(FromUtf8(c.name), c.player);
  }
  taker_->setCurrentIndex(taker_->findData(model_.SetPieceTaker()));
  captain_->setCurrentIndex(captain_->findData(model_.Captain()));
  connect(taker_, &QComboBox::activated, this,
          [this](int i) { model_.SetSetPieceTaker(taker_->itemData(i).toInt()); });
  connect(captain_, &QComboBox::activated, this,
          [this](int i) { model_.SetCaptain(captain_->itemData(i).toInt()); });
  role_->setEnabled(false);
  // The grid shows role names, so a role change is followed by Refresh. With no selected row, it
  // is ignored.
  connect(role_, &QComboBox::activated, this, [this](int i) {
    const int player = SelectedPlayer();
    if (player <= 0) return;
    model_.SetRole(player, role_->itemData(i).toInt());
    Refresh();
  });
  save_->setChecked(model_.SaveLineup());
  connect(save_, &QCheckBox::toggled, this, [this](bool on) { model_.SetSaveLineup(on); });

  form->addRow(QStringLiteral("Seleção tática automática:"), formation_);
  form->addRow(QStringLiteral("Função:"), role_);
  form->addRow(QStringLiteral("Estilo de jogo:"), style);
  form->addRow(QStringLiteral("Concentrar ataques:"), focus);
  form->addRow(QStringLiteral("Tipo da marcação:"), marking);
  form->addRow(QStringLiteral("Cobrança faltas:"), taker_);
  form->addRow(QStringLiteral("Capitão:"), captain_);
  form->addRow(save_);
  return panel;
}

int LineupScreen::SelectedPlayer() const {
  // Reads the id from column 0 of the first selected row; it returns 0 when nothing is selected.
  const auto rows = grid_->selectionModel()->selectedRows();
  if (rows.isEmpty()) return 0;
  return grid_->item(rows.front().row(), 0)->data(Qt::UserRole).toInt();
}

void LineupScreen::ShirtPressed(int shirt) {
  const int player = SelectedPlayer();
  // Pressing a shirt with no grid row selected does nothing.
  if (player <= 0) return;
  model_.Place(player, shirt);
  Refresh();
}

void LineupScreen::FillGrid() {
  // The selection is remembered by player id before the items are replaced, then restored on the
  // row with the same id.
  const int selected = SelectedPlayer();
  const auto& rows = model_.Rows();
  grid_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const LineupRow& row = rows[r];
    const QStringList cells = {StatusMark(row.status),
                               FromUtf8(row.position),
                               FromUtf8(row.name),
                               FromUtf8(row.roleName),
                               QString::number(row.strength),
                               QString::number(row.energy) + "%",
                               FromUtf8(row.side),
                               FromUtf8(row.value),
                               QString::number(row.goals),
                               FromUtf8(row.characteristics),
                               QString::number(row.age),
                               QStringLiteral("●")};
    for (int c = 0; c < cells.size(); ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      item->setData(Qt::UserRole, row.player);
      // The last cell takes the morale colour; every other cell takes the row colour.
      item->setForeground(c == cells.size() - 1 ? ToQColor(row.morale) : ToQColor(row.colour));
      item->setBackground(QColor(0x1b, 0x3d, 0x22));
      if (!row.hint.empty()) item->setToolTip(FromUtf8(row.hint));
      grid_->setItem(r, c, item);
    }
    if (row.player == selected) grid_->selectRow(r);
  }
}

void LineupScreen::Refresh() {
  FillGrid();
  for (int i = 0; i < screens::kShirts; ++i) {
    const screens::Shirt shirt = model_.ShirtAt(i);
    // A shirt with no player (id 0 or less) is labelled "vazia".
    const QString who = shirt.player > 0 ? ": " + FromUtf8(shirt.name) : QStringLiteral(": vazia");
    shirts_[i]->setShirt(shirt, ShirtLabel(i) + who);
  }
  // Kept in step with the model, which reports the formation index after each edit.
  formation_->setCurrentIndex(model_.Formation());
}

void LineupScreen::Play() {
  const screens::PlayOutcome outcome = model_.Play();
  // When the model does not commit, its message is shown and the screen stays open.
  if (!outcome.committed) {
    Inform(this, MarkupToRichText(FromUtf8(outcome.message)).html);
    return;
  }
  // The game moves on, and may delete the screen with its parent: nothing
  // of this object is touched after the call.
  const std::function<void()> played = std::exchange(played_, nullptr);
  close();
  if (played) played();
}

}  // namespace tornelio::ui
