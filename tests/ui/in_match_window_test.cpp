// The in-match window driven offscreen in the second half of the human
// club's first match: a substitution from the keyboard, the limit's refusal
// and a move by a drop on the pitch, each seen in the day's match.
#include "ui/match/in_match_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "engine/match_engine.h"
#include "screens/screens_world.h"
#include "ui/common_modal_helpers.h"
#include "ui/day/shirt_button.h"
#include "ui/match/in_match_pitch.h"

namespace tornelio::ui {
namespace {

using screens::kMatchPitchShirts;

// Sends the press and the release straight to the widget, then processes events so their effects
// land before the caller checks.
void PressKeyOn(QWidget* widget, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QApplication::sendEvent(widget, &release);
  QCoreApplication::processEvents();
}

// Each test starts from a game stopped at clock 120 inside the human club's match. `match_` holds
// that match's slot and side.
class InMatchWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { match_ = game_.PlayIntoMatch(120); }
  World& w() { return game_.w(); }
  // The match is looked up by slot on every call, so it shows what the commands have changed.
  Match& m() { return w().jogos[match_.slot]; }
  MatchLineup& Lineup() { return LineupOf(w(), m(), match_.side); }
  // The first bench place still holding a player: earlier changes of the
  // match may have emptied some.
  int FreeBenchPlace() {
    // A place holding a player has a value above 0; a used place is set to -1, as the substitution
    // test checks. After the failure, place 0 is returned so the test can go on.
    for (int place = 0; place < kBenchPlaces; ++place)
      if (Lineup().reserva[place] > 0) return place;
    ADD_FAILURE() << "the bench is empty";
    return 0;
  }
  // Sends the window's commands to the session, so they change the world the fixture reads.
  screens::CommandRunner Runner() {
    return [this](const Command& c) { return game_.session().Execute(c); };
  }

  // Opens the window as the match-day screen does and runs `drive` on it
  // once it shows; true when the window says the coach changed something.
  bool Open(std::function<void(InMatchWindow&)> drive) {
    // With a 0 ms delay, this runs once the modal loop of OpenInMatchWindow has started. Clicking
    // back ends that loop, so the call below returns.
    QTimer::singleShot(0, [drive] {
      auto* window = qobject_cast<InMatchWindow*>(QApplication::activeModalWidget());
      ASSERT_NE(window, nullptr);
      drive(*window);
      window->backButton()->click();
    });
    return OpenInMatchWindow(w(), match_.slot, match_.side, Runner(), ".", nullptr);
  }

  testing::ScreensWorld game_;
  screens::MatchInPlay match_;
};

TEST_F(InMatchWindowTest, SubstitutionFromTheKeyboardRecordsEvent19AndChangesTheShirt) {
  // Titular places start at 0 and shirts at 1, so shirt 3 is `titular[2]`.
  const int leaving = Lineup().titular[2];  // shirt 3
  const int place = FreeBenchPlace();
  const int coming = Lineup().reserva[place];
  // Substitutions left are indexed by `side - 1`.
  const int left = m().substituicoes[match_.side - 1];
  int lines = 0;
  const bool changed = Open([&](InMatchWindow& window) {
    lines = window.events()->count();
    // Space on the bench shirt picks it. Space on shirt 3 then makes the swap, and `picked()` goes
    // back to -1.
    PressKeyOn(window.shirt(kMatchPitchShirts + place), Qt::Key_Space);
    EXPECT_EQ(window.picked(), kMatchPitchShirts + place);
    PressKeyOn(window.shirt(3), Qt::Key_Space);
    EXPECT_EQ(window.picked(), -1);
    EXPECT_EQ(window.shirt(3)->shirt().player, coming);
    EXPECT_TRUE(window.shirt(kMatchPitchShirts + place)->isHidden());
    EXPECT_EQ(window.events()->count(), lines + 1);
  });
  EXPECT_TRUE(changed);
  EXPECT_EQ(Lineup().titular[2], coming);
  // The player who came on leaves his bench place empty (-1), and one substitution is used up.
  EXPECT_EQ(Lineup().reserva[place], -1);
  EXPECT_EQ(m().substituicoes[match_.side - 1], left - 1);
  const MatchEvent& e = w().matchEvents.back();
  EXPECT_EQ(e.kind, kSubstitution);
  EXPECT_EQ(e.match, match_.slot);
  EXPECT_EQ(e.player, leaving);
  EXPECT_EQ(e.value, coming);
}

TEST_F(InMatchWindowTest, NoSubstitutionLeftShowsTheLimitAndChangesNothing) {
  // With no substitutions left, any change must be refused.
  m().substituicoes[match_.side - 1] = 0;
  const int starter = Lineup().titular[2];
  const std::size_t events = w().matchEvents.size();
  std::shared_ptr<testing::ModalSeen> seen;
  const bool changed = Open([&](InMatchWindow& window) {
    // Armed inside `drive`, before the emit, because the limit box opens synchronously and blocks.
    seen = testing::AnswerNextModal(QStringLiteral("OK"));
    // The drop signal is emitted directly, so no drag is simulated.
    emit window.shirt(3)->playerDropped(Lineup().reserva[FreeBenchPlace()], 3);
  });
  EXPECT_FALSE(changed);
  ASSERT_TRUE(seen && seen->answered);
  EXPECT_EQ(seen->text, QStringLiteral("Já foram realizadas o número limite de substituições."));
  EXPECT_EQ(Lineup().titular[2], starter);
  EXPECT_EQ(w().matchEvents.size(), events);
}

TEST_F(InMatchWindowTest, AShirtDroppedOnTheGrassMovesToThatPosition) {
  const bool changed = Open([&](InMatchWindow& window) {
    // The titular player at index 6 wears shirt 7. He is dropped on the point of position code 23,
    // and shirt 7 then shows that code.
    emit window.pitch()->playerDroppedAt(Lineup().titular[6], screens::PitchPointOf(23));
    EXPECT_EQ(window.shirt(7)->shirt().code, 23);
  });
  EXPECT_TRUE(changed);
  EXPECT_EQ(Lineup().posicao[6], 23);
}

TEST_F(InMatchWindowTest, TheOpponentIsShownWithoutControls) {
  Open([&](InMatchWindow& window) {
    // The opponent's button is index 1 when the human club plays at home and 0 otherwise. `side -
    // 1` is the human club's own button.
    window.clubButton(match_.side == kHomeSide ? 1 : 0)->click();
    // When the opponent is shown, the style box is disabled and the shirts accept no drops. Going
    // back to the human club enables the style box again.
    EXPECT_NE(window.model().Club(), ClubOf(m(), match_.side));
    EXPECT_FALSE(window.styleBox()->isEnabled());
    EXPECT_FALSE(window.shirt(1)->acceptDrops());
    window.clubButton(match_.side - 1)->click();
    EXPECT_TRUE(window.styleBox()->isEnabled());
  });
}

}  // namespace
}  // namespace tornelio::ui
