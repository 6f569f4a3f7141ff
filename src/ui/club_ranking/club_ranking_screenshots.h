#pragma once
// Registers the club ranking with the screenshots command.

namespace tornelio::ui {

void AddClubRankingScreenshots();

}  // namespace tornelio::ui
