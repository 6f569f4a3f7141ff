// The finance and bank loan screens through their widgets, opened from the
// main screen's "Finanças" menu and its cash link: the finance lines, and
// the loan taken to the division's limit and repaid, the header's cash
// following each move while the loan screen is open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "main_menu_entries.h"
#include "screens/screens_world.h"
#include "ui/finances/bank_loan_screen.h"
#include "ui/finances/finances_screen.h"
#include "ui/game/main_screen.h"
#include "ui/game/main_screen_header.h"
#include "world/money.h"

namespace tornelio::ui {
namespace {

class FinanceScreensTest : public ::testing::Test {
 protected:
  // The main screen is made with new and ended by CloseForGood in the destructor; processing
  // events afterwards lets deletions queued on close run before the next test.
  FinanceScreensTest()
      : main_(new MainScreen(game_.w(), screens::DetachedRunner(game_.w()), ".",
                             SettingsLocation{})) {
    main_->LoadTurn();
    main_->show();
  }
  ~FinanceScreensTest() override {
    main_->CloseForGood();
    QApplication::processEvents();
  }

  World& w() { return game_.w(); }
  int club() { return game_.human(); }
  // Reads the header's cash link, so the loan test can see the header change while the loan screen
  // is still open.
  QString HeaderCash() { return main_->header()->cashLink()->text(); }

  testing::ScreensWorld game_;
  MainScreen* main_;
};

TEST_F(FinanceScreensTest, TheMenuEntryAndTheCashLinkOpenTheStatement) {
  // With no loan, the statement has no weekly interest line; amounts print with a space between
  // thousands, 54'321 as "$54 321".
  w().clubAccounts[club()].bankloan = 0;
  w().clubAccounts[club()].tickets = 54'321;
  w().clubs[club()].dinheiro = UnitsToMoney(1'234'567);
  QAction* entry = testing::ToolBarEntry(main_, QStringLiteral("Finanças do Time"));
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->isEnabled());
  EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));

  QStringList lines;
  // The screen's checks are queued before the trigger, which blocks while the modal screen is
  // open.
  testing::OnModal<FinancesScreen>([&lines](FinancesScreen* screen) {
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Finanças do Time"));
    lines = screen->Lines();
    screen->reject();
  });
  entry->trigger();
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines.first(), QStringLiteral("Entradas:"));
  EXPECT_TRUE(lines.contains(QStringLiteral("Ingressos $54 321")));
  EXPECT_EQ(lines.last(), QStringLiteral("Dinheiro em caixa: $1 234 567"));
  EXPECT_FALSE(lines.filter(QStringLiteral("Juros semanais:")).size() > 0);

  ASSERT_TRUE(main_->header()->cashLink()->isEnabled());
  bool opened = false;
  testing::OnModal<FinancesScreen>([&opened](FinancesScreen* screen) {
    opened = true;
    screen->reject();
  });
  main_->header()->cashLink()->click();
  EXPECT_TRUE(opened);
}

// Values seen inside the modal callback are kept here and checked after the trigger returns. The
// flags start true, so a callback that never ran fails the EXPECT_FALSE checks.
struct LoanSeen {
  QStringList headerCash;
  bool repayAtFirst = true;
  bool takeAtLimit = true;
  QString heldAtLimit;
  QString interestAtLimit;
};

TEST_F(FinanceScreensTest, TheLoanIsTakenToTheLimitAndRepaidWithTheHeaderFollowing) {
  // Cash starts at 200 000 and each take adds 500 000, giving 700 mil, 1 milhão 200 mil and 1
  // milhão 700 mil. Three takes reach the 1 500 000 limit, whose interest shown is 45 mil, 3%. One
  // repayment takes 500 000 back, leaving 1 milhão 200 mil in cash and a loan of 1 000 000.
  w().clubs[club()].divisao = 4;  // limit 1 500 000
  w().clubAccounts[club()].bankloan = 0;
  w().clubs[club()].dinheiro = UnitsToMoney(200'000);
  QAction* entry = testing::ToolBarEntry(main_, QStringLiteral("Empréstimo bancário"));
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->isEnabled());

  LoanSeen seen;
  testing::OnModal<BankLoanScreen>([this, &seen](BankLoanScreen* screen) {
    seen.repayAtFirst = screen->repayButton()->isEnabled();
    for (int step = 0; step < 3; ++step) {
      screen->takeButton()->click();
      seen.headerCash << HeaderCash();
    }
    seen.takeAtLimit = screen->takeButton()->isEnabled();
    seen.heldAtLimit = screen->amountLabel(1)->text();
    seen.interestAtLimit = screen->amountLabel(2)->text();
    screen->repayButton()->click();
    seen.headerCash << HeaderCash();
    screen->reject();
  });
  entry->trigger();

  EXPECT_FALSE(seen.repayAtFirst);
  EXPECT_FALSE(seen.takeAtLimit);
  EXPECT_EQ(seen.heldAtLimit, QStringLiteral("1 milhão 500 mil"));
  EXPECT_EQ(seen.interestAtLimit, QStringLiteral("45 mil"));
  EXPECT_EQ(seen.headerCash,
            (QStringList{QStringLiteral("700 mil"), QStringLiteral("1 milhão 200 mil"),
                         QStringLiteral("1 milhão 700 mil"), QStringLiteral("1 milhão 200 mil")}));
  EXPECT_EQ(w().clubAccounts[club()].bankloan, 1'000'000);
}

}  // namespace
}  // namespace tornelio::ui
