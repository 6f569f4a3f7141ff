#pragma once
// A copy of a game for the screenshots command, played on with the
// automatic coach up to the screen it shows, so the other screens keep the
// game as it was. It lives as long as the screen showing it.
#include <QObject>
#include <memory>

#include "flow/automatic_coach.h"
#include "flow/game_session.h"
#include "ui/common/screenshots.h"

namespace tornelio::ui {

enum class PlayTo {
  kStart,                // the first day, not played
  kFirstLeagueDay,       // the first league day, its match day open
  kFirstLeagueResults,   // the first league day's results
  kSeasonSummary,        // the first season's summary
  kCupFinalResults,      // the national cup final's results, the cup decided
  kSecondSeasonSummary,  // the second season's summary: two seasons of history
};

class WorldCopy : public QObject {
 public:
  WorldCopy(const World& w, PlayTo to);
  World& world() { return *world_; }
  GameSession& session() { return session_; }
  const SeasonSummary& summary() const { return session_.Summary(); }

 private:
  std::unique_ptr<World> world_;
  AutomaticCoach coach_;
  GameSession session_;
};

// Builds a screen on a copy of the game played up to `to`; the copy is
// owned by the screen.
template <typename Make>
QWidget* OnCopy(const World& w, PlayTo to, Make make) {
  auto* copy = new WorldCopy(w, to);
  QWidget* screen = make(*copy);
  copy->setParent(screen);
  return screen;
}

}  // namespace tornelio::ui
