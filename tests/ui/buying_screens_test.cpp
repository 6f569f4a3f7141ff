// The buying screens through their widgets: a player bought from another
// club with an offer made in the club view, then seen in the main screen's
// squad; the player search leading to the club view; the next match's
// crest and F8 opening the view on their clubs; and, in a game of two
// coaches, the seller's coach asked on screen before his player goes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "common_modal_helpers.h"
#include "main_menu_entries.h"
#include "screens/screens_world.h"
#include "setup/new_game.h"
#include "setup/new_game_support.h"
#include "ui/buying/offer_screen.h"
#include "ui/club_view/club_view_screen.h"
#include "ui/game/game_window.h"
#include "ui/game/main_screen.h"
#include "ui/game/main_screen_header.h"
#include "ui/game/squad_table.h"
#include "ui/player_search/player_search_screen.h"
#include "ui/selling/auction_screen.h"
#include "world/money.h"
#include "world/squad.h"

namespace tornelio::ui {
namespace {

// Finds a toolbar button by its text; returns nullptr when none matches.
QToolButton* BuyingToolBarZone(MainScreen* main, const QString& hint) {
  for (QToolButton* b : main->toolBar()->findChildren<QToolButton*>())
    if (b->text() == hint) return b;
  return nullptr;
}

// Chooses `club` in the club view's list, as a click on its name would.
void ChooseInList(ClubViewScreen* view, const World& w, int club) {
  // The search must find exactly one item. The ASSERT inside this void helper leaves only the
  // helper, so a failure still lets the caller go on.
  const auto found = view->clubList()->findItems(QString::fromStdString(w.clubs[club].nome.utf8()),
                                                 Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_EQ(found.size(), 1);
  view->clubList()->setCurrentItem(found.front());
}

// The player's row selected in the club view's squad, as a click would.
void ClickClubViewPlayer(ClubViewScreen* view, const World& w, int player) {
  // Column 4 holds the player's name. The first matching row is selected, and a test failure is
  // recorded when none matches.
  QTableWidget* squad = view->squadTable();
  const QString name = QString::fromStdString(w.players[player].nome.utf8());
  for (int r = 0; r < squad->rowCount(); ++r) {
    if (squad->item(r, 4)->text() != name) continue;
    squad->setCurrentCell(r, 4);
    return;
  }
  ADD_FAILURE() << "no row of " << name.toStdString();
}

// "Fazer uma oferta", the amount typed in thousands and "Propor compra";
// the box the offer leads to, when `answer` is given, is answered with it.
struct OfferSeen {
  // The offer box's text as the screen opened, before the amount is typed.
  QString prefilled;
  // The answered box, or null when no answer was asked for.
  std::shared_ptr<testing::ModalSeen> box;
};

// The offer handler is armed before the offer button is clicked. Inside it, the answer for the
// next box is armed before "Propor compra", so the box that the proposal raises is answered as
// soon as it opens.
OfferSeen OfferInClubView(ClubViewScreen* view, std::int64_t thousands,
                          const QString& answer = {}) {
  OfferSeen seen;
  testing::OnModal<OfferScreen>([thousands, answer, &seen](OfferScreen* offer) {
    seen.prefilled = offer->offerBox()->text();
    offer->offerBox()->setText(QString::number(thousands));
    // Polls once the offer screen has closed.
    if (!answer.isEmpty()) seen.box = testing::AnswerNextModal(answer);
    offer->proposeButton()->click();
  });
  view->offerButton()->click();
  return seen;
}

// A computer club of the human club's division, as strong a name as its
// own, and its last midfielder.
struct SellerChoice {
  // Stays -1 when no club in the division has the wanted human flag.
  int seller = -1;
  // Stays 0 when the seller has no player at position 3.
  int player = 0;
};

// The loop keeps the last matching club by index. Giving it the buyer's reputation and giving the
// buyer 60,000,000 money units keeps reputation and cash from deciding the deal. Among the
// seller's players, the last one at position 3 is chosen.
SellerChoice ChooseSeller(World& w, int buyer, bool human) {
  SellerChoice p;
  for (int c = 0; c < w.gs.numclubesliga; ++c)
    if (c != buyer && (w.clubs[c].humano != 0) == human &&
        w.clubs[c].divisao == w.clubs[buyer].divisao)
      p.seller = c;
  w.clubs[p.seller].reputacao = w.clubs[buyer].reputacao;
  w.clubs[buyer].dinheiro = UnitsToMoney(60'000'000);
  for (int i : SquadOf(w, p.seller))
    if (w.players[i].posicao == 3) p.player = i;
  return p;
}

TEST(BuyingScreens, AnOfferInTheClubViewBringsThePlayerIntoTheSquad) {
  testing::ScreensWorld game;
  World& w = game.w();
  const SellerChoice deal = ChooseSeller(w, game.human(), false);
  // The offer box works in thousands. For a value of 2,000,000 it is prefilled with 2000, the low
  // offer is 1000 and the winning offer is 6000.
  const std::int64_t value = MoneyToUnits(w.players[deal.player].passe);
  auto main = testing::ShowMainScreen(w);
  QToolButton* zone = BuyingToolBarZone(main.get(), QStringLiteral("Ver todos os times"));
  ASSERT_NE(zone, nullptr);
  ASSERT_TRUE(zone->defaultAction()->isEnabled());

  struct Seen {
    int openedOn = -1;
    // It starts true, so the check also fails if the button state is never read.
    bool offerBeforeSelection = true;
    QString prefilled;
    QString box;
    QString message;
    QString cash;
  } seen;
  testing::OnModal<ClubViewScreen>([&](ClubViewScreen* view) {
    seen.openedOn = view->model().Club();
    ChooseInList(view, w, deal.seller);
    // The offer button must stay disabled until a player row is chosen.
    seen.offerBeforeSelection = view->offerButton()->isEnabled();
    ClickClubViewPlayer(view, w, deal.player);
    // Half the value: the club turns it down, told in a box.
    const OfferSeen low = OfferInClubView(view, value / 2000, QStringLiteral("OK"));
    seen.prefilled = low.prefilled;
    seen.box = low.box ? low.box->text : QString();
    ClickClubViewPlayer(view, w, deal.player);
    // Three times the value with no answer armed: no box is expected, and the purchase goes
    // through.
    OfferInClubView(view, value * 3 / 1000);
    seen.message = view->messageLine()->text();
    seen.cash = view->cashLabel()->text();
    view->reject();
  });
  zone->defaultAction()->trigger();

  EXPECT_EQ(seen.openedOn, game.human());
  EXPECT_FALSE(seen.offerBeforeSelection);
  EXPECT_EQ(seen.prefilled, QString::number(value / 1000));
  EXPECT_EQ(seen.box, QStringLiteral("Sua proposta não foi aceita"));
  EXPECT_EQ(seen.message, QStringLiteral("Jogador comprado com sucesso."));
  EXPECT_EQ(w.players[deal.player].clube, game.human());
  // After the club view closes, the main screen's grid, player count and header cash must all show
  // the purchase.
  EXPECT_GE(main->squadTable()->RowOfPlayer(deal.player), 0) << "the grid shows him";
  EXPECT_EQ(main->squadCount()->text(),
            QString::number(w.clubs[game.human()].numjogadores) + QStringLiteral(" jogadores"));
  EXPECT_EQ(main->header()->cashLink()->text(), seen.cash);
  testing::CloseMainScreen(main);
}

TEST(BuyingScreens, TheSearchFindsAListedPlayerAndItsClubViewBuysHim) {
  testing::ScreensWorld game;
  World& w = game.w();
  const SellerChoice deal = ChooseSeller(w, game.human(), false);
  // The accented name is looked up later as lower-case "zé", together with the for-sale filter.
  // The asking price equals the player's value.
  w.players[deal.player].nome.assignUtf8("Zé Listado");
  w.players[deal.player].avenda = 1;
  w.players[deal.player].preco = w.players[deal.player].passe;
  auto main = testing::ShowMainScreen(w);

  QString status;
  int viewedClub = -1;
  testing::OnModal<PlayerSearchScreen>([&](PlayerSearchScreen* search) {
    search->nameBox()->setText(QStringLiteral("zé"));
    search->forSaleBox()->setChecked(true);
    search->searchButton()->click();
    status = search->statusLabel()->text();
    ASSERT_EQ(search->foundTable()->rowCount(), 1);
    testing::OnModal<ClubViewScreen>([&](ClubViewScreen* view) {
      viewedClub = view->model().Club();
      ClickClubViewPlayer(view, w, deal.player);
      view->buyButton()->click();
      view->reject();
    });
    // A double click on the only found row opens the seller's club view. There the buy button
    // takes the listed player at his asking price.
    emit search->foundTable()->cellDoubleClicked(0, 2);
    search->reject();
  });
  BuyingToolBarZone(main.get(), QStringLiteral("Procurar jogador"))->defaultAction()->trigger();

  // The status line counts the found players.
  EXPECT_EQ(status, QStringLiteral("1 jogadores encontrados"));
  EXPECT_EQ(viewedClub, deal.seller);
  EXPECT_EQ(w.players[deal.player].clube, game.human());
  EXPECT_GE(main->squadTable()->RowOfPlayer(deal.player), 0);
  testing::CloseMainScreen(main);
}

TEST(BuyingScreens, TheOpponentsCrestAndF8OpenTheClubViewOnTheirClubs) {
  testing::ScreensWorld game;
  World& w = game.w();
  auto main = testing::ShowMainScreen(w);
  // The next match's opponent comes from the main screen's own model.
  const int opponent = main->model().Next().opponent;
  ASSERT_GE(opponent, 0);

  std::vector<int> opened;
  // Each opened view records its club and closes at once. Each OnModal serves a single opening, so
  // it is armed again before every trigger.
  const auto record = [&opened](ClubViewScreen* view) {
    opened.push_back(view->model().Club());
    view->reject();
  };
  testing::OnModal<ClubViewScreen>(record);
  main->opponentCrest()->click();
  testing::OnModal<ClubViewScreen>(record);
  emit main->nextMatchLabel()->linkActivated(QStringLiteral("adversario"));
  // F8 is found among the main screen's actions by its shortcut, and it opens the view on club 1.
  QAction* f8 = nullptr;
  for (QAction* action : main->findChildren<QAction*>())
    if (action->shortcut() == QKeySequence(Qt::Key_F8)) f8 = action;
  ASSERT_NE(f8, nullptr);
  testing::OnModal<ClubViewScreen>(record);
  f8->trigger();

  EXPECT_EQ(opened, (std::vector<int>{opponent, opponent, 1}));
  testing::CloseMainScreen(main);
}

// Two coaches, "Ana" at "Bra 19" and "Beto" at "Bra 18"; Ana's turn.
class TwoCoachesBuyingTest : public ::testing::Test {
 protected:
  // Two human coaches in one Brazilian league. The window opens on Ana's turn.
  void SetUp() override {
    db_.AddClubs(kBrasil, "Bra", 24);
    NewGameOptions options =
        db_.OneCountryGame(kBrasil, 5, {{"Ana", "Bra 19"}, {"Beto", "Bra 18"}});
    options.dataDir = db_.dir();
    options.settingsFile = db_.settingsFile();
    NewGameResult result = BuildNewGame(options);
    ASSERT_TRUE(result.world) << result.error;
    // When the day opens a computer club may put a player up for auction
    // and ask each coach for a bid: nobody bids here.
    QTimer declineBids;
    // The timer is local, so it rejects any auction screen that opens only until SetUp returns,
    // which covers the window's opening and the five event passes.
    QObject::connect(&declineBids, &QTimer::timeout, [] {
      if (auto* auction = qobject_cast<AuctionScreen*>(QApplication::activeModalWidget()))
        auction->reject();
    });
    declineBids.start(10);
    game_ = OpenNewGameWindow(std::move(result.world), result.first,
                              {db_.dir(), {db_.settingsFile(), {}}}, &menu_, nullptr);
    // The event passes let the new window finish opening before the test reads it.
    for (int i = 0; i < 5; ++i)
      QApplication::processEvents();
  }
  void TearDown() override {
    // Processing events after the delete lets deferred deletions run before the next test.
    delete game_;
    QApplication::processEvents();
  }

  QWidget menu_;
  testing::TestDatabase db_;
  GameWindow* game_ = nullptr;
};

TEST_F(TwoCoachesBuyingTest, TheSellingCoachIsAskedAndHisAnswerDecides) {
  World& w = game_->world();
  MainScreen* main = game_->mainScreen();
  ASSERT_NE(main, nullptr);
  const int buyer = w.gs.humanClub;
  // The seller here is Beto's club, the other human one, so his coach is asked on screen.
  const SellerChoice deal = ChooseSeller(w, buyer, true);
  ASSERT_GE(deal.seller, 0);
  const std::int64_t value = MoneyToUnits(w.players[deal.player].passe);

  std::shared_ptr<testing::ModalSeen> refused;
  std::shared_ptr<testing::ModalSeen> agreed;
  testing::OnModal<ClubViewScreen>([&](ClubViewScreen* view) {
    ChooseInList(view, w, deal.seller);
    ClickClubViewPlayer(view, w, deal.player);
    // The same offer at the full value is made twice: Beto refuses the first with "Não" and
    // accepts the second with "Sim".
    refused = OfferInClubView(view, value / 1000, QStringLiteral("Não")).box;
    ClickClubViewPlayer(view, w, deal.player);
    agreed = OfferInClubView(view, value / 1000, QStringLiteral("Sim")).box;
    view->reject();
  });
  BuyingToolBarZone(main, QStringLiteral("Ver todos os times"))->defaultAction()->trigger();

  ASSERT_TRUE(refused && refused->answered);
  EXPECT_EQ(refused->title, QStringLiteral("Atenção"));
  // The question names the selling coach, the buying club and the player, and asks whether to sell
  // at this price.
  EXPECT_TRUE(refused->text.contains(
      QString::fromStdString(w.coaches[w.clubs[deal.seller].tecnico].nome.utf8())));
  EXPECT_TRUE(refused->text.contains(QString::fromStdString(w.clubs[buyer].nome.utf8()) +
                                     QStringLiteral(" está querendo comprar o jogador: ") +
                                     QString::fromStdString(w.players[deal.player].nome.utf8())));
  EXPECT_TRUE(refused->text.contains(QStringLiteral("Deseja vende-lo por este preço?")));
  ASSERT_TRUE(agreed && agreed->answered);
  EXPECT_EQ(w.players[deal.player].clube, buyer) << "sold after the second offer only";
  // The bought player is marked as just arrived.
  EXPECT_EQ(w.players[deal.player].recemchegado, 1);
  EXPECT_GE(main->squadTable()->RowOfPlayer(deal.player), 0);
}

}  // namespace
}  // namespace tornelio::ui
