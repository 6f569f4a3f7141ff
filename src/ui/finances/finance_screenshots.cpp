// The finances and the bank loan after the first league day, with a loan of
// 1 000 000 taken, so every kind of line shows.
#include "ui/finances/finance_screenshots.h"

#include "screens/common/command_runner.h"
#include "ui/common/screenshots.h"
#include "ui/common/world_copy.h"
#include "ui/finances/bank_loan_screen.h"
#include "ui/finances/finances_screen.h"

namespace tornelio::ui {
namespace {

// The human club of a copy after the first league day, holding a loan.
int ClubWithLoan(World& w, const screens::CommandRunner& run) {
  run(cmd::TakeLoan{});
  run(cmd::TakeLoan{});
  return w.gs.humanClub;
}

}  // namespace

void AddFinanceScreenshots() {
  RegisterScreenshot(QStringLiteral("financas"), [](ScreenshotEnv& env) -> QWidget* {
    if (env.world == nullptr) return nullptr;
    return OnCopy(*env.world, PlayTo::kFirstLeagueResults, [](WorldCopy& copy) -> QWidget* {
      const int club = ClubWithLoan(copy.world(), screens::DetachedRunner(copy.world()));
      return new FinancesScreen(copy.world(), club);
    });
  });
  RegisterScreenshot(QStringLiteral("emprestimo_bancario"), [](ScreenshotEnv& env) -> QWidget* {
    if (env.world == nullptr) return nullptr;
    return OnCopy(*env.world, PlayTo::kFirstLeagueResults, [](WorldCopy& copy) -> QWidget* {
      const screens::CommandRunner run = screens::DetachedRunner(copy.world());
      const int club = ClubWithLoan(copy.world(), run);
      return new BankLoanScreen(copy.world(), club, run);
    });
  });
}

}  // namespace tornelio::ui
