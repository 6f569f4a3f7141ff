#pragma once
// Expanding a stadium: the budget of the requested seats, the start of the
// works (paid at once) and their completion at the club's turn on or after
// the completion date.

#include <cstdint>
#include <string>
#include <string_view>

#include "club/stadium.h"
#include "world/world.h"

namespace tornelio {

inline constexpr std::int64_t kStadiumProjectCost = 100'000;

inline constexpr std::string_view kNoTechnologyMessage =
    "Nossos engenheiros informaram que ainda não existe tecnologia suficiente para expandir o "
    "estádio com o número solicitado.";
inline constexpr std::string_view kNoMoneyForWorksMessage = "Dinheiro insuficiente para esta obra.";

// An entry field's seats: a whole number above 0, anything else 0.
int ParseSeatRequest(std::string_view field);

// What n new seats cost in a sector whose capacity becomes capacity + n,
// with the division's factor (×4, ×3, ×1.5, else ×1).
std::int64_t SeatCost(int sector, int seats, int capacity, int division);

struct StadiumQuote {
  enum class Status {
    kEmpty,    // nothing requested: no message, no start button
    kRefused,  // above a ceiling: the engineers' message
    kOffered,  // cost and date shown, "Iniciar construção" offered
  };
  Status status = Status::kEmpty;
  SectorSeats seats{};
  std::int64_t cost = 0;  // includes the initial project
  Date completion = 0;
  std::string message;  // the message line
};

// "Pedir orçamento" for the requested seats of G, A, C, Cm.
StadiumQuote StadiumBudget(const World& w, int club, const SectorSeats& requested);

enum class WorksStart { kStarted, kNoMoney, kNotOffered, kAlreadyRunning };

// Whether the works of the quote may start now: kStarted when they may.
WorksStart CheckStadiumWorks(const World& w, int club, const StadiumQuote& quote);

// "Iniciar construção" with the last offered quote: appends the works row,
// pays the cost and books it as the season's stadium expense.
WorksStart StartStadiumWorks(World& w, int club, const StadiumQuote& quote);

// The club's running works, or nullptr.
const StadiumWork* RunningStadiumWorks(const World& w, int club);

// At the club's turn load: the first of its running works due by today adds
// its seats. At most one per call; true when one was completed.
bool CompleteStadiumWorks(World& w, int club);

}  // namespace tornelio
