#pragma once
// The fixed lists of the editor's team dialogs.

#include <string>
#include <string_view>
#include <vector>

namespace tornelio::screens {

inline constexpr std::string_view kAddClubTitle = "Adicionar Equipe";
inline constexpr std::string_view kEditClubTitle = "Editar Equipe";
inline constexpr std::string_view kAddNationalTitle = "Adicionar Seleção";
inline constexpr std::string_view kEditNationalTitle = "Editar Seleção";
inline constexpr std::string_view kAddPlayerTitle = "Adicionar jogador";
inline constexpr std::string_view kEditPlayerTitle = "Editar jogador";

inline constexpr int kMaxNameLength = 25;     // names and coach of a club
inline constexpr int kMaxStadiumLength = 30;  // stadium; a national team's coach
inline constexpr int kMaxPlayerNameLength = 30;

// "Nível inicial:" of a club: 0..25 when adding; when editing also 30..250
// in tens and 255, which the file stores as 10.
std::vector<int> ClubLevelChoices(bool editing);

// A national team's "Nível:" list 1..25; the stored level is the entry + 1.
inline constexpr int kNationalLevelCount = 25;

// The title of the transfer dialog's list: name + " para o clube:".
std::string TransferTitle(std::string_view playerName);

}  // namespace tornelio::screens
