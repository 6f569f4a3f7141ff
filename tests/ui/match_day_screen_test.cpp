// The match-day screen through its real widgets: a watched day on the
// clock to full time and the results, the half-time windows of two human
// matches, the keys.
#include "ui/match/match_day_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <set>

#include "flow/headless_play.h"
#include "setup/new_game.h"
#include "setup/new_game_support.h"
#include "ui/day/shirt_button.h"
#include "ui/match/in_match_pitch.h"
#include "ui/match/in_match_window.h"
#include "ui/match/match_day_panel.h"
#include "world/countries.h"
#include "world/event_codes.h"

namespace tornelio::ui {
namespace {

// A Brazilian league of 24 clubs on its first league day, the match day
// not yet open.
class LiveDay {
 public:
  // Builds the game, then steps the session with the automatic coach, clearing notices on each
  // pass. It stops when the session reports a match day during the league phase.
  explicit LiveDay(std::initializer_list<HumanCoachChoice> coaches) {
    db_.AddClubs(kBrasil, "Bra", 24);
    NewGameResult game = BuildNewGame(db_.OneCountryGame(kBrasil, 11, coaches));
    EXPECT_TRUE(game.world) << game.error;
    world_ = std::move(game.world);
    session_ = std::make_unique<GameSession>(*world_, coach_.Decisions());
    session_->Begin(game.first);
    while (session_->Step() != SessionStep::kMatchDay || world_->gs.phase != kEvLeague) {
      session_->TakeNotices();
      PlayStep(*world_, *session_, coach_);
    }
  }

  World& w() { return *world_; }
  GameSession& session() { return *session_; }

  // The screen is created on the heap. Its done callback sets `done_`, which PlayOut waits for.
  MatchDayScreen* Open(InMatchOpener opener, MatchDayPace pace) {
    auto* screen = new MatchDayScreen(
        *world_, session_->Runner(), [this](const Command& c) { return session_->Execute(c); },
        db_.dir(), std::move(opener), [this] { done_ = true; }, pace);
    screen->show();
    screen->Start();
    return screen;
  }

  // Runs the clock until the day closed; the labels shown on the way.
  std::set<QString> PlayOut(MatchDayScreen* screen) {
    std::set<QString> periods;
    // The screen may delete itself when the day closes, so it is only read through a QPointer that
    // becomes null.
    QPointer<MatchDayScreen> alive(screen);
    // The guard caps the loop at 200000 event passes, so a day that never closes fails instead of
    // hanging.
    for (int guard = 0; guard < 200000 && !done_; ++guard) {
      if (alive) periods.insert(alive->period());
      QApplication::processEvents();
    }
    EXPECT_TRUE(done_) << "the day closes";
    return periods;
  }

 private:
  testing::TestDatabase db_;
  std::unique_ptr<World> world_;
  AutomaticCoach coach_;
  std::unique_ptr<GameSession> session_;
  bool done_ = false;
};

TEST(MatchDayScreen, PlaysTheWatchedDayToFullTimeAndTheResults) {
  LiveDay day({{"Ana", "Bra 19"}});
  // 0 turns off the half-time window, so nothing interrupts the day.
  day.w().gs.opintervalo = 0;
  MatchDayScreen* screen = day.Open(nullptr, kInstantMatchDay);
  ASSERT_GT(screen->panelCount(), 0);
  EXPECT_TRUE(screen->title().startsWith(QStringLiteral("Campeonato Brasil")));
  QPointer<MatchDayScreen> alive(screen);
  std::vector<QString> scores;
  const std::set<QString> periods = day.PlayOut(screen);
  for (const char* label : {"1º tempo", "2º tempo", "Fim de Jogo"})
    EXPECT_TRUE(periods.count(QString::fromUtf8(label))) << label;
  QApplication::processEvents();
  EXPECT_TRUE(alive.isNull()) << "the screen closes itself";

  // Filing the day moves the session on to the round results, and the reports are written.
  day.session().FinishMatchDay();
  EXPECT_EQ(day.session().Step(), SessionStep::kRoundResults);
  EXPECT_FALSE(day.w().relatorios.empty());
}

// The panels show the final scores the reports keep.
TEST(MatchDayScreen, PanelsEndOnTheFiledScores) {
  LiveDay day({{"Ana", "Bra 19"}});
  day.w().gs.opintervalo = 0;
  // With kStillMatchDay, the test drives the clock itself through Step; kMaxTicks steps reach "Fim
  // de Jogo".
  MatchDayScreen* screen = day.Open(nullptr, kStillMatchDay);
  // The home and away clubs of each panel are saved first, so each panel can be matched to its
  // report.
  std::vector<std::pair<int, int>> clubs;
  for (const screens::MatchDayPanel& p : screen->model().Panels())
    clubs.push_back({p.home, p.away});
  for (int tick = 0; tick < kMaxTicks; ++tick)
    screen->Step();
  ASSERT_EQ(screen->period(), QStringLiteral("Fim de Jogo"));
  for (int i = 0; i < screen->panelCount(); ++i) {
    const auto report = std::find_if(
        day.w().relatorios.begin(), day.w().relatorios.end(), [&](const MatchReport& r) {
          return r.mandante == clubs[i].first && r.visitante == clubs[i].second;
        });
    ASSERT_NE(report, day.w().relatorios.end());
    // A report with goals 2 and 1 must show as "2 x 1".
    EXPECT_EQ(screen->panel(i)->scoreText(),
              QStringLiteral("%1 x %2").arg(report->gols[0]).arg(report->gols[1]));
  }
  delete screen;
}

// With the half-time switch on, the window opens once for each human match
// at half-time; otherwise only for a human club's player sent off, never
// for a computer club's.
TEST(MatchDayScreen, HalfTimeOpensTheWindowOncePerHumanMatch) {
  LiveDay day({{"Ana", "Bra 19"}, {"Bia", "Bra 12"}});
  day.w().gs.opintervalo = 1;
  struct Opened {
    int slot;
    int club;
    int clock;
  };
  std::vector<Opened> opened;
  // Kept so the opener can record the clock at the moment each window is asked for.
  MatchDayRunner* runner = &day.session().Runner();
  MatchDayScreen* screen = day.Open(
      [&](int slot, int club) {
        opened.push_back({slot, club, runner->Clock()});
      },
      kInstantMatchDay);
  day.PlayOut(screen);

  std::vector<Opened> halfTime;
  for (const Opened& o : opened) {
    EXPECT_TRUE(day.w().clubs[o.club].humano) << "only a human club's window opens";
    // Only openings at the half-time clock count here; others come from sendings-off.
    if (o.clock == kHalfTimeClock) halfTime.push_back(o);
  }
  // Two human coaches give two half-time openings, one per match, in slot order.
  ASSERT_EQ(halfTime.size(), 2u);
  EXPECT_NE(halfTime[0].slot, halfTime[1].slot);
  EXPECT_LT(halfTime[0].slot, halfTime[1].slot) << "in slot order";
}

TEST(MatchDayScreen, KeysOpenTheHumanWindowAndSetTheSpeed) {
  LiveDay day({{"Ana", "Bra 19"}});
  std::vector<int> clubs;
  // The opener only records the club, so no window actually blocks the test.
  MatchDayScreen* screen = day.Open([&](int, int club) { clubs.push_back(club); }, kStillMatchDay);
  // Ten ticks put the day's matches under way before the keys are sent.
  for (int tick = 0; tick < 10; ++tick)
    screen->Step();
  // Space and Return each ask for one more window. F1, F3 and F6 set `opvelocidade` to 3000, 600
  // and 50; a speed of -1 means that key's speed is not checked.
  const struct {
    Qt::Key key;
    std::size_t windows;
    int speed;
  } cases[] = {
      {Qt::Key_Space, 1, -1}, {Qt::Key_Return, 2, -1}, {Qt::Key_F1, 2, 3000},
      {Qt::Key_F3, 2, 600},   {Qt::Key_F6, 2, 50},
  };
  for (const auto& c : cases) {
    QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
    QApplication::sendEvent(screen, &press);
    EXPECT_EQ(clubs.size(), c.windows) << c.key;
    if (c.speed > 0) {
      EXPECT_EQ(day.w().gs.opvelocidade, c.speed) << c.key;
    }
    EXPECT_TRUE(screen->clockRunning()) << "the clock goes on after the key " << c.key;
  }
  ASSERT_FALSE(clubs.empty());
  EXPECT_TRUE(day.w().clubs[clubs[0]].humano);
  delete screen;
}

// Enter opens the in-match window; a substitution made there from the
// keyboard shows on the match's panel at once and is filed in its report.
TEST(MatchDayScreen, ASubstitutionInTheWindowShowsOnThePanelAndInTheReport) {
  LiveDay day({{"Ana", "Bra 19"}});
  day.w().gs.opintervalo = 0;
  GameSession& session = day.session();
  const auto runner = [&session](const Command& c) { return session.Execute(c); };
  int coming = -1;
  // Opens a real in-match window and drives it from a queued call: it picks the first bench shirt
  // holding a player and swaps it with shirt 3. If no shirt before the last holds one, the search
  // stops at the last shirt.
  const auto substitute = [&](int slot, int club) {
    QTimer::singleShot(0, [&] {
      auto* window = qobject_cast<InMatchWindow*>(QApplication::activeModalWidget());
      ASSERT_NE(window, nullptr);
      // The first bench shirt with a player: earlier changes may have
      // emptied some.
      int bench = screens::kMatchPitchShirts;
      while (bench + 1 < screens::kMatchShirts && window->shirt(bench)->shirt().player <= 0)
        ++bench;
      coming = window->shirt(bench)->shirt().player;
      for (int shirt : {bench, 3}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
        QApplication::sendEvent(window->shirt(shirt), &press);
        QApplication::sendEvent(window->shirt(shirt), &release);
        QApplication::processEvents();
      }
      window->backButton()->click();
    });
    const Match& m = day.w().jogos[slot];
    // The side follows from whether the club is the match's home club.
    OpenInMatchWindow(day.w(), slot, club == m.mandante ? kHomeSide : kAwaySide, runner, ".",
                      nullptr);
  };
  MatchDayScreen* screen = day.Open(substitute, kStillMatchDay);
  for (int tick = 0; tick < 30; ++tick)
    screen->Step();
  // Read before Enter, to know which match's window opens; the slot is 1-based, so its panel is
  // `slot - 1`.
  const InMatchWindowRequest request = screen->model().WindowForKeys();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(screen, &enter);
  ASSERT_GE(coming, 0);

  const QString name = QString::fromStdString(day.w().players[coming].nome.utf8());
  EXPECT_TRUE(screen->panel(request.slot - 1)->lineText().contains(name))
      << screen->panel(request.slot - 1)->lineText().toStdString();
  // The day is played to the end so that the report, where the substitution is looked up, gets
  // filed.
  for (int tick = 30; tick < kMaxTicks; ++tick)
    screen->Step();
  const auto filed = std::find_if(
      day.w().eventosRelatorio.begin(), day.w().eventosRelatorio.end(),
      [&](const ReportEvent& e) { return e.kind == kSubstitution && e.value == coming; });
  EXPECT_NE(filed, day.w().eventosRelatorio.end()) << "the substitution is in the report";
  delete screen;
}

}  // namespace
}  // namespace tornelio::ui
