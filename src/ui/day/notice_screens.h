#pragma once
// The notices shown on top of the day's screens. Each is built complete and
// unshown; RunNotice shows it modally until the player closes it with its
// button.
#include <filesystem>
#include <vector>

#include "career/coach_market.h"
#include "competitions/state_championship.h"
#include "world/world.h"

class QDialog;
class QWidget;

namespace tornelio::ui {

// "Campeões Estaduais " + year: each played state's champion, runner-up and
// top scorer.
QDialog* MakeStateChampions(const World& w,
                            const std::vector<competitions::StateChampionLine>& lines,
                            QWidget* parent);

// "Demitido!": the club's crest, why the coach was sacked and who replaces
// him.
QDialog* MakeSacked(const World& w, const SackedScreen& sacked,
                    const std::filesystem::path& dataDir, QWidget* parent);

// "Demissões na rodada!": the computer clubs' coach changes of the round.
QDialog* MakeRoundSackings(const World& w, const std::vector<RoundSacking>& sackings,
                           const std::filesystem::path& dataDir, QWidget* parent);

// "Falecimento do jogador": the death of `player` and the points lost.
QDialog* MakePlayerDeath(const World& w, int player, QWidget* parent);

// Shows the notice modally; it is deleted once closed.
void RunNotice(QDialog* notice);

}  // namespace tornelio::ui
