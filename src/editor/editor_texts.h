#pragma once
// The editor's refusals and questions, as its dialogs show them (UTF-8).

#include <string_view>

namespace tornelio::editor {

// Adding a club, checked in this order.
inline constexpr std::string_view kNoFullName = "Nome completo não informado";
inline constexpr std::string_view kNoShortName = "Nome abreviado não informado";
inline constexpr std::string_view kNoCoach = "Técnico não informado";
inline constexpr std::string_view kNoStadium = "Estádio não informado";
inline constexpr std::string_view kNoFileName = "Nome arquivo não informado";
inline constexpr std::string_view kBadFileName =
    "Nome de arquivo inválido: use até 21 caracteres, sem barras, sem \"..\", sem \".t11\" e "
    "sem caracteres de controle.";
inline constexpr std::string_view kFileExists = "Arquivo já existe, escolha outro nome";

// Players.
inline constexpr std::string_view kSquadFull = "Você já tem 25 jogadores no time";
inline constexpr std::string_view kNoPlayerName = "Nome do jogador em Branco";

// National teams.
inline constexpr std::string_view kNoNationalCoach = "Nome do técnico não inserido";
inline constexpr std::string_view kNationalTeamExists =
    "Esta seleção já existe, você pode edita-la clicando em editar";

// Files that cannot be written or deleted; the old file stays as it was.
inline constexpr std::string_view kWriteFailedStart = "Não foi possível gravar o arquivo ";
inline constexpr std::string_view kWriteFailedEnd =
    ". Verifique se a pasta permite gravação; o arquivo anterior foi mantido.";
inline constexpr std::string_view kDeleteFailedStart = "Não foi possível excluir o arquivo ";
inline constexpr std::string_view kDeleteFailedEnd = ". O clube continua na lista.";

// "Quer mesmo excluir o time " + short name + kDeleteClubQuestionEnd.
inline constexpr std::string_view kDeleteClubQuestionStart = "Quer mesmo excluir o time ";
inline constexpr std::string_view kDeleteClubQuestionEnd =
    ". Campeonatos podem deixar de funcionar corretamente por isso.";

}  // namespace tornelio::editor
