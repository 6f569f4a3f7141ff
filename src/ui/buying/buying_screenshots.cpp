// The buying screens on a copy of the game played to its first league
// results: the club view on the strongest computer club with its best
// player selected, the offer screen for him above the buyer's cash, the
// wage demand and the sale question he could raise, and the player search
// for the strikers, the most valuable first.
#include "ui/buying/buying_screenshots.h"

#include <QComboBox>
#include <QTableWidget>
#include <algorithm>

#include "market/buying.h"
#include "screens/common/command_runner.h"
#include "ui/buying/market_boxes.h"
#include "ui/buying/offer_screen.h"
#include "ui/club_view/club_view_screen.h"
#include "ui/common/screenshots.h"
#include "ui/common/world_copy.h"
#include "ui/player_search/player_search_screen.h"
#include "world/money.h"
#include "world/squad.h"

namespace tornelio::ui {
namespace {

// The computer club of the highest level, and its strongest player.
int StrongestClub(const World& w) {
  int best = -1;
  for (int c = 0; c < w.gs.numclubesliga; ++c)
    if (w.clubs[c].humano == 0 && (best < 0 || w.clubs[c].nivel > w.clubs[best].nivel)) best = c;
  return best;
}

int StrongestPlayer(const World& w, int club) {
  const std::vector<int> squad = SquadOf(w, club);
  if (squad.empty()) return 0;
  return *std::ranges::max_element(squad, {}, [&w](int p) { return w.players[p].forca; });
}

template <typename Make>
void AddBuyingShot(const char* name, Make make) {
  RegisterScreenshot(QString::fromUtf8(name), [make](ScreenshotEnv& env) -> QWidget* {
    if (env.world == nullptr) return nullptr;
    return OnCopy(*env.world, PlayTo::kFirstLeagueResults, [&env, make](WorldCopy& copy) {
      World& w = copy.world();
      const int club = StrongestClub(w);
      if (club < 0) return static_cast<QWidget*>(nullptr);
      return static_cast<QWidget*>(make(w, club, StrongestPlayer(w, club), env));
    });
  });
}

}  // namespace

void AddBuyingScreenshots() {
  AddBuyingShot("ver_times", [](World& w, int club, int player, ScreenshotEnv& env) {
    w.players[player].avenda = 1;
    w.players[player].preco = w.players[player].passe;
    auto* screen = new ClubViewScreen(w, club, screens::DetachedRunner(w), env.dataDir);
    screen->SelectPlayer(player);
    return screen;
  });
  AddBuyingShot("proposta", [](World& w, int, int player, ScreenshotEnv&) {
    w.clubs[w.gs.humanClub].dinheiro = w.players[player].passe * 2;
    return new OfferScreen(w, player);
  });
  AddBuyingShot("proposta_acima_do_caixa", [](World& w, int, int player, ScreenshotEnv&) {
    auto* screen = new OfferScreen(w, player);
    const std::int64_t cash = MoneyToUnits(w.clubs[w.gs.humanClub].dinheiro);
    screen->offerBox()->setText(QString::number(cash / 1000 + 1));
    return screen;
  });
  AddBuyingShot("aumento_salario", [](World& w, int, int player, ScreenshotEnv&) {
    const WageDemand demand{player, DemandedWage(w.players[player], 0.7), 0.7};
    return NewWageDemandBox(w, demand, nullptr);
  });
  AddBuyingShot("venda_entre_tecnicos", [](World& w, int, int player, ScreenshotEnv& env) {
    const PurchaseOffer offer{player, w.gs.humanClub, MoneyToUnits(w.players[player].passe) * 2};
    return NewSaleQuestionBox(w, offer, env.dataDir, nullptr);
  });
  AddBuyingShot("procurar_jogador", [](World& w, int, int, ScreenshotEnv& env) {
    auto* screen = new PlayerSearchScreen(w, screens::DetachedRunner(w), env.dataDir);
    screen->choiceBox(0)->setCurrentIndex(4);  // "Atacante"
    screen->Search();
    screen->SortByValue();
    screen->SortByValue();
    return screen;
  });
}

}  // namespace tornelio::ui
