/*
 * Main editor window. Two checkable buttons switch a stacked widget between the club and
 * national-team tables on the left. The right side shows the selected team's panel, its player
 * grid and the counts. The shared state is selected_ (kind and index) and view_. A list selection
 * sets selected_ and runs ShowTeam, which redraws the panel and runs FillPlayers, which in turn
 * runs UpdateButtons. Table rows carry the team index or squad slot in Qt::UserRole, so lookups do
 * not depend on row order. Edits go through editor functions that return an EditResult; Report
 * shows failures and Refresh rebuilds the lists and restores the selection.
 */
#include "ui/editor/editor_screen.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/player_edits.h"
#include "ui/common/background.h"
#include "ui/common/images.h"
#include "ui/common/message_box.h"
#include "ui/common/qt_colour.h"
#include "ui/common/table_cells.h"
#include "ui/common/utf8_text.h"
#include "ui/editor/editor_grid.h"
#include "ui/editor/editor_widgets.h"

namespace tornelio::ui {
namespace {

using editor::TeamKind;
using editor::TeamRef;

constexpr QSize kPanelCrestSize(96, 96);
constexpr QSize kPanelShirtSize(72, 72);
const QString kStarterMark = QStringLiteral("✔");
const QString kStar = QStringLiteral("★");

// Builds a read-only table that selects one whole row at a time, with 20-pixel rows and no row
// numbers.
QTableWidget* NewTable(const QStringList& headers, const QString& name, QWidget* parent) {
  auto* table = new QTableWidget(parent);
  table->setColumnCount(static_cast<int>(headers.size()));
  table->setHorizontalHeaderLabels(headers);
  table->setAccessibleName(name);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->hide();
  table->verticalHeader()->setDefaultSectionSize(20);
  return table;
}

// Uses parent's style for the icon, so parent must not be null.
QToolButton* ToolButton(const QString& text, QStyle::StandardPixmap icon, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setText(text);
  button->setAccessibleName(text);
  button->setIcon(parent->style()->standardIcon(icon));
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setMinimumWidth(92);
  return button;
}

// The pointing cursor marks the label as clickable. Clicks reach EditTeam through eventFilter,
// which is installed in BuildPanel.
QLabel* PanelLabel(const QString& name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setAccessibleName(name);
  label->setCursor(Qt::PointingHandCursor);
  return label;
}

// Compares only the index, so the caller must pass a table of the same kind as the team. Gives -1
// when no row holds it. Every row is expected to have an item in column 0.
int RowOfTeam(const QTableWidget* table, TeamRef team) {
  for (int row = 0; row < table->rowCount(); ++row)
    if (table->item(row, 0)->data(Qt::UserRole).toInt() == team.index) return row;
  return -1;
}

}  // namespace

EditorScreen::EditorScreen(editor::EditorDatabase database, QWidget* parent)
    : QDialog(parent),
      database_(std::move(database)),
      clubsView_(new QPushButton(QStringLiteral("Clubes"), this)),
      nationalView_(new TeamDropButton(QStringLiteral("Seleções"), this)),
      lists_(new QStackedWidget(this)),
      clubs_(NewTable(
          {QStringLiteral("Clube"), QString(), QStringLiteral("País"), QStringLiteral("Nível")},
          QStringLiteral("Clubes"), this)),
      nationals_(NewTable({QStringLiteral("Seleção Nacional"), QStringLiteral("Nível")},
                          QStringLiteral("Seleções"), this)),
      players_(new EditorPlayerGrid(this)) {
  setWindowTitle(QStringLiteral("Editor Equipes"));
  ApplyBackground(this);

  clubsView_->setAccessibleName(QStringLiteral("Clubes"));
  nationalView_->setAccessibleName(QStringLiteral("Seleções"));
  // The cast gives the braced list one element type; nationalView_ is a TeamDropButton*.
  for (QPushButton* view : {clubsView_, static_cast<QPushButton*>(nationalView_)}) {
    view->setCheckable(true);
    view->setStyleSheet(
        QStringLiteral("QPushButton:checked { background: #f9a825; color: #102010; }"));
  }
  clubsView_->setToolTip(QStringLiteral("Lista de clubes"));
  nationalView_->setToolTip(
      QStringLiteral("Lista de seleções; arraste um jogador até aqui para convocá-lo"));
  connect(clubsView_, &QPushButton::clicked, this, [this] { ShowView(TeamKind::kClub); });
  connect(nationalView_, &QPushButton::clicked, this,
          [this] { ShowView(TeamKind::kNationalTeam); });
  // A dropped player is called up from the selected club. When a national team is selected, the
  // drop does nothing.
  connect(nationalView_, &TeamDropButton::playerDropped, this, [this](int slot) {
    if (selected_.kind == TeamKind::kClub)
      Report(editor::CallUpToNationalTeam(database_, selected_.index, slot));
  });

  clubs_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  clubs_->setColumnWidth(1, 26);
  clubs_->setColumnWidth(2, 96);
  clubs_->setColumnWidth(3, 44);
  clubs_->horizontalHeader()->setSectionsClickable(true);
  // Clicking a club column header re-sorts the list through SortClubs.
  connect(clubs_->horizontalHeader(), &QHeaderView::sectionClicked, this, &EditorScreen::SortClubs);
  nationals_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  nationals_->setColumnWidth(1, 44);
  for (QTableWidget* list : {clubs_, nationals_}) {
    // A cleared selection (row -1) keeps the previous selected_. The new team's kind is taken from
    // view_, which matches the table on top of the stack.
    connect(list, &QTableWidget::itemSelectionChanged, this, [this, list] {
      const int row = list->currentRow();
      if (row < 0) return;
      selected_ = {view_, list->item(row, 0)->data(Qt::UserRole).toInt()};
      ShowTeam();
    });
    // A double-click on a team opens its edit dialog.
    connect(list, &QTableWidget::cellDoubleClicked, this, [this] { EditTeam(); });
    lists_->addWidget(list);
  }

  // Column 0 holds the starter mark (kEditorMarkColumn), column 1 the star, and column 2 the name
  // cell that carries the slot (kEditorNameColumn).
  players_->setColumnCount(8);
  players_->setHorizontalHeaderLabels({QString(), QString(), QStringLiteral("Nome"),
                                       QStringLiteral("Posição"), QStringLiteral("País"),
                                       QStringLiteral("Idade"), QStringLiteral("Carac."),
                                       QStringLiteral("Lado")});
  players_->setAccessibleName(QStringLiteral("Jogadores"));
  players_->setSelectionBehavior(QAbstractItemView::SelectRows);
  players_->setSelectionMode(QAbstractItemView::SingleSelection);
  players_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  players_->verticalHeader()->hide();
  players_->verticalHeader()->setDefaultSectionSize(20);
  players_->horizontalHeader()->setSectionResizeMode(kEditorNameColumn, QHeaderView::Stretch);
  for (const auto& [column, width] :
       {std::pair{0, 24}, {1, 24}, {3, 86}, {4, 110}, {5, 44}, {6, 170}, {7, 40}})
    players_->setColumnWidth(column, width);
  players_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(players_, &QTableWidget::customContextMenuRequested, this, &EditorScreen::ShowGridMenu);
  // A click on the mark column and Space (starterToggled) both end in ToggleStarter with the row.
  connect(players_, &QTableWidget::cellClicked, this, [this](int row, int column) {
    if (column == kEditorMarkColumn) ToggleStarter(row);
  });
  connect(players_, &EditorPlayerGrid::starterToggled, this, &EditorScreen::ToggleStarter);
  // Double-clicks on the mark column are left out, so toggling starters quickly does not open the
  // player dialog.
  connect(players_, &QTableWidget::cellDoubleClicked, this, [this](int, int column) {
    if (column != kEditorMarkColumn) EditPlayer();
  });
  connect(players_, &QTableWidget::itemSelectionChanged, this, &EditorScreen::UpdateButtons);

  auto* bar = new QHBoxLayout;
  BuildToolBar(bar);

  auto* views = new QHBoxLayout;
  views->addWidget(clubsView_);
  views->addWidget(nationalView_);
  auto* left = new QVBoxLayout;
  left->addLayout(views);
  left->addWidget(lists_, 1);

  playerCount_ = new QLabel(this);
  starterCount_ = new QLabel(this);
  playerCount_->setAccessibleName(QStringLiteral("Total de jogadores"));
  starterCount_->setAccessibleName(QStringLiteral("Titulares"));
  for (QLabel* count : {playerCount_, starterCount_})
    count->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
  auto* counts = new QHBoxLayout;
  counts->addWidget(playerCount_);
  counts->addStretch(1);
  counts->addWidget(starterCount_);
  auto* right = new QVBoxLayout;
  right->addWidget(BuildPanel());
  right->addWidget(players_, 1);
  right->addLayout(counts);

  auto* body = new QHBoxLayout;
  auto* leftPane = new QWidget(this);
  leftPane->setLayout(left);
  leftPane->setFixedWidth(360);
  left->setContentsMargins(0, 0, 0, 0);
  body->addWidget(leftPane);
  body->addLayout(right, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addLayout(body, 1);

  // F1 adds a player, like the toolbar button, and F2 rewrites the club file.
  connect(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, this, &EditorScreen::AddPlayer);
  connect(new QShortcut(Qt::Key_F2, this), &QShortcut::activated, this,
          &EditorScreen::RewriteClubFile);

  resize(1040, 680);
  // The lists must be filled before any selection, because ShowView finds the row with RowOfTeam.
  // With clubs present, the first club under the current sort is selected. Otherwise the club view
  // opens, with index -1 when its list is empty.
  FillLists();
  if (!database_.clubs.empty()) {
    SelectTeam(screens::ClubRows(database_, clubSort_).front().team);
  } else {
    ShowView(TeamKind::kClub);
  }
}

// Creates the toolbar buttons: the team and player buttons on the left, then a stretch, then
// "Voltar" and "Sair". "Voltar" only accepts this dialog, while "Sair" quits the whole
// application.
void EditorScreen::BuildToolBar(QHBoxLayout* bar) {
  addTeam_ = ToolButton(QStringLiteral("Adicionar equipe"), QStyle::SP_FileDialogNewFolder, this);
  editTeam_ = ToolButton(QStringLiteral("Editar equipe"), QStyle::SP_FileDialogDetailedView, this);
  deleteTeam_ = ToolButton(QStringLiteral("Excluir equipe"), QStyle::SP_TrashIcon, this);
  addPlayer_ = ToolButton(QStringLiteral("Adicionar jogador"), QStyle::SP_FileIcon, this);
  editPlayer_ =
      ToolButton(QStringLiteral("Editar jogador"), QStyle::SP_FileDialogContentsView, this);
  deletePlayer_ =
      ToolButton(QStringLiteral("Excluir jogador"), QStyle::SP_DialogDiscardButton, this);
  back_ = ToolButton(QStringLiteral("Voltar"), QStyle::SP_ArrowBack, this);
  quit_ = ToolButton(QStringLiteral("Sair"), QStyle::SP_DialogCloseButton, this);
  addPlayer_->setToolTip(QStringLiteral("Adicionar jogador (F1)"));
  connect(addTeam_, &QToolButton::clicked, this, &EditorScreen::AddTeam);
  connect(editTeam_, &QToolButton::clicked, this, &EditorScreen::EditTeam);
  connect(deleteTeam_, &QToolButton::clicked, this, &EditorScreen::DeleteTeam);
  connect(addPlayer_, &QToolButton::clicked, this, &EditorScreen::AddPlayer);
  connect(editPlayer_, &QToolButton::clicked, this, &EditorScreen::EditPlayer);
  connect(deletePlayer_, &QToolButton::clicked, this, &EditorScreen::DeletePlayer);
  connect(back_, &QToolButton::clicked, this, &QDialog::accept);
  connect(quit_, &QToolButton::clicked, qApp, &QApplication::quit);
  for (QToolButton* button :
       {addTeam_, editTeam_, deleteTeam_, addPlayer_, editPlayer_, deletePlayer_})
    bar->addWidget(button);
  bar->addStretch(1);
  bar->addWidget(back_);
  bar->addWidget(quit_);
}

// The object name lets ShowTeam's style sheet target this panel alone. WA_StyledBackground makes a
// plain QWidget paint the sheet's background colour. The text labels get this screen as event
// filter; the flag and shirt labels do not.
QWidget* EditorScreen::BuildPanel() {
  panel_ = new QWidget(this);
  panel_->setObjectName(QStringLiteral("teamPanel"));
  panel_->setAttribute(Qt::WA_StyledBackground, true);
  crest_ = new QToolButton(panel_);
  crest_->setAccessibleName(QStringLiteral("Escudo: clique para escolher"));
  crest_->setToolTip(QStringLiteral("Clique para escolher o escudo"));
  crest_->setIconSize(kPanelCrestSize);
  crest_->setAutoRaise(true);
  connect(crest_, &QToolButton::clicked, this, &EditorScreen::ChooseCrest);
  shirt_ = new QLabel(panel_);
  shirt_->setFixedSize(kPanelShirtSize);
  shirt_->setAlignment(Qt::AlignCenter);
  fullName_ = PanelLabel(QStringLiteral("Nome completo"), panel_);
  shortName_ = PanelLabel(QStringLiteral("Nome abreviado"), panel_);
  coach_ = PanelLabel(QStringLiteral("Técnico:"), panel_);
  stadium_ = PanelLabel(QStringLiteral("Estádio:"), panel_);
  countryFlag_ = new QLabel(panel_);
  country_ = PanelLabel(QStringLiteral("País"), panel_);
  state_ = PanelLabel(QStringLiteral("Estado"), panel_);
  level_ = PanelLabel(QStringLiteral("Nível inicial:"), panel_);
  reputation_ = PanelLabel(QStringLiteral("Reputação:"), panel_);
  fullName_->setStyleSheet(QStringLiteral("font-size: 15pt; font-weight: bold;"));
  shortName_->setStyleSheet(QStringLiteral("font-size: 11pt; font-weight: bold;"));
  for (QLabel* label :
       {fullName_, shortName_, coach_, stadium_, country_, state_, level_, reputation_})
    label->installEventFilter(this);

  auto* countryLine = new QHBoxLayout;
  countryLine->addWidget(countryFlag_);
  countryLine->addWidget(country_);
  countryLine->addStretch(1);
  auto* grid = new QGridLayout;
  grid->addWidget(coach_, 0, 0);
  grid->addWidget(level_, 0, 1);
  grid->addWidget(stadium_, 1, 0);
  grid->addWidget(reputation_, 1, 1);
  grid->addLayout(countryLine, 2, 0);
  grid->addWidget(state_, 2, 1);
  auto* texts = new QVBoxLayout;
  texts->addWidget(fullName_);
  texts->addWidget(shortName_);
  texts->addLayout(grid);
  auto* layout = new QHBoxLayout(panel_);
  layout->addWidget(crest_);
  layout->addLayout(texts, 1);
  layout->addWidget(shirt_);
  return panel_;
}

QPushButton* EditorScreen::clubsButton() const {
  return clubsView_;
}

QPushButton* EditorScreen::nationalTeamsButton() const {
  return nationalView_;
}

QTableWidget* EditorScreen::playerTable() const {
  return players_;
}

// A mouse release on any watched label opens the team editor, and the event is consumed there.
bool EditorScreen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && qobject_cast<QLabel*>(watched)) {
    EditTeam();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Shows one list and makes selected_ belong to it. If the selected team is of the other kind, or
// is no longer in the list, the first row is chosen, or index -1 when the list is empty. For
// example, switching to national teams while a club is selected picks the first national team.
void EditorScreen::ShowView(TeamKind view) {
  view_ = view;
  clubsView_->setChecked(view == TeamKind::kClub);
  nationalView_->setChecked(view == TeamKind::kNationalTeam);
  QTableWidget* list = view == TeamKind::kClub ? clubs_ : nationals_;
  lists_->setCurrentWidget(list);
  if (selected_.kind != view || RowOfTeam(list, selected_) < 0) {
    selected_ = list->rowCount() > 0 ? TeamRef{view, list->item(0, 0)->data(Qt::UserRole).toInt()}
                                     : TeamRef{view, -1};
  }
  const int row = RowOfTeam(list, selected_);
  if (row >= 0) {
    list->selectRow(row);
    list->scrollToItem(list->item(row, 0));
  }
  // Called directly because selectRow emits no selection signal when the row was already selected,
  // and the panel must still be redrawn.
  ShowTeam();
}

// selected_ is set first, so ShowView keeps this team instead of falling back to the first row.
void EditorScreen::SelectTeam(TeamRef team) {
  selected_ = team;
  ShowView(team.kind);
}

// Columns 1 and 2 (flag and country name) both sort by country. A second click on the same sort
// flips the direction, and a different sort starts forward. For example, clicking "Nível" three
// times gives level ascending, then reversed, then ascending again. The lists are then refilled
// and the selection is restored.
void EditorScreen::SortClubs(int column) {
  constexpr screens::ClubListSort kByColumn[] = {
      screens::ClubListSort::kName, screens::ClubListSort::kCountry,
      screens::ClubListSort::kCountry, screens::ClubListSort::kLevel};
  const screens::ClubListSort sort = kByColumn[column];
  clubSortReversed_ = sort == clubSort_ && !clubSortReversed_;
  clubSort_ = sort;
  FillLists();
  ShowView(view_);
}

void EditorScreen::FillLists() {
  // Blocking signals stops the rebuild from firing itemSelectionChanged and overwriting selected_
  // with a half-filled row.
  const QSignalBlocker blockClubs(clubs_);
  const QSignalBlocker blockNationals(nationals_);
  const auto clubRows = screens::ClubRows(database_, clubSort_, clubSortReversed_);
  clubs_->setRowCount(static_cast<int>(clubRows.size()));
  for (int row = 0; row < static_cast<int>(clubRows.size()); ++row) {
    const screens::EditorTeamRow& r = clubRows[row];
    auto* name = TextCell(FromUtf8(r.name), Qt::AlignLeft | Qt::AlignVCenter);
    name->setData(Qt::UserRole, r.team.index);
    clubs_->setItem(row, 0, name);
    // The club's flag sits in its own column, with the country name as tooltip; national teams
    // show the flag on the name cell instead.
    auto* flag = new QTableWidgetItem(QIcon(FlagPixmap(r.country, database_.dataRoot)), QString());
    flag->setToolTip(FromUtf8(r.countryName));
    clubs_->setItem(row, 1, flag);
    clubs_->setItem(row, 2, TextCell(FromUtf8(r.countryName), Qt::AlignLeft | Qt::AlignVCenter));
    clubs_->setItem(row, 3, TextCell(QString::number(r.level), Qt::AlignCenter));
  }
  const auto nationalRows = screens::NationalTeamRows(database_);
  nationals_->setRowCount(static_cast<int>(nationalRows.size()));
  for (int row = 0; row < static_cast<int>(nationalRows.size()); ++row) {
    const screens::EditorTeamRow& r = nationalRows[row];
    auto* name =
        new QTableWidgetItem(QIcon(FlagPixmap(r.country, database_.dataRoot)), FromUtf8(r.name));
    name->setData(Qt::UserRole, r.team.index);
    nationals_->setItem(row, 0, name);
    nationals_->setItem(row, 1, TextCell(QString::number(r.level), Qt::AlignCenter));
  }
}

// Fills the panel from TeamPanel for selected_. The colours enter the style sheet as #rrggbb
// names. With no team (index -1), the crest button is disabled and the flag is blank. The player
// grid is refilled last.
void EditorScreen::ShowTeam() {
  const screens::EditorTeamPanel panel = screens::TeamPanel(database_, selected_);
  const QColor background = ToQColor(panel.background);
  const QColor text = ToQColor(panel.text);
  panel_->setStyleSheet(QStringLiteral("#teamPanel { background-color: %1; border: 2px solid #222; "
                                       "border-radius: 6px; } #teamPanel QLabel { color: %2; }")
                            .arg(background.name(), text.name()));
  // A sheet changed before the screen is first shown is otherwise not applied again.
  panel_->style()->unpolish(panel_);
  panel_->style()->polish(panel_);
  const QPixmap crest = PicturePixmap(panel.crest, kPanelCrestSize);
  crest_->setIcon(QIcon(crest));
  crest_->setText(crest.isNull() ? QStringLiteral("Escudo") : QString());
  crest_->setEnabled(selected_.index >= 0);
  shirt_->setPixmap(PicturePixmap(panel.shirt, kPanelShirtSize));
  fullName_->setText(FromUtf8(panel.fullName));
  shortName_->setText(FromUtf8(panel.shortName));
  coach_->setText(FromUtf8(panel.coach));
  stadium_->setText(FromUtf8(panel.stadium));
  countryFlag_->setPixmap(selected_.index >= 0 ? FlagPixmap(panel.country, database_.dataRoot)
                                               : QPixmap());
  country_->setText(FromUtf8(panel.countryName));
  state_->setText(FromUtf8(panel.state));
  level_->setText(FromUtf8(panel.level));
  reputation_->setText(FromUtf8(panel.reputation));
  FillPlayers();
}

void EditorScreen::FillPlayers() {
  // The current row is kept by position, not by slot, and reselected after the refill if it is
  // still in range.
  const int current = players_->currentRow();
  const auto rows = screens::PlayerRows(database_, selected_);
  players_->setRowCount(static_cast<int>(rows.size()));
  const auto centred = Qt::AlignCenter;
  const auto left = Qt::AlignLeft | Qt::AlignVCenter;
  int starters = 0;
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    const screens::EditorPlayerRow& p = rows[row];
    // Counts starters while filling, for the starter count label.
    starters += p.starter ? 1 : 0;
    auto* mark = TextCell(p.starter ? kStarterMark : QString(), centred);
    mark->setToolTip(QStringLiteral("Titular (clique ou Espaço para mudar)"));
    players_->setItem(row, 0, mark);
    players_->setItem(row, 1, TextCell(p.star ? kStar : QString(), centred));
    auto* name = TextCell(FromUtf8(p.name), left);
    // The slot stored here is read back by SelectedSlot and by the grid's drag data.
    name->setData(Qt::UserRole, p.slot);
    players_->setItem(row, 2, name);
    players_->setItem(row, 3, TextCell(FromUtf8(p.position), left));
    auto* country = new QTableWidgetItem(QIcon(FlagPixmap(p.country, database_.dataRoot)),
                                         FromUtf8(p.countryName));
    players_->setItem(row, 4, country);
    players_->setItem(row, 5, TextCell(QString::number(p.age), centred));
    players_->setItem(row, 6, TextCell(FromUtf8(p.characteristics), left));
    players_->setItem(row, 7, TextCell(FromUtf8(p.side), centred));
  }
  if (current >= 0 && current < players_->rowCount()) players_->selectRow(current);
  playerCount_->setText(FromUtf8(screens::PlayerCountText(static_cast<int>(rows.size()))));
  starterCount_->setText(FromUtf8(screens::StarterCountText(starters)));
  UpdateButtons();
}

// Team buttons need a selected team, and "Excluir equipe" applies only to clubs. The player
// buttons need a current row that has a name cell.
void EditorScreen::UpdateButtons() {
  const bool team = selected_.index >= 0;
  const bool player = SelectedSlot() >= 0;
  editTeam_->setEnabled(team);
  deleteTeam_->setEnabled(team && selected_.kind == TeamKind::kClub);
  addPlayer_->setEnabled(team);
  editPlayer_->setEnabled(player);
  deletePlayer_->setEnabled(player);
}

// Returns -1 when no row is current or the row has no name cell.
int EditorScreen::SelectedSlot() const {
  const int row = players_->currentRow();
  if (row < 0 || !players_->item(row, kEditorNameColumn)) return -1;
  return players_->item(row, kEditorNameColumn)->data(Qt::UserRole).toInt();
}

// Refreshes even when the edit failed, so the screen always shows the database as it now stands.
// Returns whether the edit was done.
bool EditorScreen::Report(const editor::EditResult& result) {
  if (!result.done() && !result.message.empty()) ShowError(this, FromUtf8(result.message));
  Refresh();
  return result.done();
}

// ShowView with the selected kind restores the selection. If that team is gone, it falls back to
// the first row of its list.
void EditorScreen::Refresh() {
  FillLists();
  ShowView(selected_.kind);
}

}  // namespace tornelio::ui
