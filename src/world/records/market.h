#pragma once
// The transfer market's tables: the history of moves, the loans and the list
// of players for sale.

#include "world/date.h"
#include "world/layout.h"

namespace tornelio {

struct Transfer {
  int32 player;
  byte pad4[4];
  Date date;
  int32 from;
  int32 to;
  int32 price;  // money units; 0 for a loan move
  byte pad28[4];
};

TORNELIO_RECORD_SIZE(Transfer, 32);
TORNELIO_OFFSET(Transfer, date, 8);
TORNELIO_OFFSET(Transfer, from, 16);
TORNELIO_OFFSET(Transfer, to, 20);
TORNELIO_OFFSET(Transfer, price, 24);

// A loan; finished loans keep their row with player -1.
struct Loan {
  int32 player;
  byte pad4[4];
  Date enddate;
  int32 owner;  // the club that gets the player back
  byte pad20[4];
};

TORNELIO_RECORD_SIZE(Loan, 24);
TORNELIO_OFFSET(Loan, enddate, 8);
TORNELIO_OFFSET(Loan, owner, 16);

// A player of a league or extra club listed for sale.
struct MarketEntry {
  int32 player;
  int32 club;
  int32 listed;  // always 1
};

TORNELIO_RECORD_SIZE(MarketEntry, 12);
TORNELIO_OFFSET(MarketEntry, club, 4);
TORNELIO_OFFSET(MarketEntry, listed, 8);

}  // namespace tornelio
