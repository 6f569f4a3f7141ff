#pragma once
// The counted statistics of a match report, named as the screens list them
// (after the possession, which each screen names itself).

#include <array>

#include "world/world.h"

namespace tornelio::screens {

struct ReportStatField {
  const char* name;
  int32 ReportStats::*field;
};

inline constexpr std::array<ReportStatField, 4> kCountedReportStats = {{
    {"Finalizações", &ReportStats::chutes},
    {"Roubadas bola", &ReportStats::desarmes},
    {"Passes errados", &ReportStats::passeserrados},
    {"Faltas cometidas", &ReportStats::faltas},
}};

}  // namespace tornelio::screens
