// The match's question screens driven offscreen through the engine as a
// player drives them: the injured player's replacement, the penalty taken
// and faced, and a shootout whose takers are ordered on the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "engine/match_engine.h"
#include "screens/screens_world.h"
#include "ui/match/injury_replacement_screen.h"
#include "ui/match/penalty_take_screen.h"
#include "ui/match/penalty_takers_screen.h"
#include "ui/match/screen_decisions.h"
#include "world/event_codes.h"
#include "world/squad.h"

namespace tornelio::ui {
namespace {

// Acts on the open modal screen of type Screen whenever `ready` holds for
// it, as a player would, until the driver is gone.
template <typename Screen>
class Driver {
 public:
  // The timer polls every 5 ms, also while a modal screen's own event loop runs, and acts only on
  // the active modal widget of type Screen once `ready` holds; it stops when the driver and its
  // timer are destroyed.
  Driver(std::function<bool(Screen*)> ready, std::function<void(Screen*)> act) {
    QObject::connect(&timer_, &QTimer::timeout, [ready, act] {
      auto* screen = qobject_cast<Screen*>(QApplication::activeModalWidget());
      if (screen && ready(screen)) act(screen);
    });
    timer_.start(5);
  }

 private:
  QTimer timer_;
};

// Forwards the engine's calls to the screens and records the shootout they
// were shown.
class KickLog final : public PenaltyDecisions {
 public:
  // Passes every decision to the screens unchanged, keeping only the shootout kicks and its end
  // text for the tests to check.
  explicit KickLog(PenaltyDecisions& screens) : screens_(screens) {}
  int ChoosePenaltyTaker(const World& w, int a, int b, std::span<const int> c) override {
    return screens_.ChoosePenaltyTaker(w, a, b, c);
  }
  void ShowPenalty(const World& w, const PenaltyKick& kick) override {
    screens_.ShowPenalty(w, kick);
  }
  std::vector<int> ChooseTakers(const World& w, int club, std::span<const int> c) override {
    return screens_.ChooseTakers(w, club, c);
  }
  void ShowShootoutKick(const World& w, const Shootout& s, const ShootoutKick& kick) override {
    kicks.push_back(kick);
    screens_.ShowShootoutKick(w, s, kick);
  }
  void ShowShootoutEnd(const World& w, const Shootout& s, const std::string& text) override {
    endText = text;
    screens_.ShowShootoutEnd(w, s, text);
  }
  std::vector<ShootoutKick> kicks;
  std::string endText;

 private:
  PenaltyDecisions& screens_;
};

void Press(QWidget* widget, int key) {
  // Sent synchronously to the widget, as if the key were pressed while it had focus.
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
}

bool NoScreenOpen() {
  // True only when every top-level widget is hidden.
  return std::none_of(QApplication::topLevelWidgets().begin(),
                      QApplication::topLevelWidgets().end(),
                      [](QWidget* widget) { return widget->isVisible(); });
}

class MatchScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The game is played up to the league results before each test.
    game_.PlayToResults(kEvLeague);
    w().gs.opsom = 0;
    day_.background = false;
    // Penalty decisions go through the log, which forwards them to the screens.
    day_.penalties = &log_;
    // Keeps the last match slot after 0 that involves the human club; slot 0 is never used, so 0
    // means none was found.
    for (int s = 1; s < static_cast<int>(w().jogos.size()); ++s)
      if (w().jogos[s].mandante == human() || w().jogos[s].visitante == human()) slot_ = s;
    ASSERT_GT(slot_, 0);
  }

  World& w() { return game_.w(); }
  int human() const { return game_.human(); }
  Match& match() { return w().jogos[slot_]; }
  int HumanSide() { return match().mandante == human() ? kHomeSide : kAwaySide; }
  MatchLineup& HumanLineup() { return LineupOf(w(), match(), HumanSide()); }

  testing::ScreensWorld game_;
  // Declared after game_ and built from its world; screens_ likewise comes before log_, which
  // holds a reference to it, so the declaration order must stay.
  MatchDay day_{game_.w()};
  ScreenPenaltyDecisions screens_{".", [] { return nullptr; }, PenaltyPace::Instant()};
  KickLog log_{screens_};
  int slot_ = 0;
};

TEST_F(MatchScreensTest, BothHumanClubsOrderTheirTakersThenTheShootoutRunsToAWinner) {
  w().clubs[match().mandante].humano = 1;
  w().clubs[match().visitante].humano = 1;
  std::vector<int> clubs;
  std::vector<int> firstTakers;
  // Acts only once the screen's model has players left to order; the one-player move keeps Next
  // disabled, and only the automatic fill enables it.
  Driver<PenaltyTakersScreen> driver(
      [](PenaltyTakersScreen* s) { return !s->model().Left().empty(); },
      [&](PenaltyTakersScreen* s) {
        clubs.push_back(s->model().Club());
        EXPECT_FALSE(s->nextButton()->isEnabled());
        s->players()->selectRow(3);
        s->moveButton()->click();
        EXPECT_EQ(s->takers()->rowCount(), 1);
        EXPECT_FALSE(s->nextButton()->isEnabled());
        s->automaticButton()->click();
        EXPECT_EQ(s->players()->rowCount(), 0);
        EXPECT_FALSE(s->automaticButton()->isEnabled());
        ASSERT_TRUE(s->nextButton()->isEnabled());
        firstTakers.push_back(s->model().Takers().front());
        s->nextButton()->click();
      });

  // Each human club's takers screen opens in turn, home first, before any kick is taken.
  const int winner = WatchShootout(day_, slot_);

  EXPECT_EQ(clubs, (std::vector<int>{match().mandante, match().visitante}));
  ASSERT_EQ(firstTakers.size(), 2u);
  // At least six kicks are recorded; the first two belong to the two clubs' first takers.
  ASSERT_GE(log_.kicks.size(), 6u);
  EXPECT_EQ(log_.kicks[0].taker, firstTakers[0]);
  EXPECT_EQ(log_.kicks[1].taker, firstTakers[1]);
  ASSERT_TRUE(winner == 1 || winner == 2);
  EXPECT_EQ(match().disputa, 1);
  // winner is 1 or 2, so the winner's tally is at index winner - 1 and the loser's at 2 - winner:
  // for winner 1 that is index 0 against index 1.
  EXPECT_GT(match().penaltisdisputa[winner - 1], match().penaltisdisputa[2 - winner]);
  EXPECT_EQ(log_.endText, w().clubs[ClubOf(match(), winner)].nome.utf8() + " venceu.");
  EXPECT_TRUE(NoScreenOpen());
}

TEST_F(MatchScreensTest, HumanTakesThePenaltyWithThePlayerChosenOnTheScreen) {
  int chosen = -1;
  Driver<PenaltyTakeScreen> driver(
      [](PenaltyTakeScreen* s) { return s->takeButton()->isEnabled(); },
      [&](PenaltyTakeScreen* s) {
        // Escape does not close the screen; a taker must be chosen.
        Press(s, Qt::Key_Escape);
        ASSERT_TRUE(s->isVisible());
        s->list()->selectRow(4);
        // Each row stores its player's id in the UserRole data of its first column.
        chosen = s->list()->item(4, 0)->data(Qt::UserRole).toInt();
        s->takeButton()->click();
      });
  StartMatchDay(day_);
  const PenaltyResult r = TakeMatchPenalty(day_, slot_, HumanSide());
  EXPECT_GT(chosen, 0);
  EXPECT_EQ(r.taker, chosen);
  EXPECT_TRUE(NoScreenOpen());

  // Facing the opponent's penalty needs no answer: the screen runs and closes.
  const PenaltyResult faced = TakeMatchPenalty(day_, slot_, 3 - HumanSide());
  EXPECT_EQ(w().players[faced.taker].clube, ClubOf(match(), 3 - HumanSide()));
  EXPECT_TRUE(NoScreenOpen());
}

TEST_F(MatchScreensTest, ReplacementScreenReturnsTheSelectedPlayerOrClosesEmpty) {
  ScreenMatchDecisions decisions(".", [] { return nullptr; });
  const MatchLineup& l = HumanLineup();
  InjuryReplacementRequest request;
  request.club = human();
  request.injured = l.titular[5];
  request.title = "Lesionado";
  request.prompt = "Selecione o jogador para substituí-lo:";
  // Only players of the human club who are not on the field are offered.
  for (int p : SquadOf(w(), human()))
    if (!w().players[p].emcampo) request.candidates.push_back(p);
  ASSERT_GE(request.candidates.size(), 2u);

  QString buttonText;
  Driver<InjuryReplacementScreen> driver([](InjuryReplacementScreen*) { return true; },
                                         [&](InjuryReplacementScreen* s) {
                                           // Escape leaves the replacement screen open as well.
                                           Press(s, Qt::Key_Escape);
                                           ASSERT_TRUE(s->isVisible());
                                           buttonText = s->button()->text();
                                           // The second row is selected when there is one, so the
                                           // returned player is the second candidate.
                                           if (s->list()->rowCount() > 1) s->list()->selectRow(1);
                                           s->button()->click();
                                         });
  EXPECT_EQ(decisions.ChooseInjuryReplacement(w(), request), request.candidates[1]);
  EXPECT_EQ(buttonText, "Substituir");

  request.candidates.clear();
  // With no candidates the button reads "Fechar" and closing it returns -1.
  EXPECT_EQ(decisions.ChooseInjuryReplacement(w(), request), -1);
  EXPECT_EQ(buttonText, "Fechar");
  EXPECT_TRUE(NoScreenOpen());
}

}  // namespace
}  // namespace tornelio::ui
