#pragma once
// A club's stadium: its four sectors G, A, C and Cm, the ticket prices the
// human coach sets, the capacity ceilings that grow with the seasons and
// the texts of the stadium and expansion screens.

#include <array>
#include <string>
#include <string_view>

#include "world/club_tables.h"
#include "world/world.h"

namespace tornelio {

enum StadiumSector { kSectorG = 0, kSectorA = 1, kSectorC = 2, kSectorCm = 3 };

using SectorSeats = std::array<int, kSectorCount>;

// "Ger.:", "Arq.:", "Cad.:", "Cam.:".
std::string_view SectorLabel(int sector);

// The largest capacity each sector may reach in the season `temporada`.
SectorSeats CapacityCeilings(int temporada);

// Seats a sector may still take this season (never below 0).
int SectorHeadroom(const World& w, int club, int sector);

// The reference prices of a division's row (0 = no division).
SectorSeats ReferenceTicketPrices(const World& w, int division);

// The club's prices become its division's reference row (a coach is hired,
// the club changes division).
void ApplyReferenceTicketPrices(World& w, int club);

// The prices the arrows keep a sector within: 1..100 for G, 0..100 for the
// others.
struct TicketPriceBounds {
  int lowest;
  int highest;
};
TicketPriceBounds TicketPriceBoundsOf(int sector);

// One arrow click: the sector's price moves by `delta`, kept within its
// bounds. Returns the new price.
int StepTicketPrice(World& w, int club, int sector, int delta);

// "<estadio> - <total> lugares", the total grouped.
std::string StadiumTitle(const World& w, int club);

// "Expansão em andamento, previsão de término:<date>" while a work runs,
// else "".
std::string RunningWorksLine(const World& w, int club);

// "Capacidade atual:G:<G> A:<A> C:<C> Cm:<Cm>".
std::string CurrentCapacityLine(const World& w, int club);

// "(máximo + <headroom grouped>)" beside a sector's entry field.
std::string SectorHeadroomText(const World& w, int club, int sector);

}  // namespace tornelio
