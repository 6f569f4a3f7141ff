#include "career/human_coaches.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "world/competition_shape.h"

namespace tornelio::career {
namespace {

// Title codes a new coach starts at zero (the others are never counted for
// club coaches).
constexpr int kClearedTitleCodes[] = {0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 13};

int FreeSlot(const World& w) {
  const auto& slots = w.gs.humanCoachIds;
  const auto* free = std::find(std::begin(slots), std::end(slots), -1);
  return free == std::end(slots) ? -1 : static_cast<int>(free - std::begin(slots));
}

// A record with an empty name that leads no team: the records of removed
// human coaches and the spare ones after the clubs' own.
int FreeCoachRecord(const World& w) {
  std::vector<bool> leads(w.coaches.size(), false);
  for (const Club& club : w.clubs)
    if (club.tecnico >= 0 && club.tecnico < static_cast<int>(leads.size()))
      leads[club.tecnico] = true;
  for (std::size_t i = 0; i < w.coaches.size(); ++i) {
    const Coach& c = w.coaches[i];
    if (c.nome.view().empty() && c.empregado == 0 && !leads[i]) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

std::vector<int> HumanCoaches(const World& w) {
  std::vector<int> coaches;
  for (int coach : w.gs.humanCoachIds)
    if (coach >= 0) coaches.push_back(coach);
  return coaches;
}

bool IsCoachName(std::string_view utf8Name) {
  return utf8Name.find_first_not_of(' ') != std::string_view::npos;
}

bool CanAddHumanCoach(const World& w) {
  return FreeSlot(w) >= 0;
}

bool HasFreeCoachRecord(const World& w) {
  return FreeCoachRecord(w) >= 0;
}

int AddHumanCoach(World& w, std::string_view utf8Name) {
  const int slot = FreeSlot(w);
  const int index = FreeCoachRecord(w);
  Coach& coach = w.coaches[index];
  coach = Coach{};
  coach.nome.assignUtf8(utf8Name);
  coach.divisao = w.gs.formato == kTwentyClubFormat ? 2 : 4;
  coach.clubeanterior = -1;
  coach.clube = -1;
  coach.convidavel = 1;
  coach.humano = 1;
  coach.pais = w.gs.countryCode;
  for (int code : kClearedTitleCodes)
    coach.titulos[code] = 0;
  w.gs.humanCoachIds[slot] = index;
  // The turns go round the first humanClubCount club slots: the new coach's
  // club, once he is hired, must fall among them.
  w.gs.humanClubCount =
      std::max<int32>(w.gs.humanClubCount, static_cast<int32>(HumanCoaches(w).size()));
  return index;
}

bool IsHumanCoach(const World& w, int coach) {
  const auto& slots = w.gs.humanCoachIds;
  return coach >= 0 && std::find(std::begin(slots), std::end(slots), coach) != std::end(slots);
}

bool CoachesATeam(const World& w, int coach) {
  return w.coaches[coach].clube >= 0 ||
         std::ranges::any_of(w.clubs, [coach](const Club& c) { return c.tecnico == coach; });
}

void RemoveHumanCoach(World& w, int coach) {
  for (int& slot : w.gs.humanCoachIds)
    if (slot == coach) slot = -1;
  Coach& c = w.coaches[coach];
  c.nome.assign("");
  c.clube = -1;
  c.empregado = 0;
}

}  // namespace tornelio::career
