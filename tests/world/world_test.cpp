/*
 * Exercises the World helpers: finding a country's league, telling league and extra clubs from
 * national teams, reading today's date from the calendar, resetting a world for a new game, and
 * walking the tables the saved-game file holds. Most tests build a fresh World(1), set the few
 * fields the helper reads and check its result. The saved-table tests drive ForEachSavedTable with
 * a generic lambda, record each table's name, element size, kind, length and count word, and
 * compare that sequence with a literal list of the file's rows, so order and sizes are pinned in
 * one place.
 */
#include "world/world.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "world/saved_tables.h"

namespace tornelio {
namespace {

TEST(FindCountryLeague, ReturnsFirstMatchingEntryOrMinusOne) {
  struct Case {
    std::vector<int> countries;
    int wanted;
    int expected;
  };
  // The search runs from index 0 and stops at the first match, so a duplicated country resolves to
  // its earlier entry; an empty list gives -1.
  const Case cases[] = {
      {{}, 29, -1},             // no leagues at all
      {{29}, 29, 0},            // the only entry
      {{29, 11, 104}, 104, 2},  // the last entry
      {{29, 11, 104}, 11, 1},   // a middle entry
      {{29, 11, 104}, 3, -1},   // a country not played
      {{202}, 202, 0},          // the custom championship
      {{11, 29, 29}, 29, 1},    // searched from index 0: the first wins
  };
  for (const Case& c : cases) {
    World w(1);
    for (int code : c.countries) {
      CountryLeague league{};
      league.countryCode = code;
      w.countryLeagues.push_back(league);
    }
    EXPECT_EQ(FindCountryLeague(w, c.wanted), c.expected) << "looking for " << c.wanted;
  }
}

TEST(IsLeagueOrExtraClub, NationalTeamsStartAfterLeagueAndExtraClubs) {
  struct Case {
    int liga;
    int extra;
    int club;
    bool leagueOrExtra;
  };
  // Clubs below numclubesliga + numclubesextra are league or extra clubs and every index from that
  // sum on is a national team: with 20 and 5, 24 is the last extra club and 25 the first national
  // team.
  const Case cases[] = {
      {20, 0, 0, true},    {20, 0, 19, true},  // last league club
      {20, 0, 20, false},                      // first national team without extra clubs
      {20, 5, 20, true},                       // first extra club
      {20, 5, 24, true},                       // last extra club
      {20, 5, 25, false},                      // first national team after extra clubs
      {20, 5, 400, false},
  };
  for (const Case& c : cases) {
    World w(1);
    w.gs.numclubesliga = c.liga;
    w.gs.numclubesextra = c.extra;
    EXPECT_EQ(IsLeagueOrExtraClub(w, c.club), c.leagueOrExtra)
        << c.liga << "+" << c.extra << " club " << c.club;
    // IsNationalTeam must give the opposite answer in every case.
    EXPECT_NE(IsNationalTeam(w, c.club), c.leagueOrExtra);
  }
}

TEST(Today, IsTheDateOfTheCurrentCalendarDay) {
  World w(1);
  // Entry d holds 1 January 2011 plus d days while currentDay counts from 1, so day 45 reads entry
  // 44, which is 14 February after January's 31 days, and day 366 reads 1 January 2012.
  for (int d = 0; d < kCalendarDays; ++d)
    w.calendar[d].date = MakeDate(2011, 1, 1) + d;
  w.gs.currentDay = 1;
  EXPECT_EQ(Today(w), MakeDate(2011, 1, 1));
  w.gs.currentDay = 45;
  EXPECT_EQ(Today(w), MakeDate(2011, 2, 14));
  w.gs.currentDay = 366;
  EXPECT_EQ(Today(w), MakeDate(2012, 1, 1));
}

TEST(Today, RefusesADayOutsideTheCalendar) {
  World w(1);
  // Day 0 and negative days are refused as well as 367, with std::out_of_range instead of a read
  // outside the calendar.
  for (int day : {0, -1, 367}) {
    w.gs.currentDay = day;
    EXPECT_THROW(Today(w), std::out_of_range) << day;
  }
}

class ClearWorldTest : public ::testing::Test {
 protected:
  // Every table ClearWorld should empty or leave alone gets content, and the placeholder at index
  // 0 gets club 7 so that its reset to -1 shows.
  ClearWorldTest() : w(1) {
    w.players.resize(3);
    w.players[0].clube = 7;
    w.players[1].clube = 4;
    w.confrontos.resize(2);
    w.relatorios.resize(2);
    w.matchLineups.resize(2);
    w.invitationSlots = {3, 4, 5, 6};
    w.fixtures.resize(2);
    w.eventosRelatorio.resize(2);
    w.countryLeagues.resize(1);
  }
  World w;
};

TEST_F(ClearWorldTest, EmptiesTheNewGameTablesAndSlots) {
  ClearWorld(w);
  EXPECT_TRUE(w.confrontos.empty());
  EXPECT_TRUE(w.relatorios.empty());
  EXPECT_TRUE(w.matchLineups.empty());
  EXPECT_EQ(w.invitationSlots, (std::array<int32, kInvitationSlots>{-1, -1, -1, -1}));
  EXPECT_EQ(w.players[0].clube, -1);
}

TEST_F(ClearWorldTest, LeavesTheOtherTablesAlone) {
  ClearWorld(w);
  // Players after the placeholder keep their clubs and the table keeps its size; fixtures, report
  // events and country leagues are not cleared either.
  EXPECT_EQ(w.players.size(), 3u);
  EXPECT_EQ(w.players[1].clube, 4);
  EXPECT_EQ(w.fixtures.size(), 2u);
  EXPECT_EQ(w.eventosRelatorio.size(), 2u);
  EXPECT_EQ(w.countryLeagues.size(), 1u);
}

TEST_F(ClearWorldTest, CreatesThePlaceholderPlayerWhenThereIsNone) {
  // With no players at all, ClearWorld adds the placeholder itself, so index 0 exists afterwards.
  w.players.clear();
  ClearWorld(w);
  ASSERT_EQ(w.players.size(), 1u);
  EXPECT_EQ(w.players[0].clube, -1);
}

// What the visitor saw of one table.
struct VisitedTable {
  std::string name;
  std::size_t elementSize;
  bool fixed;
  std::size_t records;
  // The count word SavedCountWord gives for the table, which for a fixed table need not equal its
  // length.
  std::int32_t countWord;

  bool operator==(const VisitedTable&) const = default;
};

// Tells a std::array, whose length is fixed, from the growable tables; the partial specialisation
// matches any element type and length.
template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

std::vector<VisitedTable> Visit(const World& w) {
  std::vector<VisitedTable> seen;
  // The lambda is generic because each table has its own element type; value_type and size are
  // read from the table itself.
  ForEachSavedTable(w, [&](std::string_view name, const auto& table) {
    using Table = std::remove_cvref_t<decltype(table)>;
    seen.push_back({std::string(name), sizeof(typename Table::value_type), IsStdArray<Table>::value,
                    table.size(), SavedCountWord(table)});
  });
  return seen;
}

// The saved-game file after its marker and GameState: rows 3 to 37.
const std::vector<VisitedTable> kSaveFileTables = {
    {"players", 280, false, 0, 0},
    {"clubs", 736, false, 0, 0},
    {"nationalteams", 48, false, 0, 0},
    {"coaches", 128, false, 0, 0},
    {"ticketprices", 16, true, 5, 4},
    {"clubaccounts", 56, false, 0, 0},
    {"confrontos", 24, false, 0, 0},
    {"ntknockoutties", 48, true, 16, 16},
    {"clubworldcup", 48, true, 6, 6},
    {"states", 152, true, 27, 27},
    {"relatorios", 600, false, 0, 0},
    {"callups", 8, false, 0, 0},
    {"emails", 48, false, 0, 0},
    {"friendlies", 24, false, 0, 0},
    {"countryleagues", 660, false, 0, 0},
    {"fixtures", 72, false, 0, 0},
    {"eventosrelatorio", 24, false, 0, 0},
    {"champions", 20, false, 0, 0},
    {"titlehistory", 28, false, 0, 0},
    {"topscorerhistory", 28, false, 0, 0},
    {"clubhistory", 20, false, 0, 0},
    {"transfers", 32, false, 0, 0},
    {"coachhires", 12, false, 0, 0},
    {"stadiumworks", 40, false, 0, 0},
    {"loans", 24, false, 0, 0},
    {"stateranking", 28, false, 0, 0},
    {"notastitulares", 32, false, 0, 0},
    {"notassubstituidos", 32, false, 0, 0},
    {"playercareer", 32, false, 0, 0},
    {"seasongoals", 16, false, 0, 0},
    {"seasongames", 16, false, 0, 0},
    {"competitions", 12, false, 0, 0},
    {"coachcareer", 32, false, 0, 0},
    {"savedlineups", 120, false, 0, 0},
    {"joboffers", 8, false, 0, 0},
};

TEST(SavedTables, FollowTheSaveFileInOrderSizeAndCountWords) {
  const World w(1);
  const std::vector<VisitedTable> seen = Visit(w);
  // The 35 expected rows start at file row 3, hence the 3 added to the index in the message; in a
  // fresh World the growable tables are empty with count word 0, while the four fixed tables hold
  // their records and ticketprices writes 4 as its count word for its 5 records.
  ASSERT_EQ(seen.size(), kSaveFileTables.size());
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i], kSaveFileTables[i]) << "file row " << i + 3 << ": " << seen[i].name;
  }
}

TEST(SavedTables, GrowableTablesWriteTheirSizeAsCountWord) {
  World w(1);
  w.players.resize(3);
  w.jobOffers.resize(2);
  const std::vector<VisitedTable> seen = Visit(w);
  // Growable tables write their current size: 3 for players, the first table, and 2 for job
  // offers, the last.
  EXPECT_EQ(seen.front().countWord, 3);
  EXPECT_EQ(seen.back().countWord, 2);
}

TEST(SavedTables, VisitorWorksOnTheWorldsOwnTables) {
  World w(1);
  std::size_t grown = 0;
  // On a non-const World the visitor hands out mutable references; growing each vector by one
  // shows it reaches the world's own tables, and 35 rows minus the 4 fixed tables leave the 31
  // counted.
  ForEachSavedTable(w, [&](std::string_view, auto& table) {
    if constexpr (!IsStdArray<std::remove_cvref_t<decltype(table)>>::value) {
      table.emplace_back();
      ++grown;
    }
  });
  EXPECT_EQ(grown, 31u);
  EXPECT_EQ(w.players.size(), 1u);
  EXPECT_EQ(w.jobOffers.size(), 1u);
  // marketList and matchLineups belong to World but not to the file, so the visitor never reaches
  // them and they stay empty.
  EXPECT_TRUE(w.marketList.empty());  // tables outside the file are not visited
  EXPECT_TRUE(w.matchLineups.empty());
}

}  // namespace
}  // namespace tornelio
