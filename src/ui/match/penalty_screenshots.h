#pragma once
// Registers the match's question screens and the referee card with the
// screenshots command.

namespace tornelio::ui {

void AddPenaltyScreenshots();

}  // namespace tornelio::ui
