/*
 * Answers the engine's match and penalty questions with screens opened over whatever parent_
 * returns at the moment of each call. The injury replacement screen and the face screen live only
 * for their call. Three screens are kept in QPointer members between calls: take_ from
 * ChoosePenaltyTaker until ShowPenalty narrates that kick, takers_ from the first ChooseTakers
 * until ShowShootoutEnd, and shootout_ from the first shown shootout kick until the end. The
 * destructor discards whichever are still open.
 */
#include "ui/match/screen_decisions.h"

#include "ui/common/sounds.h"
#include "ui/match/injury_replacement_screen.h"
#include "ui/match/penalty_face_screen.h"
#include "ui/match/penalty_shootout_screen.h"
#include "ui/match/penalty_take_screen.h"
#include "ui/match/penalty_takers_screen.h"

namespace tornelio::ui {
namespace {

void Cue(const World& w, const QString& sound) {
  // Plays only when the game's opsom switch is nonzero.
  if (w.gs.opsom) PlaySound(sound);
}

template <typename Screen>
void Discard(QPointer<Screen>& screen) {
  // A QPointer reads null once its widget is destroyed elsewhere, and deleting null does nothing,
  // so Discard may run on a screen that is already gone or already discarded.
  delete screen.data();
  screen = nullptr;
}

}  // namespace

ScreenMatchDecisions::ScreenMatchDecisions(std::filesystem::path dataDir, ParentGetter parent)
    : dataDir_(std::move(dataDir)), parent_(std::move(parent)) {}

int ScreenMatchDecisions::ChooseInjuryReplacement(const World& world,
                                                  const InjuryReplacementRequest& request) {
  InjuryReplacementScreen screen(world, request, parent_());
  Cue(world, QStringLiteral("contusao"));
  screen.exec();
  return screen.selected();
}

ScreenPenaltyDecisions::ScreenPenaltyDecisions(std::filesystem::path dataDir, ParentGetter parent,
                                               PenaltyPace pace)
    : dataDir_(std::move(dataDir)), parent_(std::move(parent)), pace_(pace) {}

ScreenPenaltyDecisions::~ScreenPenaltyDecisions() {
  Discard(take_);
  Discard(shootout_);
  Discard(takers_);
}

int ScreenPenaltyDecisions::ChoosePenaltyTaker(const World& world, int takingClub, int,
                                               std::span<const int> candidates) {
  // A taker screen still open from an earlier kick is deleted before the new one is built.
  Discard(take_);
  take_ = new PenaltyTakeScreen(world, takingClub, candidates, dataDir_, parent_());
  Cue(world, QStringLiteral("penalty"));
  return take_->ChooseTaker();
}

void ScreenPenaltyDecisions::ShowPenalty(const World& world, const PenaltyKick& kick) {
  const bool sounds = world.gs.opsom != 0;
  // Only a human's kick whose taker screen is still open is narrated there, after which that
  // screen goes; every other kick is shown on a face screen that lasts this call.
  if (kick.humanTakes && take_) {
    take_->Narrate(kick.narration, pace_.takeStageMs, sounds);
    Discard(take_);
    return;
  }
  PenaltyFaceScreen screen(world, kick, dataDir_, parent_());
  Cue(world, QStringLiteral("penalty"));
  screen.Run(pace_.faceStageMs, sounds);
}

std::vector<int> ScreenPenaltyDecisions::ChooseTakers(const World& world, int club,
                                                      std::span<const int> candidates) {
  if (candidates.empty()) return {};
  // Built on the first call and reused for the later ones; an empty candidate list returns an
  // empty order without opening it.
  if (!takers_) takers_ = new PenaltyTakersScreen(dataDir_, parent_());
  return takers_->Choose(world, club, candidates);
}

void ScreenPenaltyDecisions::ShowShootoutKick(const World& world, const Shootout& shootout,
                                              const ShootoutKick& kick) {
  if (!shootout_) {
    // Opening over the takers' screen, when there is one, keeps the shootout above it.
    QWidget* over = takers_ ? static_cast<QWidget*>(takers_.data()) : parent_();
    shootout_ = new PenaltyShootoutScreen(world, shootout.match(), dataDir_, over);
  }
  shootout_->AddKick(world, kick);
  shootout_->ShowModal();
  WaitFor(pace_.shootoutKickMs);
}

void ScreenPenaltyDecisions::ShowShootoutEnd(const World& world, const Shootout& shootout,
                                             const std::string& text) {
  // An end reached with no kick shown still builds the screen, so Finish always has one.
  if (!shootout_)
    shootout_ = new PenaltyShootoutScreen(world, shootout.match(), dataDir_, parent_());
  shootout_->Finish(text);
  shootout_->ShowModal();
  WaitFor(pace_.shootoutEndMs);
  // Both screens go only after the wait, so the final text stays up for shootoutEndMs.
  Discard(shootout_);
  Discard(takers_);
}

}  // namespace tornelio::ui
