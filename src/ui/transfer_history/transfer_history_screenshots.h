#pragma once
// Registers the transfer history with the screenshots command.

namespace tornelio::ui {

void AddTransferHistoryScreenshots();

}  // namespace tornelio::ui
