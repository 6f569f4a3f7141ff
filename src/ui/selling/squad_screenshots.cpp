// The squad's player screens on a copy of the game after the first league
// day, each on a player that shows its lines: the contract, the sale with
// its fine, an auction's bidding page and its end, the computer clubs'
// offer and loan request, the retirement of the oldest player and the
// shirt numbers with some worn.
#include "ui/selling/squad_screenshots.h"

#include <QLineEdit>
#include <QMessageBox>
#include <algorithm>

#include "screens/common/command_runner.h"
#include "screens/selling/auction_model.h"
#include "ui/common/screenshots.h"
#include "ui/common/world_copy.h"
#include "ui/contract/contract_screen.h"
#include "ui/contract/screen_club_decisions.h"
#include "ui/retirement/retirement_screen.h"
#include "ui/selling/auction_screen.h"
#include "ui/selling/market_questions.h"
#include "ui/selling/sell_screen.h"
#include "ui/shirt_number/shirt_number_screen.h"
#include "world/squad.h"

namespace tornelio::ui {
namespace {

// The human club's squad after the first league day, strongest first.
std::vector<int> ShotSquad(const World& w) {
  std::vector<int> squad = SquadOf(w, w.gs.humanClub);
  std::sort(squad.begin(), squad.end(),
            [&w](int a, int b) { return w.players[a].forca > w.players[b].forca; });
  return squad;
}

int ShotOldestPlayer(const World& w) {
  const std::vector<int> squad = ShotSquad(w);
  return *std::max_element(squad.begin(), squad.end(),
                           [&w](int a, int b) { return w.players[a].idade < w.players[b].idade; });
}

// A club of the human club's league that a computer coach runs.
int ShotRival(const World& w) {
  const int human = w.gs.humanClub;
  for (int c = 0; c < w.gs.numclubesliga; ++c)
    if (c != human && w.clubs[c].humano == 0 && w.clubs[c].divisao == w.clubs[human].divisao)
      return c;
  return human == 0 ? 1 : 0;
}

using MakeSquadShot = std::function<QWidget*(World&, const std::string&)>;

// Registers a screen built on a copy played to the first league results.
void RegisterSquadShot(const char* name, MakeSquadShot make) {
  RegisterScreenshot(QString::fromUtf8(name), [make](ScreenshotEnv& env) -> QWidget* {
    if (env.world == nullptr) return nullptr;
    const std::string dataDir = env.dataDir.string();
    return OnCopy(*env.world, PlayTo::kFirstLeagueResults,
                  [&make, &dataDir](WorldCopy& copy) { return make(copy.world(), dataDir); });
  });
}

}  // namespace

void AddSquadScreenshots() {
  RegisterSquadShot("contrato", [](World& w, const std::string&) -> QWidget* {
    return new ContractScreen(w, ShotSquad(w).front(), screens::DetachedRunner(w));
  });
  RegisterSquadShot("contrato_recusa", [](World& w, const std::string&) -> QWidget* {
    return NewContractDemandBox(nullptr, MoneyToUnits(w.players[ShotSquad(w).front()].salario));
  });
  RegisterSquadShot("venda_jogador", [](World& w, const std::string& dataDir) -> QWidget* {
    return new SellScreen(w, ShotSquad(w).front(), screens::DetachedRunner(w), dataDir);
  });
  RegisterSquadShot("leilao_lance", [](World& w, const std::string& dataDir) -> QWidget* {
    const int seller = ShotRival(w);
    const int player = SquadOf(w, seller).front();
    const std::int64_t start = MoneyToUnits(w.players[player].passe) / 2;
    auto* screen = new AuctionScreen(w, screens::AuctionSheetOf(w, seller, player, start), dataDir);
    screen->ShowBidding(w.gs.humanClub);
    screen->bidField()->setText(QStringLiteral("1200"));
    return screen;
  });
  RegisterSquadShot("leilao_vendido", [](World& w, const std::string& dataDir) -> QWidget* {
    // The end as a sale shows it; the copy's player stays where he is.
    AuctionResult result;
    result.seller = w.gs.humanClub;
    result.player = ShotSquad(w).back();
    result.startPrice = MoneyToUnits(w.players[result.player].passe) / 2;
    result.buyer = ShotRival(w);
    result.price = result.startPrice + 61'000;
    result.message = SoldText(w, result.buyer, result.price);
    auto* screen = new AuctionScreen(
        w, screens::AuctionSheetOf(w, result.seller, result.player, result.startPrice), dataDir);
    screen->ShowEnd(screens::AuctionEndOf(result), -1);
    return screen;
  });
  RegisterSquadShot("proposta_compra", [](World& w, const std::string& dataDir) -> QWidget* {
    const int player = ShotSquad(w).front();
    const std::int64_t price = MoneyToUnits(w.players[player].passe) * 5 / 4;
    return NewPurchaseOfferBox(nullptr, dataDir, w, {player, ShotRival(w), price});
  });
  RegisterSquadShot("proposta_emprestimo", [](World& w, const std::string& dataDir) -> QWidget* {
    return NewLoanRequestBox(nullptr, dataDir, w, {ShotSquad(w).back(), ShotRival(w)});
  });
  RegisterSquadShot("aposentadoria", [](World& w, const std::string&) -> QWidget* {
    return new RetirementScreen(w, ShotOldestPlayer(w), screens::DetachedRunner(w));
  });
  RegisterSquadShot("escolher_numero", [](World& w, const std::string&) -> QWidget* {
    const std::vector<int> squad = ShotSquad(w);
    const screens::CommandRunner run = screens::DetachedRunner(w);
    for (std::size_t i = 0; i < squad.size() && i < 11; ++i)
      run(cmd::ShirtNumber{squad[i], static_cast<int>(i) + 1});
    return new ShirtNumberScreen(w, squad[3], run);
  });
}

}  // namespace tornelio::ui
