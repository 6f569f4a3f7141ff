#pragma once
// Registers the match-day screens with the screenshots command.

namespace tornelio::ui {

void AddMatchDayScreenshots();

}  // namespace tornelio::ui
