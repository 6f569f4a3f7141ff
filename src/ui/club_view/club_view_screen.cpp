/*
 * Builds the market view of any club: a country, division and club tree on the left; the chosen
 * club's crest, facts, confidence gauges and links to other screens on the right; below them the
 * squad table and a panel for the selected player with buy, offer and borrow buttons.
 * ClubViewModel holds the chosen club, the buyer, the selected player and the last message, and
 * the screen redraws from it after each change. Control runs from a tree choice or ChooseClub
 * through ShowClub to FillSquad and ShowSelection; market actions go through AfterAction, which
 * calls the changed callback when the model reports a move. Tree and squad signals are blocked
 * while they are refilled.
 */
#include "ui/club_view/club_view_screen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "screens/club_view/market_questions.h"
#include "ui/buying/offer_screen.h"
#include "ui/club_fixtures/club_fixtures_screen.h"
#include "ui/club_history/club_history_screen.h"
#include "ui/coach_ranking/coach_ranking_screen.h"
#include "ui/common/background.h"
#include "ui/common/close_button.h"
#include "ui/common/images.h"
#include "ui/common/message_box.h"
#include "ui/common/named_button.h"
#include "ui/common/player_icons.h"
#include "ui/common/qt_colour.h"
#include "ui/common/utf8_text.h"
#include "ui/head_to_head/head_to_head_screen.h"
#include "ui/player_history/player_history_screen.h"
#include "ui/transfer_history/transfer_history_screen.h"

namespace tornelio::ui {
namespace {

using screens::ClubSquadRow;

// Item data roles: the player id sits on each squad row's first cell, the club id on club leaves
// of the tree; country and division nodes carry no club role.
constexpr int kClubViewPlayerRole = Qt::UserRole;
constexpr int kClubViewClubRole = Qt::UserRole + 1;
// Index of the name in the squad columns, the one column stretched; it must match the place of the
// name cell in FillSquad's cells array.
constexpr int kClubViewNameColumn = 4;
constexpr int kClubViewCrestSize = 72;

// A clickable text of the club panel; a real button, so it takes focus.
QPushButton* ClubViewLink(const QString& text, QWidget* parent) {
  // Flat, underlined and borderless so it reads as link text while staying a focusable button.
  auto* link = NamedButton(text, parent);
  link->setFlat(true);
  link->setCursor(Qt::PointingHandCursor);
  // The disabled colour marks the coach link when the club has no coach and the head-to-head link
  // on the buyer's own club.
  link->setStyleSheet(
      QStringLiteral("QPushButton { color: #ffe082; text-decoration: underline; "
                     "background: transparent; border: none; padding: 2px 4px; }"
                     "QPushButton:focus { color: white; }"
                     "QPushButton:disabled { color: #a5bfa7; }"));
  return link;
}

QProgressBar* ClubViewGauge(const QString& name, QWidget* parent) {
  auto* bar = new QProgressBar(parent);
  // Values are clamped to this 0 to 100 range in ShowClub.
  bar->setRange(0, 100);
  bar->setFixedWidth(140);
  bar->setFormat(QStringLiteral("%p%"));
  bar->setAccessibleName(name);
  return bar;
}

QTableWidgetItem* ClubViewSquadCell(const QString& text, const ClubSquadRow& row,
                                    const QString& hint = QString()) {
  auto* item = new QTableWidgetItem(text);
  // Cells can be selected but not edited; the row's background colour comes from the model and the
  // text is forced black over it.
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  item->setBackground(ToQColor(row.background));
  item->setForeground(Qt::black);
  if (!hint.isEmpty()) {
    item->setToolTip(hint);
    // Icon cells have no text, so the hint also becomes their accessible text for screen readers.
    if (text.isEmpty()) item->setData(Qt::AccessibleTextRole, hint);
  }
  return item;
}

QTableWidgetItem* ClubViewIconCell(const QIcon& icon, const QString& hint,
                                   const ClubSquadRow& row) {
  QTableWidgetItem* item = ClubViewSquadCell(QString(), row, hint);
  item->setIcon(icon);
  return item;
}

// Every model string is HTML-escaped because the panel label renders rich text; the loan line and
// the bold status paragraph appear only when their strings are non-empty.
QString ClubViewPanelHtml(const screens::ClubPlayerPanel& panel) {
  QString html = QStringLiteral("<p><b style='font-size:13pt'>%1</b></p><table cellspacing='2'>")
                     .arg(FromUtf8(panel.title).toHtmlEscaped());
  for (const screens::PanelLine& line : panel.lines)
    html += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                .arg(FromUtf8(line.label).toHtmlEscaped(), FromUtf8(line.value).toHtmlEscaped());
  html += QStringLiteral("</table><p>%1").arg(FromUtf8(panel.sale).toHtmlEscaped());
  if (!panel.loan.empty()) html += QStringLiteral("<br>") + FromUtf8(panel.loan).toHtmlEscaped();
  html += QStringLiteral("</p>");
  if (!panel.status.empty())
    html += QStringLiteral("<p><b>%1</b></p>").arg(FromUtf8(panel.status).toHtmlEscaped());
  return html;
}

}  // namespace

ClubViewScreen::ClubViewScreen(const World& w, int club, screens::CommandRunner run,
                               std::filesystem::path dataDir, std::function<void()> changed,
                               QWidget* parent)
    : QDialog(parent),
      w_(w),
      dataDir_(std::move(dataDir)),
      changed_(std::move(changed)),
      model_(w, std::move(run), club) {
  setWindowTitle(FromUtf8(screens::ClubViewModel::kTitle));
  setModal(true);
  ApplyBackground(this);

  message_ = new QLabel(this);
  message_->setAccessibleName(QStringLiteral("Mensagem"));
  QFont bold = message_->font();
  bold.setBold(true);
  message_->setFont(bold);
  message_->setStyleSheet(QStringLiteral("color: #ffd54f;"));
  cash_ = new QLabel(this);
  cash_->setAccessibleName(QStringLiteral("Dinheiro em caixa do seu time"));
  cash_->setFont(bold);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(message_, 1);
  bottom->addWidget(new QLabel(QStringLiteral("Dinheiro em caixa do seu time:"), this));
  bottom->addWidget(cash_);

  auto* right = new QVBoxLayout;
  right->addWidget(BuildClubSide());
  right->addWidget(BuildSquadSide(), 1);
  auto* columns = new QHBoxLayout;
  auto* listSide = new QVBoxLayout;
  auto* listCaption = new QLabel(QStringLiteral("Selecione o time:"), this);
  // Fixed width keeps the club list from taking space from the squad when names are long.
  clubs_ = new QTreeWidget(this);
  clubs_->setHeaderHidden(true);
  clubs_->setAccessibleName(QStringLiteral("Selecione o time:"));
  clubs_->setFixedWidth(230);
  listCaption->setBuddy(clubs_);
  listSide->addWidget(listCaption);
  listSide->addWidget(clubs_, 1);
  columns->addLayout(listSide);
  columns->addLayout(right, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(MakeTitleRow(this));
  layout->addLayout(columns, 1);
  layout->addLayout(bottom);

  // Filled before the tree signal is connected, so building the list triggers no club change.
  FillClubList();
  connect(clubs_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    // Null items and country or division nodes, which have no club role, are ignored.
    if (item == nullptr || !item->data(0, kClubViewClubRole).isValid()) return;
    const int club = item->data(0, kClubViewClubRole).toInt();
    // Picking the club already shown leaves the model and the screen as they are.
    if (club == model_.Club()) return;
    model_.ChooseClub(club);
    ShowClub();
  });
  // The first redraw shows the club passed to the constructor.
  ShowClub();
  resize(1240, 740);
}

QWidget* ClubViewScreen::BuildClubSide() {
  auto* side = new QWidget(this);
  crest_ = new QLabel(side);
  crest_->setFixedSize(kClubViewCrestSize, kClubViewCrestSize);
  crest_->setAlignment(Qt::AlignCenter);
  name_ = new QLabel(side);
  name_->setAccessibleName(QStringLiteral("Time"));
  QFont big = name_->font();
  big.setPointSize(18);
  big.setBold(true);
  name_->setFont(big);
  coach_ = ClubViewLink(QString(), side);
  coach_->setToolTip(QStringLiteral("Ranking de técnicos"));
  connect(coach_, &QPushButton::clicked, this, [this] {
    const int coach = model_.Info().coach;
    // A negative coach id means the club has none; ShowClub also disables the link in that case.
    if (coach >= 0) OpenCoachRanking(w_, coach, dataDir_, this);
  });
  reputation_ = new QLabel(side);
  reputation_->setAccessibleName(QStringLiteral("Reputação"));
  standing_ = new QLabel(side);
  standing_->setAccessibleName(QStringLiteral("Classificação"));
  board_ = ClubViewGauge(QStringLiteral("Confiança da diretoria:"), side);
  fans_ = ClubViewGauge(QStringLiteral("Confiança da torcida:"), side);

  auto* coachLine = new QHBoxLayout;
  coachLine->addWidget(new QLabel(QStringLiteral("Técnico:"), side));
  coachLine->addWidget(coach_);
  coachLine->addStretch(1);
  auto* facts = new QVBoxLayout;
  facts->setSpacing(2);
  facts->addWidget(name_);
  facts->addLayout(coachLine);
  facts->addWidget(reputation_);
  facts->addWidget(standing_);
  auto* gauges = new QGridLayout;
  gauges->addWidget(new QLabel(QStringLiteral("Confiança da diretoria:"), side), 0, 0);
  gauges->addWidget(board_, 0, 1);
  gauges->addWidget(new QLabel(QStringLiteral("Confiança da torcida:"), side), 1, 0);
  gauges->addWidget(fans_, 1, 1);

  auto* row = new QHBoxLayout;
  row->addWidget(crest_, 0, Qt::AlignTop);
  row->addLayout(facts, 1);
  row->addLayout(gauges);
  auto* layout = new QVBoxLayout(side);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(row);
  layout->addLayout(BuildLinks());
  return side;
}

// "Retrospecto", "Calendário", "Troféus", "Transfers" and "Histórico
// confrontos" of the chosen club.
QLayout* ClubViewScreen::BuildLinks() {
  using Page = ClubHistoryScreen::Page;
  auto* links = new QHBoxLayout;
  // Creates a link wired to its opener and returns it, so a link that needs later enabling can be
  // kept.
  const auto add = [this, links](const char* text, std::function<void()> open) {
    QPushButton* link = ClubViewLink(QString::fromUtf8(text), this);
    connect(link, &QPushButton::clicked, this, std::move(open));
    links->addWidget(link);
    return link;
  };
  add("Retrospecto", [this] { OpenClubHistory(w_, model_.Club(), Page::kRecord, this); });
  add("Calendário", [this] { OpenClubFixtures(w_, model_.Club(), dataDir_, this); });
  add("Troféus", [this] { OpenClubHistory(w_, model_.Club(), Page::kTrophies, this); });
  add("Transfers", [this] {
    OpenTransferHistory(w_, screens::TransferHistoryMode::kClub, model_.Club(), this);
  });
  // Kept so ShowClub can disable it while the viewed club is the buyer's own.
  headToHead_ = add("Histórico confrontos",
                    [this] { OpenHeadToHead(w_, model_.Buyer(), model_.Club(), this); });
  links->addStretch(1);
  return links;
}

QWidget* ClubViewScreen::BuildSquadSide() {
  auto* side = new QWidget(this);
  squad_ = new QTableWidget(side);
  QStringList headers;
  for (const char* caption : screens::kClubSquadColumns)
    headers << QString::fromUtf8(caption);
  squad_->setColumnCount(static_cast<int>(headers.size()));
  squad_->setHorizontalHeaderLabels(headers);
  squad_->setAccessibleName(QStringLiteral("Jogadores"));
  squad_->verticalHeader()->hide();
  squad_->verticalHeader()->setDefaultSectionSize(20);
  squad_->setSelectionBehavior(QAbstractItemView::SelectRows);
  squad_->setSelectionMode(QAbstractItemView::SingleSelection);
  squad_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  squad_->setTabKeyNavigation(false);
  squad_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // All columns fit their contents except the player name, which stretches.
  squad_->horizontalHeader()->setSectionResizeMode(kClubViewNameColumn, QHeaderView::Stretch);
  connect(squad_, &QTableWidget::itemSelectionChanged, this, [this] {
    const QTableWidgetItem* cell = squad_->item(squad_->currentRow(), 0);
    // The player id is read from column 0 of the current row; with no row the model gets 0, which
    // ShowSelection treats as no player.
    model_.Select(cell ? cell->data(kClubViewPlayerRole).toInt() : 0);
    ShowSelection();
  });
  connect(squad_, &QTableWidget::cellDoubleClicked, this, [this](int row) {
    if (const QTableWidgetItem* cell = squad_->item(row, 0))
      OpenPlayerHistory(w_, cell->data(kClubViewPlayerRole).toInt(), dataDir_, this);
  });

  flag_ = new QLabel(side);
  panel_ = new QLabel(side);
  panel_->setAccessibleName(QStringLiteral("Jogador"));
  panel_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  panel_->setWordWrap(true);
  panel_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  panel_->setFixedWidth(260);
  buy_ = NamedButton(QStringLiteral("Comprar"), side);
  offer_ = NamedButton(QStringLiteral("Fazer uma oferta"), side);
  borrow_ = NamedButton(QStringLiteral("Pegar por empréstimo"), side);
  // Buy and borrow go straight to the model; the offer first asks for a price in MakeOffer.
  connect(buy_, &QPushButton::clicked, this, [this] { AfterAction(model_.Buy()); });
  connect(offer_, &QPushButton::clicked, this, &ClubViewScreen::MakeOffer);
  connect(borrow_, &QPushButton::clicked, this, [this] { AfterAction(model_.Borrow()); });

  auto* panelSide = new QVBoxLayout;
  panelSide->addWidget(flag_);
  panelSide->addWidget(panel_, 1);
  for (QPushButton* b : {buy_, offer_, borrow_})
    panelSide->addWidget(b);
  auto* layout = new QHBoxLayout(side);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(squad_, 1);
  layout->addLayout(panelSide);
  return side;
}

void ClubViewScreen::FillClubList() {
  QTreeWidgetItem* country = nullptr;
  for (const screens::ClubListGroup& group : model_.Groups()) {
    // A new country node starts only when the country differs from the previous group's, so groups
    // of one country must be adjacent: groups (A, 1), (A, 2), (B, 1) give two country nodes, while
    // (A, 1), (B, 1), (A, 2) give three.
    if (country == nullptr || country->text(0) != FromUtf8(group.country))
      country = new QTreeWidgetItem(clubs_, {FromUtf8(group.country)});
    // Each group gets its own division node under the current country.
    auto* division = new QTreeWidgetItem(country, {FromUtf8(group.division)});
    for (const screens::ClubListEntry& entry : group.clubs) {
      auto* item = new QTreeWidgetItem(division, {FromUtf8(entry.name)});
      item->setData(0, kClubViewClubRole, entry.club);
    }
  }
}

void ClubViewScreen::ChooseClub(int club) {
  // Same path as a choice in the tree, for callers outside the screen.
  model_.ChooseClub(club);
  ShowClub();
}

void ClubViewScreen::ShowClub() {
  const screens::ClubInfo info = model_.Info();
  const QPixmap crest = CrestPixmap(w_, model_.Club(), dataDir_);
  // A null crest is set as is, clearing the label; otherwise it is scaled to fit the 72 by 72
  // label keeping its proportions.
  crest_->setPixmap(
      crest.isNull() ? crest
                     : crest.scaled(crest_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  name_->setText(FromUtf8(info.name));
  coach_->setText(FromUtf8(info.coachName));
  // The link text holds only the coach's name, so the accessible name adds the caption that sits
  // beside it.
  coach_->setAccessibleName(QStringLiteral("Técnico: ") + coach_->text());
  coach_->setEnabled(info.coach >= 0);
  reputation_->setText(FromUtf8(info.reputation));
  standing_->setText(FromUtf8(info.standing));
  // Clamped to the gauge range: a confidence of 120 shows as 100, and -5 as 0.
  board_->setValue(std::clamp(info.boardConfidence, 0, 100));
  fans_->setValue(std::clamp(info.fansConfidence, 0, 100));
  headToHead_->setEnabled(model_.Club() != model_.Buyer());
  cash_->setText(FromUtf8(info.buyerCash));
  message_->setText(FromUtf8(model_.Message()));

  // Blocked so moving the current item to the shown club does not fire currentItemChanged and
  // choose the club again.
  const QSignalBlocker block(clubs_);
  for (QTreeWidgetItemIterator it(clubs_); *it != nullptr; ++it) {
    // Country and division nodes hold an invalid QVariant, which never equals a club id, so only
    // the matching leaf stops the search.
    if ((*it)->data(0, kClubViewClubRole) != QVariant(model_.Club())) continue;
    clubs_->setCurrentItem(*it);
    clubs_->scrollToItem(*it);
    break;
  }
  FillSquad();
}

void ClubViewScreen::FillSquad() {
  // Blocked so clearing, filling and reselecting rows do not call model_.Select; ShowSelection is
  // called once at the end instead.
  const QSignalBlocker block(squad_);
  squad_->clearContents();
  const std::vector<ClubSquadRow>& rows = model_.Rows();
  squad_->setRowCount(static_cast<int>(rows.size()));
  int selectedRow = -1;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const ClubSquadRow& row = rows[r];
    QTableWidgetItem* position = ClubViewSquadCell(FromUtf8(row.position), row);
    // The player id on the first cell is what the selection handler, the double-click and
    // SelectPlayer read back.
    position->setData(kClubViewPlayerRole, row.player);
    const QString country = FromUtf8(row.countryName);
    // Fourteen cells in the order of kClubSquadColumns; the loop below places cell c in column c.
    QTableWidgetItem* cells[] = {
        position,
        ClubViewSquadCell(FromUtf8(row.side), row),
        ClubViewIconCell(ConditionIcon(row.condition), ConditionText(row.condition), row),
        ClubViewIconCell(QIcon(FlagPixmap(row.country, dataDir_)), country, row),
        ClubViewSquadCell(FromUtf8(row.name), row),
        ClubViewSquadCell(QString::number(row.forca), row),
        ClubViewSquadCell(FromUtf8(row.energy), row),
        ClubViewSquadCell(FromUtf8(row.value), row, FromUtf8(row.valueHint)),
        ClubViewSquadCell(FromUtf8(row.wage), row),
        ClubViewSquadCell(QString::number(row.age), row),
        ClubViewSquadCell(QString::number(row.goals), row),
        ClubViewSquadCell(FromUtf8(row.characteristics), row, FromUtf8(row.characteristicsHint)),
        ClubViewIconCell(row.forSale ? ForSaleIcon() : QIcon(),
                         row.forSale ? FromUtf8(screens::kForSaleHint) : QString(), row),
        ClubViewIconCell(row.forLoan ? ForLoanIcon() : QIcon(),
                         row.forLoan ? FromUtf8(screens::kForLoanHint) : QString(), row),
    };
    for (int c = 0; c < static_cast<int>(std::size(cells)); ++c)
      squad_->setItem(r, c, cells[c]);
    // The model's selected player is looked up in the new rows so the selection survives a refill.
    if (row.player == model_.Selected()) selectedRow = r;
  }
  // If the selected player is not in this squad, no row is selected.
  if (selectedRow >= 0) squad_->selectRow(selectedRow);
  ShowSelection();
}

void ClubViewScreen::ShowSelection() {
  const screens::MarketButtons buttons = model_.Buttons();
  // Button states are set before the empty check, so they also follow the model when no player is
  // selected.
  buy_->setEnabled(buttons.buy);
  offer_->setEnabled(buttons.offer);
  borrow_->setEnabled(buttons.borrow);
  // A selection of 0 or less means no player: the panel and flag are cleared.
  if (model_.Selected() <= 0) {
    panel_->clear();
    flag_->clear();
    return;
  }
  const screens::ClubPlayerPanel panel = model_.Panel();
  panel_->setText(ClubViewPanelHtml(panel));
  flag_->setPixmap(FlagPixmap(panel.country, dataDir_));
}

void ClubViewScreen::SelectPlayer(int player) {
  for (int r = 0; r < squad_->rowCount(); ++r) {
    const QTableWidgetItem* cell = squad_->item(r, 0);
    if (cell == nullptr || cell->data(kClubViewPlayerRole).toInt() != player) continue;
    // Signals are not blocked here, so the selection change runs the squad handler, which updates
    // the model and the panel; a player not in the squad changes nothing.
    squad_->setCurrentCell(r, 0);
    squad_->selectRow(r);
    return;
  }
}

void ClubViewScreen::MakeOffer() {
  // Nothing happens without a selected player; only a positive price from the offer dialog goes to
  // the model.
  if (model_.Selected() <= 0) return;
  const std::int64_t price = OfferScreen(w_, model_.Selected(), this).Ask();
  if (price > 0) AfterAction(model_.Offer(price));
}

// The squads and the cash after the action; the box the action asked for.
void ClubViewScreen::AfterAction(const screens::MarketAction& action) {
  // The callback runs only when the model reports a move and a callback was given.
  if (action.moved && changed_) changed_();
  // The club and squad are redrawn before the message box opens, so the box appears over the
  // updated squad and cash.
  ShowClub();
  if (!action.box.empty()) Inform(this, FromUtf8(action.box), FromUtf8(screens::kNegotiationTitle));
}

void OpenClubView(const World& w, int club, screens::CommandRunner run,
                  const std::filesystem::path& dataDir, std::function<void()> changed,
                  QWidget* parent) {
  ClubViewScreen screen(w, club, std::move(run), dataDir, changed, parent);
  screen.exec();
  // Runs once more after the screen closes, whether or not any action took place.
  if (changed) changed();  // the cash label
}

}  // namespace tornelio::ui
