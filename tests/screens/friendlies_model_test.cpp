// The friendlies screen: the dates and opponents it offers in both modes,
// the opponent's answer on the status line, the confirmation and the
// booking through the session (or, in pre-season, through the core).

#include "screens/friendlies/friendlies_model.h"

#include <gtest/gtest.h>

#include "career/friendlies.h"
#include "main_screen_world.h"
#include "world/event_codes.h"
#include "world/money.h"

namespace tornelio::screens {
namespace {

using testing::kHuman;
using testing::kToday;
using testing::MainScreenWorld;

// Days are calendar numbers counted from 1, so day d is calendar[d - 1]; kEarly falls before the
// league starts and kLate after it.
constexpr int kEarly = kToday + 3;
constexpr int kLeagueStart = kToday + 10;
constexpr int kLate = kToday + 20;

// The human club 0 ("Clube 0") with 200,000 in cash, and the computer
// clubs "Clube 1" and "Clube 2", all of the first division of one country;
// free dates before and after the league starts and one already past.
struct FriendlyWorld {
  World w = MainScreenWorld();

  FriendlyWorld() {
    w.gs.humanClub = kHuman;
    w.gs.humanClubCount = 1;
    w.gs.humanClubs[0] = kHuman;
    w.clubs[kHuman].humano = 1;
    w.clubs[kHuman].reputacao = 3;
    w.clubs[kHuman].dinheiro = UnitsToMoney(200'000);
    // Renaming club 2 to "Aurora" puts it ahead of "Clube 1" in name order.
    w.clubs[2].nome.assignUtf8("Aurora");
    for (int day : {kToday - 2, kEarly, kLate})
      w.calendar[day - 1].eventCode = kEvFriendly;
    w.calendar[kLeagueStart - 1].eventCode = kEvLeague;
  }

  std::vector<int> Values(const std::vector<FriendlyChoice>& choices) const {
    std::vector<int> values;
    for (const FriendlyChoice& c : choices)
      values.push_back(c.value);
    return values;
  }
};

TEST(FriendliesModel, OffersTheFreeDatesUpToTheLimitAndTheOtherClubsByName) {
  FriendlyWorld f;
  const FriendliesModel normal(f.w, kHuman, false, DetachedRunner(f.w));
  EXPECT_EQ(normal.Title(), "Marcar amistoso");
  EXPECT_EQ(normal.ClubLine(), "(Clube 0)");
  EXPECT_EQ(normal.LimitNote(), "");
  EXPECT_EQ(f.Values(normal.Dates()), (std::vector<int>{kEarly, kLate}));
  EXPECT_EQ(normal.Dates()[0].text, FormatDate(f.w.calendar[kEarly - 1].date));
  EXPECT_EQ(f.Values(normal.Opponents()), (std::vector<int>{2, 1})) << "Aurora comes first";
  EXPECT_FALSE(normal.OpponentsEnabled()) << "no date chosen yet";
  EXPECT_FALSE(normal.AtHome()) << "\"Fora\" is the default";

  const FriendliesModel preSeason(f.w, kHuman, true, DetachedRunner(f.w));
  EXPECT_EQ(preSeason.Title(), "Marcar amistosos pré-temporada");
  EXPECT_EQ(f.Values(preSeason.Dates()), (std::vector<int>{kEarly}));
  EXPECT_EQ(preSeason.LimitNote(),
            "Camp. nacional se inicia em " + FormatDate(f.w.calendar[kLeagueStart - 1].date));
}

struct RefusalCase {
  const char* name;
  // prepare changes a fresh world before the model is built; every case builds its own
  // FriendlyWorld, so no change leaks into the next case.
  std::function<void(World&)> prepare;
  std::string status;
};

TEST(FriendliesModel, ARefusalIsShownOnTheStatusLineAndBooksNothing) {
  const RefusalCase cases[] = {
      {"the opponent has a friendly that day",
       [](World& w) {
         Friendly taken{};
         taken.mandante = 1;
         taken.visitante = 2;
         taken.data = w.calendar[kEarly - 1].date;
         w.friendlies.push_back(taken);
       },
       "Clube 1 já tem amistoso nesta data"},
      {"a famous club",
       [](World& w) {
         w.clubs[1].reputacao = 5;
         w.clubs[kHuman].reputacao = 2;
       },
       "Clube 1 rejeitou o amistoso."},
      {"not enough cash", [](World& w) { w.clubs[kHuman].dinheiro = UnitsToMoney(49'999); },
       "dinheiro insuficiente para a cota de "},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    FriendlyWorld f;
    c.prepare(f.w);
    FriendliesModel model(f.w, kHuman, false, DetachedRunner(f.w));
    model.ChooseDate(0);
    model.ChooseOpponent(1);  // Clube 1
    const std::size_t rows = f.w.friendlies.size();
    const FriendlyAsk ask = model.Book();
    EXPECT_FALSE(ask.confirm);
    // Only the start of the status is compared, since the cash message goes on after "cota de ".
    EXPECT_EQ(model.Status().substr(0, c.status.size()), c.status);
    EXPECT_EQ(f.w.friendlies.size(), rows);
  }
}

TEST(FriendliesModel, TheConfirmedFriendlyIsBookedAndItsDateLeavesTheList) {
  FriendlyWorld f;
  FriendliesModel model(f.w, kHuman, false, DetachedRunner(f.w));
  // Booking stays disabled until both a date and an opponent are chosen.
  EXPECT_FALSE(model.BookEnabled());
  model.ChooseDate(0);
  EXPECT_TRUE(model.OpponentsEnabled());
  model.ChooseOpponent(1);
  model.SetAtHome(true);
  ASSERT_TRUE(model.BookEnabled());

  FriendlyAsk ask = model.Book();
  ASSERT_TRUE(ask.confirm);
  ASSERT_EQ(ask.lines.size(), 2u);
  EXPECT_EQ(ask.lines[1], "O dinheiro será descontado imediatamente. Confirmar o amistoso?");
  // Declining books nothing but keeps the choices, so Book can be asked again straight away.
  model.Confirm(false);
  EXPECT_EQ(model.Status(), "amistoso rejeitado");
  EXPECT_TRUE(f.w.friendlies.empty());

  ask = model.Book();
  model.Confirm(true);
  EXPECT_EQ(model.Status(), "amistoso marcado");
  ASSERT_EQ(f.w.friendlies.size(), 1u);
  EXPECT_EQ(f.w.friendlies[0].mandante, kHuman);
  EXPECT_EQ(f.w.friendlies[0].visitante, 1);
  // The home friendly costs 150,000 of the 200,000 in cash.
  EXPECT_EQ(MoneyToUnits(f.w.clubs[kHuman].dinheiro), 200'000 - 150'000);
  // The booked kEarly drops out of the list; choosing date 0 again, now kLate, enables Book
  // without a new opponent, since the opponent choice is kept.
  EXPECT_EQ(f.Values(model.Dates()), (std::vector<int>{kLate}));
  EXPECT_FALSE(model.OpponentsEnabled()) << "until another date is chosen";
  EXPECT_FALSE(model.BookEnabled());
  model.ChooseDate(0);
  EXPECT_TRUE(model.BookEnabled());
}

TEST(FriendliesModel, TheTwoHumanClubsFriendlyIsFree) {
  FriendlyWorld f;
  f.w.clubs[2].humano = 1;
  FriendliesModel model(f.w, kHuman, false, DetachedRunner(f.w));
  // Date 1 is kLate; with club 2 human, both clubs' cash stays untouched and the ask has a single
  // line.
  model.ChooseDate(1);
  model.ChooseOpponent(0);  // Aurora
  const FriendlyAsk ask = model.Book();
  ASSERT_TRUE(ask.confirm);
  EXPECT_EQ(ask.lines, (std::vector<std::string>{"Este será um amistoso entre dois times "
                                                 "humanos, clique em sim para que seja marcado."}));
  model.Confirm(true);
  EXPECT_EQ(MoneyToUnits(f.w.clubs[kHuman].dinheiro), 200'000);
  EXPECT_EQ(f.w.friendlies.size(), 1u);
}

TEST(FriendliesModel, ThePreSeasonBookingActsOnTheCoreWithinTheLimit) {
  FriendlyWorld f;
  // Pre-season booking returns a runner that acts on the world at once; it refuses dates after the
  // league start, the club itself as opponent and any command other than a friendly.
  const CommandRunner book = PreSeasonBooking(f.w);
  EXPECT_FALSE(book(cmd::Friendly{1, kLate, false}).ok) << "after the league starts";
  EXPECT_FALSE(book(cmd::Friendly{kHuman, kEarly, false}).ok) << "against itself";
  EXPECT_FALSE(book(cmd::Resign{}).ok);
  f.w.clubs[kHuman].dinheiro = 0;
  const CommandResult poor = book(cmd::Friendly{1, kEarly, false});
  EXPECT_FALSE(poor.ok);
  // rfind from position 0 returning 0 checks that the message starts with this text.
  EXPECT_EQ(poor.message.rfind("dinheiro insuficiente", 0), 0u);
  f.w.clubs[kHuman].dinheiro = UnitsToMoney(50'000);
  const CommandResult booked = book(cmd::Friendly{1, kEarly, false});
  ASSERT_TRUE(booked.ok) << booked.message;
  // The runner reports the new friendly's index in w.friendlies; with the third field false the
  // human club plays away, so club 1 is the home side.
  EXPECT_EQ(booked.index, 0);
  EXPECT_EQ(f.w.friendlies[0].mandante, 1) << "away";
  EXPECT_EQ(MoneyToUnits(f.w.clubs[kHuman].dinheiro), 0) << "cash equal to the fee is enough";
}

}  // namespace
}  // namespace tornelio::screens
