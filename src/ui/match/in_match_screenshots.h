#pragma once
// Registers the in-match window with the screenshots command.

namespace tornelio::ui {

void AddInMatchScreenshots();

}  // namespace tornelio::ui
