#pragma once
// The tables a saved game holds after GameState, in file order, with the
// names the command line uses for them. Saving, loading and dumping all walk
// this one list.
//
// Each table is written as an int32 count word followed by its records. For
// a growable table the word is its size; a fixed table writes a constant
// word instead (SavedCountWord), which readers skip.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "world/world.h"

namespace tornelio {

// The constant count word of each fixed saved table. Five ticket-price rows
// follow the word 4.
template <class Record>
struct FixedCountWord;
template <>
struct FixedCountWord<TicketPriceRow> : std::integral_constant<std::int32_t, 4> {};
template <>
struct FixedCountWord<NtKnockoutTie> : std::integral_constant<std::int32_t, kNtKnockoutTies> {};
template <>
struct FixedCountWord<ClubWorldCupGame> : std::integral_constant<std::int32_t, kClubWorldCupGames> {
};
template <>
struct FixedCountWord<State> : std::integral_constant<std::int32_t, kStateCount> {};

template <class Record>
std::int32_t SavedCountWord(const std::vector<Record>& table) {
  return static_cast<std::int32_t>(table.size());
}

template <class Record, std::size_t N>
constexpr std::int32_t SavedCountWord(const std::array<Record, N>&) {
  return FixedCountWord<Record>::value;
}

namespace detail {

// WorldRef is World or const World; the visitor gets the tables with the
// same constness.
template <class WorldRef, class Visitor>
void VisitSavedTables(WorldRef& w, Visitor& visit) {
  using namespace std::string_view_literals;
  visit("players"sv, w.players);
  visit("clubs"sv, w.clubs);
  visit("nationalteams"sv, w.nationalTeams);
  visit("coaches"sv, w.coaches);
  visit("ticketprices"sv, w.ticketPrices);
  visit("clubaccounts"sv, w.clubAccounts);
  visit("confrontos"sv, w.confrontos);
  visit("ntknockoutties"sv, w.ntKnockoutTies);
  visit("clubworldcup"sv, w.clubWorldCup);
  visit("states"sv, w.states);
  visit("relatorios"sv, w.relatorios);
  visit("callups"sv, w.callUps);
  visit("emails"sv, w.emails);
  visit("friendlies"sv, w.friendlies);
  visit("countryleagues"sv, w.countryLeagues);
  visit("fixtures"sv, w.fixtures);
  visit("eventosrelatorio"sv, w.eventosRelatorio);
  visit("champions"sv, w.champions);
  visit("titlehistory"sv, w.titleHistory);
  visit("topscorerhistory"sv, w.topScorerHistory);
  visit("clubhistory"sv, w.clubHistory);
  visit("transfers"sv, w.transfers);
  visit("coachhires"sv, w.coachHires);
  visit("stadiumworks"sv, w.stadiumWorks);
  visit("loans"sv, w.loans);
  visit("stateranking"sv, w.stateRanking);
  visit("notastitulares"sv, w.notasTitulares);
  visit("notassubstituidos"sv, w.notasSubstituidos);
  visit("playercareer"sv, w.playerCareer);
  visit("seasongoals"sv, w.seasonGoals);
  visit("seasongames"sv, w.seasonGames);
  visit("competitions"sv, w.competitions);
  visit("coachcareer"sv, w.coachCareer);
  visit("savedlineups"sv, w.savedLineups);
  visit("joboffers"sv, w.jobOffers);
}

}  // namespace detail

// Calls visit(name, table) for every saved table in file order; table is the
// World's std::vector or std::array itself.
template <class Visitor>
void ForEachSavedTable(World& w, Visitor&& visit) {
  detail::VisitSavedTables(w, visit);
}

template <class Visitor>
void ForEachSavedTable(const World& w, Visitor&& visit) {
  detail::VisitSavedTables(w, visit);
}

}  // namespace tornelio
