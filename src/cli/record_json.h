#pragma once
// JSON of the world records, one object per record with its named fields:
// texts in UTF-8, arrays as JSON arrays, money as the stored integer (units
// times 10 000), dates as the stored day count since 30/12/1899. Reserved
// and padding bytes are left out.

#include <nlohmann/json.hpp>

#include "world/world.h"

namespace tornelio::cli {

using Json = nlohmann::ordered_json;

Json ToJson(const GameState& r);
Json ToJson(const Player& r);
Json ToJson(const Club& r);
Json ToJson(const NationalTeam& r);
Json ToJson(const Coach& r);
Json ToJson(const TicketPriceRow& r);
Json ToJson(const ClubAccount& r);
Json ToJson(const HeadToHead& r);
Json ToJson(const NtKnockoutTie& r);
Json ToJson(const ClubWorldCupGame& r);
Json ToJson(const State& r);
Json ToJson(const MatchReport& r);
Json ToJson(const CallUp& r);
Json ToJson(const Email& r);
Json ToJson(const Friendly& r);
Json ToJson(const CountryLeague& r);
Json ToJson(const Fixture& r);
Json ToJson(const ReportEvent& r);
Json ToJson(const Champion& r);
Json ToJson(const TitleRecord& r);
Json ToJson(const TopScorerRecord& r);
Json ToJson(const ClubPlacing& r);
Json ToJson(const Transfer& r);
Json ToJson(const CoachHire& r);
Json ToJson(const StadiumWork& r);
Json ToJson(const Loan& r);
Json ToJson(const StateRankingRow& r);
Json ToJson(const StarterGrade& r);
Json ToJson(const SubstituteGrade& r);
Json ToJson(const PlayerCareerRow& r);
Json ToJson(const SeasonCount& r);
Json ToJson(const Competition& r);
Json ToJson(const CoachCareerRow& r);
Json ToJson(const SavedLineup& r);
Json ToJson(const JobOffer& r);
Json ToJson(const CalendarDay& r);

// A whole table, one element per record.
template <class Table>
Json TableToJson(const Table& table) {
  Json out = Json::array();
  for (const auto& record : table)
    out.push_back(ToJson(record));
  return out;
}

}  // namespace tornelio::cli
