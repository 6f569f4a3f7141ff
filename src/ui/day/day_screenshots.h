#pragma once
// Registers the day flow's screens with the screenshots command.

namespace tornelio::ui {

void AddDayScreenshots();

}  // namespace tornelio::ui
