#pragma once
// The options of the settings file as the options screens show them: the
// speed tables and the texts of every list, check box and colour square.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tornelio {

// Milliseconds per match tick by speed list index 0..6: matches with a
// human club, and the other games of the day.
inline constexpr std::array<std::int32_t, 7> kMatchSpeedMs = {3000, 2000, 1500, 600, 300, 100, 50};
inline constexpr std::array<std::int32_t, 7> kOtherGamesSpeedMs = {3000, 2000, 1500, 600,
                                                                   300,  50,   5};

// The speed list index whose milliseconds equal `ms`; -1 (no selection)
// for any other value, such as the 800 of a game started without a file.
inline constexpr int SpeedIndexOf(std::span<const std::int32_t> table, std::int32_t ms) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i] == ms) return static_cast<int>(i);
  }
  return -1;
}

// A drop-down list of the options screen: its settings key, label and items
// (the item index is the value written under the key).
struct OptionList {
  std::string_view key;
  std::string_view label;
  std::span<const std::string_view> items;
};

// A check box of the options screen: its settings key and text.
struct OptionCheckBox {
  std::string_view key;
  std::string_view text;
};

inline constexpr std::string_view kMatchSpeedItems[] = {
    "Lento", "Normal", "Rápido", "Bem rápido", "Super rápido", "Ultra rápido", "Hiper rápido"};
inline constexpr std::string_view kOtherGamesSpeedItems[] = {
    "Lento", "Normal", "Rápido", "Bem rápido", "Super rápido", "Ultra rápido", "Ultrasonica"};
inline constexpr std::string_view kAutosaveItems[] = {"Não salvar", "A cada 3 jogos", "A cada jogo",
                                                      "Início do ano"};
inline constexpr std::string_view kNoYesItems[] = {"Não", "Sim"};
inline constexpr std::string_view kContractWarningItems[] = {"Sim", "Só término",
                                                             "Só faltando 3 semanas", "Não"};

inline constexpr std::array<OptionList, 7> kOptionLists = {{
    {"opvelocidade", "Velocidade do Jogo:", kMatchSpeedItems},
    {"opnhvelocidade", "Velocidade do Jogo sem times humanos:", kOtherGamesSpeedItems},
    {"opsalvar", "Salvar automaticamente:", kAutosaveItems},
    {"op_verpenalty", "Ver disputas de penaltys não humanas:", kNoYesItems},
    {"opvertrocatecnicos", "Mostrar mudança de técnicos:", kNoYesItems},
    {"opintervalo", "Abrir janela de substituições no intervalo:", kNoYesItems},
    {"opemails", "Receber avisos de término de contratos:", kContractWarningItems},
}};

inline constexpr std::array<OptionCheckBox, 4> kOptionCheckBoxes = {{
    {"opsom", "Usar sons nos eventos do jogo"},
    {"opnegrito", "Mostrar em negrito os eventos do time da casa"},
    {"opcornalista", "Usar cores na lista de jogadores"},
    {"opcontrato", "Atualizar automaticamente contratos encerrados"},
}};

// The colours screen: its title, the labels of cor0..cor4 and the button
// that restores kDefaultListColours.
inline constexpr std::string_view kListColoursTitle = "Cores de fundo da Lista";
inline constexpr std::array<std::string_view, 5> kListColourLabels = {
    "Goleiros:", "Laterais:", "Zagueiros:", "Meias:", "Atacantes:"};
inline constexpr std::string_view kDefaultColoursButton = "Cores Padrão";

}  // namespace tornelio
