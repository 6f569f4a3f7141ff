#pragma once
// Registers the coach ranking and the coach trophy gallery with the
// screenshots command.

namespace tornelio::ui {

void AddCoachRankingScreenshots();

}  // namespace tornelio::ui
