#pragma once
// The screen texts of the national-team tournaments (UTF-8).

#include <string>

namespace tornelio::competitions {

// "Copa do Mundo", "Copa América", "Eurocopa"; "" for other codes.
std::string NtTournamentTitle(int code);

// "Escolha da seleção para treinar na Copa do Mundo" ...
std::string NtInvitationTitle(int code);

// "Grupo A" for group 1.
std::string NtGroupName(int group);

// The next game of a stage: "Grupo A - 2ª rodada" in the group stage, then
// "Oitavas de Final", "Quartas de Final", "Semi-Final", "Final"; the
// third-place row of the final's stage gives "Decisão 3º lugar".
std::string NtStageName(int code, int stage, int group = 1, bool thirdPlace = false);

// Bracket placeholders: "1º Grupo A", "2º Grupo B", "melhor 3º col.",
// "2º melhor 3º col.", "vencedor jogo 9", "perdedor jogo 13".
std::string NtGroupPlaceText(int place, int group);
std::string NtBestThirdText(int rank);
std::string NtWinnerText(int row);
std::string NtLoserText(int row);

}  // namespace tornelio::competitions
