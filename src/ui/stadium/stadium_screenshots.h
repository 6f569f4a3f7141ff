#pragma once
// Registers the stadium and expansion screens with the screenshots command.

namespace tornelio::ui {

void AddStadiumScreenshots();

}  // namespace tornelio::ui
