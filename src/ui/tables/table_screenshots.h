#pragma once
// Registers the league tables with the screenshots command.

namespace tornelio::ui {

void AddTableScreenshots();

}  // namespace tornelio::ui
