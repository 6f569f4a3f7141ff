#pragma once
// Registers the e-mail box with the screenshots command.

namespace tornelio::ui {

void AddMailboxScreenshots();

}  // namespace tornelio::ui
