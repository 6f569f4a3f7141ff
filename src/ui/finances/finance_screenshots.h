#pragma once
// Registers the finance and bank loan screens with the screenshots command.

namespace tornelio::ui {

void AddFinanceScreenshots();

}  // namespace tornelio::ui
