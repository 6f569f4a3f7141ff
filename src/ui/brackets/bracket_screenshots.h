#pragma once
// Registers the cup and continental brackets with the screenshots command.

namespace tornelio::ui {

void AddBracketScreenshots();

}  // namespace tornelio::ui
