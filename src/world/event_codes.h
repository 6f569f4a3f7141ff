#pragma once
// The event codes of the calendar days. Codes 0..10 are also the competition
// codes of fixtures and history entries.

namespace tornelio {

inline constexpr int kEvBlocked = -2;  // a switched-off slot that keeps the pattern's shape
inline constexpr int kEvNone = -1;
inline constexpr int kEvFriendly = 0;
inline constexpr int kEvLeague = 1;
inline constexpr int kEvCup = 2;
inline constexpr int kEvState = 3;
inline constexpr int kEvCont1 = 4;
inline constexpr int kEvClubWorld = 5;
inline constexpr int kEvCont2 = 6;
inline constexpr int kEvWorldCup = 7;
inline constexpr int kEvCopaAmerica = 8;
inline constexpr int kEvEuro = 9;
inline constexpr int kEvSuperCup = 10;
inline constexpr int kEvRestore = 1001;  // every player's energy back to 100

// The national-team tournaments: World Cup, Copa América, Eurocopa.
inline constexpr bool IsNtTournamentCode(int code) {
  return code == kEvWorldCup || code == kEvCopaAmerica || code == kEvEuro;
}

}  // namespace tornelio
