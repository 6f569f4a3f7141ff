#pragma once
// Registers every screen of the application with the screenshots command.

namespace tornelio::ui {

void RegisterAllScreenshots();

}  // namespace tornelio::ui
