#pragma once

namespace tornelio::ui {

// The human coaches screen with its name screen, and the job invitation.
void AddCareerScreenshots();

}  // namespace tornelio::ui
