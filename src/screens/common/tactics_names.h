#pragma once
// The names of a club's tactics settings, in the order of their values:
// `estilo`, `ataque` (attack focus) and `marcacao`.
#include <array>
#include <string_view>

namespace tornelio::screens {

inline constexpr std::array<std::string_view, 3> kStyleNames = {"Jogo equilibrado", "Ataque total",
                                                                "Contra-ataque (retranca)"};
inline constexpr std::array<std::string_view, 2> kAttackFocusNames = {"Pelo meio",
                                                                      "Pelas laterais"};
inline constexpr std::array<std::string_view, 3> kMarkingNames = {"Leve", "Pesada", "Muito pesada"};

}  // namespace tornelio::screens
