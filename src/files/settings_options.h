#pragma once
// The options of the settings file, each described once: its key, how it is
// read, its GameState field and how the options screens show it, with the
// speed tables and the texts of every list, check box and colour square.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "world/records/game_state.h"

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

inline constexpr std::string_view kMatchSpeedItems[] = {
    "Lento", "Normal", "Rápido", "Bem rápido", "Super rápido", "Ultra rápido", "Hiper rápido"};
inline constexpr std::string_view kOtherGamesSpeedItems[] = {
    "Lento", "Normal", "Rápido", "Bem rápido", "Super rápido", "Ultra rápido", "Ultrasonica"};
inline constexpr std::string_view kAutosaveItems[] = {"Não salvar", "A cada 3 jogos", "A cada jogo",
                                                      "Início do ano"};
inline constexpr std::string_view kNoYesItems[] = {"Não", "Sim"};
inline constexpr std::string_view kContractWarningItems[] = {"Sim", "Só término",
                                                             "Só faltando 3 semanas", "Não"};

// How a setting's text is read into its GameState field.
enum class SettingKind {
  kSpeed,  // a speed list index, kept as the milliseconds of the index
  kFlag,   // yes (1) or no (0)
  kIndex,  // a list index 0..highest; any other value gives 0
};

// One setting of the "opcoes" section: its key, how it is read and which
// GameState field holds it, and how the options screen shows it.
struct Setting {
  std::string_view key;
  SettingKind kind;
  int32 GameState::*number = nullptr;  // kSpeed, kIndex
  byte GameState::*flag = nullptr;     // kFlag
  std::span<const std::int32_t> speeds = {};
  std::int32_t highest = 0;  // kIndex
  bool onlyOne = false;      // kFlag: set by exactly 1 rather than by any value but 0
  // The value without a readable text: milliseconds for kSpeed, 0 or 1 for
  // kFlag (kIndex falls back to 0).
  std::int32_t whenMissing = 0;
  // The list's label or the check box's text; empty when the options screen
  // does not show it.
  std::string_view label = {};
  std::span<const std::string_view> items = {};  // a list's items; none for a check box
};

// The options screen shows the lists and then the check boxes in this order.
inline constexpr Setting kSettings[] = {
    {.key = "opvelocidade",
     .kind = SettingKind::kSpeed,
     .number = &GameState::opvelocidade,
     .speeds = kMatchSpeedMs,
     .whenMissing = 800,
     .label = "Velocidade do Jogo:",
     .items = kMatchSpeedItems},
    {.key = "opnhvelocidade",
     .kind = SettingKind::kSpeed,
     .number = &GameState::opnhvelocidade,
     .speeds = kOtherGamesSpeedMs,
     .whenMissing = 600,
     .label = "Velocidade do Jogo sem times humanos:",
     .items = kOtherGamesSpeedItems},
    {.key = "opsalvar",
     .kind = SettingKind::kIndex,
     .number = &GameState::opsalvar,
     .highest = 3,
     .label = "Salvar automaticamente:",
     .items = kAutosaveItems},
    {.key = "op_verpenalty",
     .kind = SettingKind::kFlag,
     .flag = &GameState::op_verpenalty,
     .onlyOne = true,
     .label = "Ver disputas de penaltys não humanas:",
     .items = kNoYesItems},
    {.key = "opvertrocatecnicos",
     .kind = SettingKind::kFlag,
     .flag = &GameState::opvertrocatecnicos,
     .label = "Mostrar mudança de técnicos:",
     .items = kNoYesItems},
    {.key = "opintervalo",
     .kind = SettingKind::kFlag,
     .flag = &GameState::opintervalo,
     .whenMissing = 1,
     .label = "Abrir janela de substituições no intervalo:",
     .items = kNoYesItems},
    {.key = "opemails",
     .kind = SettingKind::kIndex,
     .number = &GameState::opemails,
     .highest = 3,
     .label = "Receber avisos de término de contratos:",
     .items = kContractWarningItems},
    {.key = "opsom",
     .kind = SettingKind::kFlag,
     .flag = &GameState::opsom,
     .whenMissing = 1,
     .label = "Usar sons nos eventos do jogo"},
    {.key = "opnegrito",
     .kind = SettingKind::kFlag,
     .flag = &GameState::opnegrito,
     .onlyOne = true,
     .label = "Mostrar em negrito os eventos do time da casa"},
    {.key = "opcornalista",
     .kind = SettingKind::kFlag,
     .flag = &GameState::opcornalista,
     .onlyOne = true,
     .label = "Usar cores na lista de jogadores"},
    {.key = "opcontrato",
     .kind = SettingKind::kFlag,
     .flag = &GameState::opcontrato,
     .label = "Atualizar automaticamente contratos encerrados"},
    {.key = "opescalacao", .kind = SettingKind::kFlag, .flag = &GameState::opescalacao},
    {.key = "opver41", .kind = SettingKind::kIndex, .number = &GameState::opver41, .highest = 1},
    {.key = "opver42", .kind = SettingKind::kIndex, .number = &GameState::opver42, .highest = 1},
    {.key = "opver61", .kind = SettingKind::kIndex, .number = &GameState::opver61, .highest = 1},
    {.key = "opver62", .kind = SettingKind::kIndex, .number = &GameState::opver62, .highest = 1},
};

// The setting of `key`; nullptr when there is none.
const Setting* FindSetting(std::string_view key);

// The list index (or 0/1 of a check box) that shows the setting's field;
// -1 for a speed that is not in its list.
int SettingIndex(const Setting& setting, const GameState& gs);

// The colours screen: its title, the labels of cor0..cor4 and the button
// that restores kDefaultListColours.
inline constexpr std::string_view kListColoursTitle = "Cores de fundo da Lista";
inline constexpr std::array<std::string_view, 5> kListColourLabels = {
    "Goleiros:", "Laterais:", "Zagueiros:", "Meias:", "Atacantes:"};
inline constexpr std::string_view kDefaultColoursButton = "Cores Padrão";

}  // namespace tornelio
