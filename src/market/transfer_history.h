#pragma once
// The rows of the "Últimas transferências" screen.

#include <string>
#include <vector>

#include "world/world.h"

namespace tornelio {

inline constexpr int kHistoryRows = 200;

struct TransferHistoryRow {
  std::string date;  // dd/mm/yyyy
  std::string player;
  std::string from;
  std::string to;
  std::string value;  // "$" and the grouped price
};

// Sub-titles of the three modes.
inline constexpr const char* kHistoryTitle = "Últimas transferências";
inline constexpr const char* kHistoryAllPlayers = "Jogadores - todos";
inline constexpr const char* kHistoryCoaches = "Técnicos";
std::string ClubHistorySubtitle(const World& w, int club);

// The newest 200 moves, newest first (club -1), or every move into or out of
// the club, newest first.
std::vector<TransferHistoryRow> TransferHistory(const World& w, int club = -1);

// The newest 200 coach hirings, newest first: coach in `player`, the club in
// `to`, the year (2010 + season) in `date`.
std::vector<TransferHistoryRow> CoachHireHistory(const World& w);

}  // namespace tornelio
