// The screens on one of the squad's players through their widgets, opened
// from the main screen's buttons and popup menu: a sale by auction, a
// contract renewed after the player's refusal, a retirement with its youth
// player in the grid, a shirt number taken from another player; and the
// market's questions asked on screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "common_modal_helpers.h"
#include "flow/automatic_coach.h"
#include "flow/game_session.h"
#include "main_menu_entries.h"
#include "screens/screens_world.h"
#include "ui/contract/contract_screen.h"
#include "ui/contract/screen_club_decisions.h"
#include "ui/game/main_screen.h"
#include "ui/game/session_notices.h"
#include "ui/game/squad_table.h"
#include "ui/retirement/retirement_screen.h"
#include "ui/selling/auction_screen.h"
#include "ui/selling/market_questions.h"
#include "ui/selling/sell_screen.h"
#include "ui/shirt_number/shirt_number_screen.h"
#include "world/money_format.h"
#include "world/squad.h"

namespace tornelio::ui {
namespace {

// Triggers the entry `text` of the squad's popup menu once it is open.
void WhenSquadActionMenu(const QString& text, int tries = 200) {
  // Polls every 10 ms for up to tries more rounds, because the menu becomes the active popup only
  // after the code that opens it runs; each retry schedules a fresh single shot with one try
  // fewer.
  QTimer::singleShot(10, [text, tries] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (QAction* action : menu->actions())
        if (action->text() == text && action->isEnabled()) {
          // The popup is closed before the action runs, so the action's own screen does not open
          // under a live menu.
          menu->close();
          return action->trigger();
        }
      // With no enabled entry of that text the menu is still closed, so the test does not stay
      // stuck inside it.
      menu->close();
      return;
    }
    // At zero tries polling stops silently, and the test then fails on its own checks.
    if (tries > 0) WhenSquadActionMenu(text, tries - 1);
  });
}

// Types into a field as the coach would.
void TypeSellPrice(QLineEdit* field, const QString& text) {
  field->setText(text);
  // setText alone never emits textEdited, which Qt sends only for user edits; emitting it by hand
  // makes the screen react as it would to typing.
  emit field->textEdited(text);
}

// The main screen of a new game whose session asks the contract question on
// screen, as the game window's does.
class SquadScreensTest : public ::testing::Test {
 protected:
  // session_ is built from game_ and from Decisions(), which reads coach_ and clubQuestions_; all
  // three are declared before session_, so they are already initialised here.
  SquadScreensTest() : session_(game_.w(), Decisions()) {}

  void SetUp() override {
    // Every command from the main screen runs through the session, so the decisions made on screen
    // change the world under test.
    main_ = std::make_unique<MainScreen>(
        w(), [this](const Command& c) { return session_.Execute(c); }, ".", SettingsLocation{});
    main_->LoadTurn();
    main_->show();
  }
  void TearDown() override { testing::CloseMainScreen(main_); }

  CoachDecisions Decisions() {
    CoachDecisions decisions = coach_.Decisions();
    // Swapping in the screen-based club decisions makes the contract question a modal that the
    // tests can answer, as in the game window.
    decisions.club = &clubQuestions_;
    return decisions;
  }

  World& w() { return game_.w(); }
  int club() { return game_.human(); }
  std::vector<int> Squad() { return SquadOf(w(), club()); }

  void Select(int player) {
    SquadTable* table = main_->squadTable();
    // RowOfPlayer gives -1 for a player not in the grid, and the assertion stops the test before
    // selectRow could get a bad row.
    const int row = table->RowOfPlayer(player);
    ASSERT_GE(row, 0);
    table->selectRow(row);
  }

  testing::ScreensWorld game_;
  AutomaticCoach coach_;
  ScreenClubDecisions clubQuestions_{[] { return nullptr; }};
  GameSession session_;
  std::unique_ptr<MainScreen> main_;
};

TEST_F(SquadScreensTest, SellAPlayerByAuctionFromTheSellScreen) {
  const int player = Squad().front();
  w().players[player].fimcontrato = Today(w()) + 200;
  // Every other league club of the same level has room for him: a computer
  // buyer is found.
  for (int c = 0; c < w().gs.numclubesliga; ++c) {
    if (c == club()) continue;
    w().clubs[c].disponiveis = 15;
    w().clubs[c].nivel = w().clubs[club()].nivel;
  }
  Select(player);
  ASSERT_TRUE(main_->sellButton()->isEnabled());

  bool fineShown = false;
  QString fine;
  QString end;
  // Handlers are registered before the click that opens their screen; the nested AuctionScreen
  // handler is likewise armed before the action button opens the auction.
  testing::OnModal<SellScreen>([&](SellScreen* screen) {
    fineShown = !screen->fineLabel()->isHidden();
    fine = screen->fineLabel()->text();
    EXPECT_TRUE(screen->auctionChoice()->isChecked());
    EXPECT_EQ(screen->actionButton()->text(), QStringLiteral("Iniciar Leilão"));
    // Non-numeric input is refused: the field falls back to 1000 and the action button is
    // disabled, until a typed 1 enables it.
    TypeSellPrice(screen->auctionPrice(), QStringLiteral("abc"));
    EXPECT_EQ(screen->auctionPrice()->text(), QStringLiteral("1000"));
    EXPECT_FALSE(screen->actionButton()->isEnabled());
    TypeSellPrice(screen->auctionPrice(), QStringLiteral("1"));
    ASSERT_TRUE(screen->actionButton()->isEnabled());
    testing::OnModal<AuctionScreen>([&](AuctionScreen* auction) {
      EXPECT_EQ(auction->windowTitle(), QStringLiteral("Venda de jogador em leilão"));
      end = auction->endLabel()->text();
      auction->okButton()->click();
    });
    screen->actionButton()->click();
  });
  main_->sellButton()->click();

  EXPECT_TRUE(fineShown);
  EXPECT_EQ(fine, QStringLiteral("25% do valor total"));
  // After the sale, the player's clube is the buyer, so it must differ from the human club; the
  // auction's end text is printed if it does not.
  const int buyer = w().players[player].clube;
  ASSERT_NE(buyer, club()) << end.toStdString();
  EXPECT_TRUE(end.startsWith(QStringLiteral("Vendido ao ") +
                             QString::fromStdString(w().clubs[buyer].nome.utf8()) +
                             QStringLiteral(" por $")))
      << end.toStdString();
  // -1 shows the sold player has left the grid.
  EXPECT_EQ(main_->squadTable()->RowOfPlayer(player), -1);
  Select(Squad().back());
  // One sale per turn: afterwards the sell button stays off for another player, while the contract
  // button stays on.
  EXPECT_FALSE(main_->sellButton()->isEnabled()) << "no second sale in the turn";
  EXPECT_TRUE(main_->contractButton()->isEnabled());
}

TEST_F(SquadScreensTest, RenewAContractAfterARefusal) {
  const int player = Squad().front();
  // The six-month demand is computed before any offer, to compare with both the refusal text and
  // the final wage.
  const std::int64_t demand = ContractDemand(w(), player, ContractLength::kSixMonths);
  const Money oldWage = w().players[player].salario;
  Select(player);
  ASSERT_TRUE(main_->contractButton()->isEnabled());

  std::shared_ptr<testing::ModalSeen> refused;
  bool openAfterRefusal = false;
  Money wageAfterRefusal = 0;
  std::shared_ptr<testing::ModalSeen> accepted;
  testing::OnModal<ContractScreen>([&](ContractScreen* screen) {
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Propor contrato"));
    screen->wageField()->setText(QStringLiteral("1"));
    // Each answer is armed just before the click that raises its question: refusal for the first
    // offer, acceptance for the second.
    refused = testing::AnswerNextModal(kRefuseDemandButton);
    screen->offerButton()->click();
    openAfterRefusal = screen->isVisible();
    // Read between the two offers to show that a refused offer leaves the wage untouched.
    wageAfterRefusal = w().players[player].salario;
    accepted = testing::AnswerNextModal(kAcceptDemandButton);
    screen->offerButton()->click();
  });
  main_->contractButton()->click();

  ASSERT_TRUE(refused && refused->answered);
  EXPECT_EQ(refused->text, QStringLiteral("Jogador recusou, exige um mínimo de: \n$") +
                               QString::fromStdString(FormatMoneyGrouped(demand)));
  EXPECT_TRUE(openAfterRefusal);
  EXPECT_EQ(wageAfterRefusal, oldWage);
  ASSERT_TRUE(accepted && accepted->answered);
  // Accepting sets the wage to exactly the demanded amount in units.
  EXPECT_EQ(MoneyToUnits(w().players[player].salario), demand);
  EXPECT_FALSE(main_->contractButton()->isEnabled()) << "one contract a turn";
  EXPECT_FALSE(main_->sellButton()->isEnabled());
}

TEST_F(SquadScreensTest, RetireA32YearOldAndSeeTheYouthPlayerInHisRow) {
  const int player = Squad().front();
  w().players[player].idade = 32;
  // LoadTurn runs again after the age change so the main screen re-reads the squad and the retire
  // button can enable for a 32-year-old.
  main_->LoadTurn();
  Select(player);
  ASSERT_TRUE(main_->retireButton()->isEnabled());

  testing::OnModal<RetirementScreen>([](RetirementScreen* screen) {
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Aposentadoria do jogador"));
    // An empty name disables retirement, so the youth player must be named before the button
    // works.
    screen->nameField()->setText(QString());
    EXPECT_FALSE(screen->retireButton()->isEnabled());
    screen->nameField()->setText(QStringLiteral("Juninho"));
    screen->retireButton()->click();
  });
  main_->retireButton()->click();

  // The youth player is appended to players, so the last index is his and must lie past the
  // retired player's.
  const int youth = static_cast<int>(w().players.size()) - 1;
  ASSERT_GT(youth, player);
  EXPECT_EQ(w().players[player].clube, -1);
  SquadTable* table = main_->squadTable();
  EXPECT_EQ(table->RowOfPlayer(player), -1);
  ASSERT_GE(table->RowOfPlayer(youth), 0);
  // The youth player takes over the retired player's selection: the current row is his, and the
  // panel shows his name.
  EXPECT_EQ(table->PlayerAt(table->currentRow()), youth);
  EXPECT_TRUE(main_->playerPanel()->text().contains(QStringLiteral("Juninho")));
  EXPECT_GE(w().players[youth].idade, 17);
  EXPECT_LE(w().players[youth].idade, 20);
  EXPECT_FALSE(main_->retireButton()->isEnabled()) << "one retirement a turn";
}

TEST_F(SquadScreensTest, AShirtNumberTakenFromAnotherPlayer) {
  const std::vector<int> squad = Squad();
  const int player = squad[0];
  const int other = squad[1];
  // player starts at 0 and other at 10, so the box opens at index 0, item 10 names the current
  // holder, and choosing it must give player 10 and leave other with 0.
  w().players[player].numero = 0;
  w().players[other].numero = 10;
  main_->LoadTurn();
  Select(player);

  QString tenBefore;
  testing::OnModal<ShirtNumberScreen>([&](ShirtNumberScreen* screen) {
    EXPECT_EQ(screen->numberBox()->currentIndex(), 0);
    tenBefore = screen->numberBox()->itemText(10);
    screen->numberBox()->setCurrentIndex(10);
    screen->okButton()->click();
  });
  // The menu watcher is armed before the emit that opens the menu; the checks after the emit rely
  // on the chosen action having run by then.
  WhenSquadActionMenu(QStringLiteral("Escolher número"));
  SquadTable* table = main_->squadTable();
  // The request carries the centre of the player's first cell, as a right click there would.
  emit table->customContextMenuRequested(
      table->visualItemRect(table->item(table->RowOfPlayer(player), 0)).center());

  EXPECT_EQ(tenBefore,
            QStringLiteral("10 - ") + QString::fromStdString(w().players[other].nome.utf8()));
  EXPECT_EQ(w().players[player].numero, 10);
  EXPECT_EQ(w().players[other].numero, 0);
}

TEST_F(SquadScreensTest, TheOfferQuestionsAnswerWithTheirButtons) {
  const int player = Squad().front();
  // Any club other than the human one: 1 when the human club is 0, else 0.
  const int buyer = club() == 0 ? 1 : 0;
  const PurchaseOffer offer{player, buyer, 123'000};
  // Both questions are run once for each answer; Sim must return true and Não false.
  for (const QString& answer : {QStringLiteral("Sim"), QStringLiteral("Não")}) {
    auto seen = testing::AnswerNextModal(answer);
    EXPECT_EQ(AskPurchaseOffer(main_.get(), ".", w(), offer), answer == QStringLiteral("Sim"));
    EXPECT_EQ(seen->title, QStringLiteral("Proposta de compra"));
    EXPECT_TRUE(seen->text.contains(QStringLiteral("Está querendo comprar o jogador:")));
    // The offer of 123'000 is shown as "123 mil".
    EXPECT_TRUE(seen->text.contains(QStringLiteral("123 mil")));
    EXPECT_TRUE(
        seen->text.contains(QStringLiteral("Deseja aceitar a proposta e vender o jogador?")));

    seen = testing::AnswerNextModal(answer);
    EXPECT_EQ(AskLoanRequest(main_.get(), ".", w(), {player, buyer}),
              answer == QStringLiteral("Sim"));
    EXPECT_EQ(seen->title, QStringLiteral("Proposta de empréstimo"));
    EXPECT_TRUE(seen->text.contains(QString::fromStdString(w().players[player].nome.utf8())));
  }
}

TEST_F(SquadScreensTest, AnAuctionBidAboveTheCashIsRefusedAndTheNextTaken) {
  const int seller = club() == 0 ? 1 : 0;
  const int player = SquadOf(w(), seller).front();
  // The human club holds 500 000, and bids are typed in thousands: 600 becomes 600 000, which is
  // above the cash and refused, while 450 becomes 450 000, the value returned.
  w().clubs[club()].dinheiro = UnitsToMoney(500'000);
  const AuctionTurn turn{club(), player, seller, 100'000, 0};

  std::shared_ptr<testing::ModalSeen> refusal;
  bool openAfterRefusal = false;
  testing::OnModal<AuctionScreen>([&](AuctionScreen* screen) {
    screen->bidField()->setText(QStringLiteral("600"));
    refusal = testing::AnswerNextModal(QStringLiteral("OK"));
    screen->bidButton()->click();
    openAfterRefusal = screen->isVisible();
    screen->bidField()->setText(QStringLiteral("450"));
    screen->bidButton()->click();
  });
  EXPECT_EQ(AskAuctionBid(main_.get(), ".", w(), turn), 450'000);
  ASSERT_TRUE(refusal && refusal->answered);
  EXPECT_EQ(refusal->text, QStringLiteral("Valor maior que seu dinheiro em caixa"));
  EXPECT_TRUE(openAfterRefusal);

  // Closing the screen without bidding makes AskAuctionBid return 0.
  testing::OnModal<AuctionScreen>([](AuctionScreen* screen) { screen->reject(); });
  EXPECT_EQ(AskAuctionBid(main_.get(), ".", w(), turn), 0) << "closed without a bid";
}

// A computer club's auction reported by the session shows its end on the
// auction screen, which closes by itself after its pause.
TEST_F(SquadScreensTest, AnAuctionNoticeShowsItsEndAndClosesByItself) {
  // The notice describes a finished sale: the human club bought at 250 000 after a 200 000 start,
  // with the message SoldText builds.
  SessionNotice notice{.kind = SessionNotice::Kind::kAuction};
  notice.auction.seller = club() == 0 ? 1 : 0;
  notice.auction.player = SquadOf(w(), notice.auction.seller).front();
  notice.auction.startPrice = 200'000;
  notice.auction.buyer = club();
  notice.auction.price = 250'000;
  notice.auction.message = SoldText(w(), club(), 250'000);
  QString end;
  bool okShown = false;
  testing::OnModal<AuctionScreen>([&](AuctionScreen* screen) {
    end = screen->endLabel()->text();
    okShown = screen->okButton()->isVisible();
    screen->okButton()->click();
  });
  // The OK button is visible on the notice's screen, and the handler clicks it to close the
  // screen.
  ShowNotice(notice, w(), ".", main_.get());
  EXPECT_EQ(end, QString::fromStdString(notice.auction.message));
  EXPECT_TRUE(okShown);

  // No handler is armed this time, so this call returns only if the screen closes by itself; no
  // modal widget may remain afterwards.
  ShowAuctionEnd(main_.get(), ".", w(), notice.auction, 10);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "closed after the pause";
}

}  // namespace
}  // namespace tornelio::ui
