#pragma once
// Registers the friendlies screens with the screenshots command.

namespace tornelio::ui {

void AddFriendliesScreenshots();

}  // namespace tornelio::ui
