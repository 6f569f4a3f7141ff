#pragma once
// Registers the statistics and history screens with the screenshots
// command.

namespace tornelio::ui {

void AddHistoryScreenshots();

}  // namespace tornelio::ui
