#pragma once

namespace tornelio::ui {

// The editor's loading screen, editor screen and dialogs.
void AddEditorScreenshots();

}  // namespace tornelio::ui
