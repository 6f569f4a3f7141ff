#pragma once
// Registers "Tabela de jogos" with the screenshots command.

namespace tornelio::ui {

void AddRoundScreenshots();

}  // namespace tornelio::ui
