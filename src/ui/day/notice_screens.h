#pragma once
// The notices shown on top of the day's screens, each modal: it returns
// when the player closes it with its button.
#include <vector>

#include "career/coach_market.h"
#include "competitions/state_championship.h"
#include "world/world.h"

class QWidget;

namespace tornelio::ui {

// "Campeões Estaduais " + year: each played state's champion, runner-up and
// top scorer.
void ShowStateChampions(const World& w, const std::vector<competitions::StateChampionLine>& lines,
                        QWidget* parent);

// "Demitido!": the club's crest, why the coach was sacked and who replaces
// him.
void ShowSacked(const World& w, const SackedScreen& sacked, QWidget* parent);

// "Demissões na rodada!": the computer clubs' coach changes of the round.
void ShowRoundSackings(const World& w, const std::vector<RoundSacking>& sackings, QWidget* parent);

// "Falecimento do jogador": the death of `player` and the points lost.
void ShowPlayerDeath(const World& w, int player, QWidget* parent);

}  // namespace tornelio::ui
