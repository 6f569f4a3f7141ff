#pragma once
// Registers the screens of the squad's players with the screenshots
// command: contract, sale, auction, offers, retirement and shirt number.

namespace tornelio::ui {

void AddSquadScreenshots();

}  // namespace tornelio::ui
