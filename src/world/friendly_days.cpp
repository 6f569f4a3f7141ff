/*
 * Answers, by a linear scan of w.friendlies, whether a date still has a friendly to play.
 */
#include "world/friendly_days.h"

namespace tornelio {
namespace {

bool ValidClub(const World& w, int club) {
  return club >= 0 && club < static_cast<int>(w.clubs.size());
}

}  // namespace

bool UnplayedFriendlyOn(const World& w, Date date, bool humanOnly) {
  for (const Friendly& f : w.friendlies) {
    // Friendlies whose club index lies outside w.clubs are skipped instead of being read.
    if (f.encerrado || f.data != date || !ValidClub(w, f.mandante) || !ValidClub(w, f.visitante)) {
      continue;
    }
    if (!humanOnly || w.clubs[f.mandante].humano || w.clubs[f.visitante].humano) return true;
  }
  return false;
}

}  // namespace tornelio
