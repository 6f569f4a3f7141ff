#pragma once

namespace tornelio::ui {

// The club view, the offer screen, the wage demand, the sale question and
// the player search, on a game played to its first league results.
void AddBuyingScreenshots();

}  // namespace tornelio::ui
