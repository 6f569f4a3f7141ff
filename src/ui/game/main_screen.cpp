/*
 * Builds a human coach's main window: a header, a tool bar of commands, the squad grid with player
 * action buttons, and a side panel that switches between the selected player's card and the
 * head-to-head record, above the next match and the play button. All data comes from model_, which
 * holds the club, the squad rows, the selection and the command runner; each action goes through
 * the model, and RefreshHeader and RefreshGrid then repaint from it. LoadTurn must run for each
 * turn, since it loads the model for the world's current human club. Playing, resigning and
 * quitting leave as signals for the owner. The frame's close is refused; only CloseForGood closes
 * the window, which then deletes itself.
 */
#include "ui/game/main_screen.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "career/coach_market.h"
#include "ui/brackets/continental_bracket_screen.h"
#include "ui/brackets/cup_bracket_screen.h"
#include "ui/career/human_coaches_screen.h"
#include "ui/champions/champions_screen.h"
#include "ui/club_fixtures/club_fixtures_screen.h"
#include "ui/club_history/club_history_screen.h"
#include "ui/club_ranking/club_ranking_screen.h"
#include "ui/coach_ranking/coach_ranking_screen.h"
#include "ui/common/images.h"
#include "ui/common/message_box.h"
#include "ui/common/utf8_text.h"
#include "ui/contract/contract_screen.h"
#include "ui/finances/bank_loan_screen.h"
#include "ui/finances/finances_screen.h"
#include "ui/friendlies/friendlies_screen.h"
#include "ui/game/club_colours_screen.h"
#include "ui/game/main_screen_commands.h"
#include "ui/game/main_screen_header.h"
#include "ui/game/main_screen_panels.h"
#include "ui/game/squad_table.h"
#include "ui/head_to_head/head_to_head_screen.h"
#include "ui/mailbox/mailbox_screen.h"
#include "ui/match/referee_card.h"
#include "ui/options/options_screen.h"
#include "ui/player_history/player_history_screen.h"
#include "ui/retirement/retirement_screen.h"
#include "ui/rounds/round_screen.h"
#include "ui/saved_games/save_as_screen.h"
#include "ui/scorers/scorers_screen.h"
#include "ui/selling/sell_screen.h"
#include "ui/shirt_number/shirt_number_screen.h"
#include "ui/stadium/stadium_screen.h"
#include "ui/tables/table_screen.h"
#include "ui/transfer_history/transfer_history_screen.h"

namespace tornelio::ui {
namespace {

QPushButton* PlayerButton(const QString& text, QWidget* parent) {
  // Player buttons start disabled; ShowSelection enables them for each selection.
  auto* button = new QPushButton(text, parent);
  button->setEnabled(false);
  return button;
}

}  // namespace

// header_ is built in the initializer list so that its links exist when AddClubMoneyCommands and
// the connections below use them.
MainScreen::MainScreen(World& w, screens::CommandRunner run, std::filesystem::path dataDir,
                       SettingsLocation settings, QWidget* parent)
    : QWidget(parent, Qt::Window),
      w_(w),
      dataDir_(std::move(dataDir)),
      settings_(std::move(settings)),
      model_(w, std::move(run)),
      header_(new MainScreenHeader(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  MainScreenCommands commands;
  commands.save = [this] { SaveGame(); };
  commands.options = [this] { OpenOptions(); };
  commands.resign = [this] { AskResignation(); };
  commands.quit = [this] { AskQuit(); };
  commands.about = [this] { ShowAboutBox(this); };
  // The command lambdas read model_.Club() when clicked, so they follow the club loaded by the
  // latest LoadTurn rather than the one at construction.
  commands.clubFixtures = [this] { OpenClubFixtures(w_, model_.Club(), dataDir_, this); };
  commands.fixtureTables = [this] { RoundScreen(w_, dataDir_, this).exec(); };
  commands.standings = [this] { OpenTableScreen(w_, dataDir_, this); };
  commands.champions = [this] { OpenChampionsScreen(w_, dataDir_, this); };
  commands.scorers = [this] { OpenScorersScreen(w_, dataDir_, this); };
  commands.headToHead = [this] { OpenHeadToHead(w_, model_.Club(), model_.Next().opponent, this); };
  commands.humanCoaches = [this] { HumanCoachesScreen(w_, model_.Runner(), this).exec(); };
  // The money commands connect the header's cash link, so they are added before the tool bar is
  // built from the filled commands.
  AddClubMoneyCommands(commands);
  commands.mailbox = [this] { OpenMailbox(); };
  commands.friendlies = [this] { OpenFriendlies(); };
  AddRankingCommands(commands);
  toolBar_ = MakeMainToolBar(this, commands);
  connect(header_->coloursLink(), &QPushButton::clicked, this, &MainScreen::OpenClubColours);
  for (QPushButton* mail : {header_->newsLink(), header_->mailLink()})
    connect(mail, &QPushButton::clicked, this, &MainScreen::OpenMailbox);
  connect(header_->coachLink(), &QPushButton::clicked, this,
          [this] { OpenCoachRanking(w_, w_.clubs[model_.Club()].tecnico, dataDir_, this); });

  auto* middle = new QHBoxLayout;
  // Stretch factors 3 and 1 give the squad side three quarters of any extra width.
  middle->addWidget(BuildSquadSide(), 3);
  middle->addWidget(BuildPanelSide(), 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 6);
  layout->addWidget(header_);
  layout->addWidget(toolBar_);
  layout->addLayout(middle, 1);
  // Wide enough for the whole tool bar, so no zone hides behind its overflow.
  resize(std::max(1060, toolBar_->sizeHint().width()), 700);
}

QWidget* MainScreen::BuildSquadSide() {
  auto* side = new QWidget(this);
  table_ = new SquadTable(side);
  count_ = new QLabel(side);
  sell_ = PlayerButton(QStringLiteral("vender"), side);
  contract_ = PlayerButton(QStringLiteral("contrato"), side);
  retire_ = PlayerButton(QStringLiteral("aposentar"), side);
  removeFromSale_ = PlayerButton(QStringLiteral("Retirar da lista de venda"), side);
  connect(sell_, &QPushButton::clicked, this,
          [this] { RunSquadAction(screens::SquadAction::kSell); });
  connect(contract_, &QPushButton::clicked, this,
          [this] { RunSquadAction(screens::SquadAction::kProposeContract); });
  connect(retire_, &QPushButton::clicked, this,
          [this] { RunSquadAction(screens::SquadAction::kRetire); });

  connect(table_, &QTableWidget::itemSelectionChanged, this, [this] {
    // The grid row is mapped to a player through the table, and the model's selection drives the
    // buttons and the panel.
    model_.Select(table_->PlayerAt(table_->currentRow()));
    ShowSelection();
  });
  connect(table_, &QWidget::customContextMenuRequested, this, &MainScreen::ShowSquadMenu);
  connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, &MainScreen::SortBy);
  connect(removeFromSale_, &QPushButton::clicked, this, [this] {
    model_.RemoveSelectedFromSale();
    // The whole grid is refilled, since taking the player off the sale list changes his row and
    // the buttons.
    RefreshGrid();
  });

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(count_);
  buttons->addStretch(1);
  for (QPushButton* b : {sell_, contract_, retire_, removeFromSale_})
    buttons->addWidget(b);
  auto* layout = new QVBoxLayout(side);
  layout->setContentsMargins(6, 0, 0, 0);
  layout->addWidget(table_, 1);
  layout->addLayout(buttons);
  return side;
}

QWidget* MainScreen::BuildPanelSide() {
  auto* side = new QWidget(this);
  panels_ = new QStackedWidget(side);
  // Page 0 is the player card and page 1 the head-to-head; ShowSelection and ShowHeadToHead switch
  // by these indices, so the addWidget order below fixes them.
  auto* playerPage = new QWidget(panels_);
  panel_ = new QLabel(playerPage);
  panel_->setAccessibleName(QStringLiteral("Jogador"));
  panel_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  panel_->setWordWrap(true);
  panel_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  flag_ = new QLabel(playerPage);
  auto* playerLayout = new QVBoxLayout(playerPage);
  playerLayout->addWidget(flag_);
  playerLayout->addWidget(panel_, 1);
  headToHead_ = new QLabel(panels_);
  headToHead_->setAccessibleName(QStringLiteral("Histórico de Confrontos"));
  headToHead_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
  connect(headToHead_, &QLabel::linkActivated, this, [this](const QString& link) {
    // A link starting with the club prefix carries the club index after it, so the prefix followed
    // by 17 opens club 17's history on its record page.
    if (link == QString::fromUtf8(kListAllLink))
      OpenHeadToHead(w_, model_.Club(), model_.Next().opponent, this);
    else if (link.startsWith(QString::fromUtf8(kClubLinkPrefix)))
      OpenClubHistory(w_, link.mid(QString::fromUtf8(kClubLinkPrefix).size()).toInt(),
                      ClubHistoryScreen::Page::kRecord, this);
  });
  headToHead_->setWordWrap(true);
  headToHead_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  panels_->addWidget(playerPage);
  panels_->addWidget(headToHead_);
  panels_->setFrameStyle(QFrame::StyledPanel);

  headToHeadButton_ = new QPushButton(QStringLiteral("Histórico confrontos"), side);
  connect(headToHeadButton_, &QPushButton::clicked, this, &MainScreen::ShowHeadToHead);

  nextMatch_ = new QLabel(side);
  nextMatch_->setAccessibleName(QStringLiteral("Próximo jogo"));
  nextMatch_->setWordWrap(true);
  opponentCrest_ = new QLabel(side);
  opponentCrest_->setFixedSize(56, 56);
  referee_ = new QToolButton(side);
  referee_->setText(QStringLiteral("Árbitro"));
  connect(referee_, &QToolButton::clicked, this, &MainScreen::ShowReferee);
  auto* match = new QHBoxLayout;
  match->addWidget(opponentCrest_);
  match->addWidget(nextMatch_, 1);
  match->addWidget(referee_);

  play_ = new QPushButton(QStringLiteral("Escalar Time"), side);
  play_->setDefault(true);
  play_->setMinimumHeight(40);
  QFont big = play_->font();
  big.setPointSize(big.pointSize() + 3);
  big.setBold(true);
  play_->setFont(big);
  // The play button forwards straight to the owner's playRequested.
  connect(play_, &QPushButton::clicked, this, &MainScreen::playRequested);

  auto* layout = new QVBoxLayout(side);
  layout->setContentsMargins(0, 0, 6, 0);
  layout->addWidget(panels_, 1);
  layout->addWidget(headToHeadButton_);
  layout->addLayout(match);
  layout->addWidget(play_);
  return side;
}

void MainScreen::LoadTurn() {
  // The model is reloaded for the world's current human club, so one screen can serve each human
  // coach in turn.
  model_.LoadTurn(w_.gs.humanClub);
  setWindowTitle(QStringLiteral("Tornelio 2011 - ") +
                 FromUtf8(w_.clubs[model_.Club()].nome.utf8()));
  RefreshHeader();
  RefreshGrid();
  const screens::NextMatch next = model_.Next();
  nextMatch_->setText(FromUtf8(next.text).replace('\n', QStringLiteral("<br>")));
  // No opponent, marked by a negative index, means no crest; a found crest is scaled to fit the
  // label's fixed 56 by 56.
  const QPixmap crest = next.opponent >= 0 ? CrestPixmap(w_, next.opponent, dataDir_) : QPixmap();
  opponentCrest_->setPixmap(
      crest.isNull()
          ? crest
          : crest.scaled(opponentCrest_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  // A referee index above 0 enables the button; otherwise it stays disabled with the plain name.
  referee_->setEnabled(next.referee > 0);
  referee_->setToolTip(FromUtf8(next.refereeHint));
  referee_->setAccessibleName(next.referee > 0 ? FromUtf8(next.refereeHint)
                                               : QStringLiteral("Árbitro"));
  // Shown after RefreshGrid, whose ShowSelection may switch to the player card, so each turn opens
  // on the head-to-head page.
  ShowHeadToHead();
  table_->setFocus();
}

void MainScreen::RefreshHeader() {
  header_->Show(model_.Header(), w_, model_.Club(), dataDir_);
}

void MainScreen::RefreshGrid() {
  // The grid takes the club's own colours.
  const screens::HeaderColours colours = screens::HeaderColoursOf(w_.clubs[model_.Club()]);
  table_->Fill(model_.Rows(), model_.Selected(), colours.energyInText, colours.text);
  count_->setText(FromUtf8(screens::SquadCountText(model_.Rows().size())));
  ShowSelection();
}

void MainScreen::ShowSelection() {
  // The buttons follow the model every time, but the card is refilled only when a player is
  // selected; with none, the panel keeps its current page and text.
  const screens::PlayerButtons b = model_.Buttons();
  sell_->setEnabled(b.sell);
  contract_->setEnabled(b.contract);
  retire_->setEnabled(b.retire);
  removeFromSale_->setVisible(b.removeFromSaleShown);
  // Visibility and enabled state of the remove-from-sale button change together.
  removeFromSale_->setEnabled(b.removeFromSaleShown);
  if (model_.Selected() <= 0) return;
  const screens::PlayerPanel panel = model_.Panel();
  panel_->setText(PlayerPanelHtml(panel));
  const QPixmap flag = FlagPixmap(panel.country, dataDir_);
  flag_->setPixmap(flag);
  panels_->setCurrentIndex(0);
  headToHeadButton_->setEnabled(true);
}

void MainScreen::ShowHeadToHead() {
  // The flag tells the HTML whether there is a next opponent at all.
  headToHead_->setText(HeadToHeadHtml(model_.HeadToHead(), model_.Next().opponent >= 0));
  panels_->setCurrentIndex(1);
}

void MainScreen::ShowSquadMenu(const QPoint& at) {
  // No menu without a selected player; hidden entries are skipped and disabled ones shown greyed.
  if (model_.Selected() <= 0) return;
  QMenu menu(this);
  menu.setAccessibleName(QStringLiteral("Jogador"));
  for (const screens::SquadMenuEntry& entry : model_.Menu()) {
    if (!entry.shown) continue;
    QAction* action = menu.addAction(FromUtf8(entry.text));
    action->setEnabled(entry.enabled);
    connect(action, &QAction::triggered, this,
            [this, what = entry.action] { RunSquadAction(what); });
  }
  // The request's position is in the viewport's coordinates, so it is mapped from the viewport to
  // place the menu under the cursor.
  menu.exec(table_->viewport()->mapToGlobal(at));
}

// Each action on the selected player; the header's cash and the grid show
// what it changed.
void MainScreen::RunSquadAction(screens::SquadAction action) {
  using screens::SquadAction;
  const int player = model_.Selected();
  // Both the buttons and the context menu land here, so contract, sale and retirement re-check the
  // model's buttons before opening their screens.
  if (player <= 0) return;
  const screens::CommandRunner& run = model_.Runner();
  switch (action) {
    case SquadAction::kProposeContract:
      // The model notes the contract only when the contract screen reports success.
      if (model_.Buttons().contract && OpenContractScreen(w_, player, run, this))
        model_.NoteContract();
      break;
    case SquadAction::kSell:
      // Only an auction counts as a sale for the model.
      if (model_.Buttons().sell &&
          OpenSellScreen(w_, player, run, dataDir_, this) == SellScreen::Outcome::kAuctioned)
        model_.NoteSale();
      break;
    case SquadAction::kRetire:
      // A refused retirement returns without the refresh below, unlike a refused contract or sale.
      if (!model_.Buttons().retire) return;
      // The retirement screen returns a negative value when nothing happened, otherwise the
      // youth's index handed to the model.
      if (const int youth = OpenRetirementScreen(w_, player, run, this); youth >= 0)
        model_.NoteRetirement(youth);
      break;
    case SquadAction::kChooseNumber:
      OpenShirtNumberScreen(w_, player, run, this);
      break;
    case SquadAction::kHistory:
      // The history changes nothing, so it returns before the refresh.
      return OpenPlayerHistory(w_, player, dataDir_, this);
    case SquadAction::kCancelLoan:
      model_.EndSelectedLoan();
      break;
    case SquadAction::kBuyLoaned:
      model_.BuySelectedLoaned();
      break;
    case SquadAction::kOfferForLoan:
    case SquadAction::kWithdrawLoanOffer:
      // Both loan-offer actions share one call, the action deciding whether the player is offered
      // or withdrawn.
      model_.SetSelectedOfferedForLoan(action == SquadAction::kOfferForLoan);
      break;
  }
  // The rows are re-read from the world before the header's cash and the grid are repainted.
  model_.RefreshRows();
  RefreshHeader();
  RefreshGrid();
}

void MainScreen::SortBy(int column) {
  using screens::SquadSortColumn;
  // Only the position, wage and value columns sort; clicks on any other header return without
  // refreshing.
  if (column == SquadTable::kPositionColumn)
    model_.ClickHeader(SquadSortColumn::kPosition);
  else if (column == SquadTable::kWageColumn)
    model_.ClickHeader(SquadSortColumn::kWage);
  else if (column == SquadTable::kValueColumn)
    model_.ClickHeader(SquadSortColumn::kValue);
  else
    return;
  RefreshGrid();
}

void MainScreen::ShowReferee() {
  ShowRefereeCard(model_.Next().referee, this);
}

// The rankings and the knockout brackets.
void MainScreen::AddRankingCommands(MainScreenCommands& c) {
  c.coachRanking = [this] { OpenCoachRanking(w_, -1, dataDir_, this); };
  c.clubRanking = [this] { OpenClubRanking(w_, dataDir_, this); };
  c.transfers = [this] {
    OpenTransferHistory(w_, screens::TransferHistoryMode::kAllPlayers, -1, this);
  };
  c.coachHires = [this] {
    OpenTransferHistory(w_, screens::TransferHistoryMode::kCoaches, -1, this);
  };
  c.cupBracket = [this] { OpenCupBracket(w_, dataDir_, this); };
  // The cup bracket entry only sets whether it is shown; the continental one sets both shown and
  // enabled.
  c.cupBracketState = [this] { return EntryState{screens::CupBracketModel::MenuEntryShown(w_)}; };
  c.continentalBracket = [this] { OpenContinentalBracket(w_, dataDir_, this); };
  c.continentalBracketState = [this] {
    return EntryState{screens::ContinentalBracketModel::MenuEntryShown(w_),
                      screens::ContinentalBracketModel::MenuEntryEnabled(w_)};
  };
}

// The finances, the bank loan and the stadium; the cash link opens the
// finances too. The header and the grid show each change at once.
void MainScreen::AddClubMoneyCommands(MainScreenCommands& c) {
  // Passed to the bank-loan and stadium screens so the header and grid repaint after each change
  // made inside them.
  const auto refresh = [this] {
    RefreshHeader();
    RefreshGrid();
  };
  c.finances = [this] { OpenFinances(w_, model_.Club(), this); };
  c.bankLoan = [this, refresh] { OpenBankLoan(w_, model_.Club(), model_.Runner(), refresh, this); };
  c.stadium = [this, refresh] { OpenStadium(w_, model_.Club(), model_.Runner(), refresh, this); };
  // The header's cash link runs the same finances command as the tool bar.
  connect(header_->cashLink(), &QPushButton::clicked, this, c.finances);
}

void MainScreen::SaveGame() {
  SaveCurrentGame(this, w_, dataDir_);
}

void MainScreen::OpenOptions() {
  OptionsScreen options(w_, model_.Runner(), SettingsFile(settings_), dataDir_, this);
  options.exec();
  // The grid is refilled after the dialog closes so it reflects whatever the options changed.
  RefreshGrid();
}

void MainScreen::OpenClubColours() {
  ClubColoursScreen screen(model_, this);
  // Nothing is repainted unless the dialog was accepted and reports a change.
  if (screen.exec() != QDialog::Accepted || !screen.changed()) return;
  RefreshHeader();
  RefreshGrid();
}

void MainScreen::OpenMailbox() {
  // The mailbox returns the news link's new text, kept up to date after reading.
  header_->newsLink()->setText(ui::OpenMailbox(w_, model_.Club(), model_.Runner(), this));
}

void MainScreen::OpenFriendlies() {
  FriendliesScreen(w_, model_.Club(), false, model_.Runner(), this).exec();
  RefreshHeader();  // the fees are paid at once
}

void MainScreen::AskResignation() {
  // The signal is emitted only when the coach confirms.
  if (Ask(this, FromUtf8(kResignQuestion))) emit resignRequested();
}

void MainScreen::AskQuit() {
  if (Ask(this, kQuitQuestion)) emit quitRequested();
}

void MainScreen::CloseForGood() {
  // The flag is set before close so that closeEvent accepts this one close; the screen then
  // deletes itself.
  closing_ = true;
  close();
}

// Alt+F4 and the frame's close are swallowed: the game is left from its menu.
void MainScreen::closeEvent(QCloseEvent* event) {
  if (closing_)
    event->accept();
  else
    event->ignore();
}

}  // namespace tornelio::ui
