#pragma once
// The fixed shape of the competitions: league formats, rounds and the
// continental cups' zones and groups.

namespace tornelio {

// GameState::formato: divisions of ten or of twenty clubs.
inline constexpr int kTenClubFormat = 4;
inline constexpr int kTwentyClubFormat = 2;

// The lowest national division.
inline constexpr int kFourthDivision = 4;

// Rounds and legs count from 1.
inline constexpr int kFirstRound = 1;
inline constexpr int kCupFinalRound = 5;  // the national cup's

// The continental cups and the national-team tournaments play three group
// rounds, then knockout rounds from the fourth.
inline constexpr int kGroupRounds = 3;
inline constexpr int kFirstKnockoutRound = 4;

// A continental cup is played in two zones (South America, Europe), each of
// eight groups of four clubs.
inline constexpr int kContinentalZones = 2;
inline constexpr int kContinentalGroups = 8;
inline constexpr int kContinentalGroupSize = 4;

}  // namespace tornelio
