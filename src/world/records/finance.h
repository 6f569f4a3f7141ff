#pragma once
// A club's season accounts and its stadium expansions.

#include "world/date.h"
#include "world/layout.h"

namespace tornelio {

// Season totals in whole money units, one record per club.
struct ClubAccount {
  int32 reserved0;
  int32 wagebill;  // weekly wage bill
  int32 salaries;
  int32 reserved3;
  int32 tickets;
  int32 stadium;
  int32 playersales;
  int32 playerbuys;
  int32 bankloan;  // also the loan held; not reset at season start
  int32 prizes;
  int32 interest;  // interest of the last weekly charge
  int32 sponsorship;
  int32 misc;
  int32 fines;
};

TORNELIO_RECORD_SIZE(ClubAccount, 56);
TORNELIO_OFFSET(ClubAccount, wagebill, 4);
TORNELIO_OFFSET(ClubAccount, salaries, 8);
TORNELIO_OFFSET(ClubAccount, tickets, 16);
TORNELIO_OFFSET(ClubAccount, stadium, 20);
TORNELIO_OFFSET(ClubAccount, playersales, 24);
TORNELIO_OFFSET(ClubAccount, playerbuys, 28);
TORNELIO_OFFSET(ClubAccount, bankloan, 32);
TORNELIO_OFFSET(ClubAccount, prizes, 36);
TORNELIO_OFFSET(ClubAccount, interest, 40);
TORNELIO_OFFSET(ClubAccount, sponsorship, 44);
TORNELIO_OFFSET(ClubAccount, misc, 48);
TORNELIO_OFFSET(ClubAccount, fines, 52);

struct StadiumWork {
  int32 clube;
  byte unused4[4];
  Date fim;          // completion date
  int32 lugares[4];  // seats to add to G, A, C, Cm
  byte emobras;      // running; cleared when the seats are added
  byte pad33[7];
};

TORNELIO_RECORD_SIZE(StadiumWork, 40);
TORNELIO_OFFSET(StadiumWork, fim, 8);
TORNELIO_OFFSET(StadiumWork, lugares, 16);
TORNELIO_OFFSET(StadiumWork, emobras, 32);

}  // namespace tornelio
