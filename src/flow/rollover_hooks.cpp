/*
 * Renews two per-coach marks for every coach when the season turns: invitability set, hiring mark
 * cleared.
 */
#include "flow/rollover_hooks.h"

namespace tornelio {

void AllowCoachInvitations(World& w) {
  for (Coach& c : w.coaches)
    c.convidavel = 1;
}

void ClearCoachHiringMarks(World& w) {
  for (Coach& c : w.coaches)
    c.contratado = 0;
}

}  // namespace tornelio
