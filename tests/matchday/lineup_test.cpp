/*
 * Checks how lineups are chosen. SortCandidates and CandidatesInOrder order a club's players by
 * CandidateValue, then by energy. PickForPosition takes the first fitting candidate for a slot's
 * class, column, role and code, falling back on other classes, and removes it. BuildComputerLineup
 * fills eleven slots and the bench, stores the lineup in matchLineups and records its index in the
 * club's escalacao. PrepareDayLineups does this for each computer club playing, keeps players in
 * bounds and serves suspensions. Its result must equal a one-after-another run for any thread
 * count.
 */
#include "matchday/lineup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/match_engine.h"
#include "engine/position_codes.h"
#include "matchday/match_threads.h"
#include "matchday_world.h"
#include "world/event_codes.h"
#include "world/player_resets.h"

namespace tornelio {
namespace {

using testing::MatchdayWorld;

// One test player: position class, side and role, stored as funcaojog.
struct Candidate {
  int position;
  int side;
  int role;
};

TEST(PickForPosition, SideThenRoleThenExtraClasses) {
  struct Case {
    const char* what;
    std::vector<Candidate> candidates;  // in sorted order
    int positionClass;
    int column;
    int role;
    int code;
    int expected;  // index into candidates, -1 = none
  };
  // Fallbacks shown: another side, then another role. A keeper's slot takes a full-back, then a
  // centre-back, but never a midfielder. Code 10 wants a role-1 midfielder and never a forward. A
  // centre-back slot takes a role-0 midfielder, else a full-back. Forward codes fall back on
  // midfielders, and defensive-midfield codes have no extra class.
  const Case cases[] = {
      {"same side first", {{1, 0, 0}, {1, 1, 0}}, 1, 1, -1, 2, 1},
      {"any side when none fits", {{1, 0, 0}}, 1, 1, -1, 2, 0},
      {"same role first", {{3, 0, 1}, {3, 0, 0}}, 3, 1, 0, 11, 1},
      {"any role last", {{3, 0, 1}}, 3, 1, 0, 11, 0},
      {"keeper's slot takes a full-back", {{3, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 0, -1, -1, 1, 1},
      {"then a centre-back", {{3, 0, 0}, {2, 0, 0}}, 0, -1, -1, 1, 1},
      {"no midfielder in goal", {{3, 0, 0}, {4, 0, 0}}, 0, -1, -1, 1, -1},
      {"code 10 asks a role-1 midfielder", {{3, 0, 0}, {3, 0, 1}}, 1, 1, 1, 10, 1},
      {"code 10 never takes a forward", {{4, 0, 0}}, 1, 1, 1, 10, -1},
      {"code 10 takes any midfielder last", {{3, 0, 0}}, 1, 1, 1, 10, 0},
      {"centre-back slot: role-0 midfielder", {{3, 0, 1}, {3, 0, 0}}, 2, 1, -1, 3, 1},
      {"centre-back slot: no role-1 midfielder, a full-back",
       {{3, 0, 1}, {1, 0, 1}},
       2,
       1,
       -1,
       3,
       1},
      {"forward codes accept any role", {{4, 0, 0}, {4, 1, 2}}, 4, 1, 2, 18, 1},
      {"forward codes fall back on midfielders", {{3, 0, 0}}, 4, -1, -1, 20, 0},
      {"defensive midfield codes have no extra class", {{1, 0, 0}}, 3, 1, 0, 11, -1},
      {"bench: the class only", {{2, 0, 0}, {1, 1, 1}}, 1, -1, -1, -1, 1},
  };
  for (const Case& c : cases) {
    MatchdayWorld mw;
    const int club = mw.AddClub();
    std::vector<int> ids;
    for (const Candidate& k : c.candidates) {
      const int p = mw.AddPlayer(club, k.position, 60, 25, k.side);
      mw.w.players[p].funcaojog = k.role;
      ids.push_back(p);
    }
    LineupCandidates candidates = CandidatesInOrder(mw.w, ids);
    const int got = PickForPosition(candidates, c.positionClass, c.column, c.role, c.code);
    EXPECT_EQ(got, c.expected < 0 ? -1 : ids[c.expected]) << c.what;
    // A pick removes the player, so an identical second pick must return someone else or -1.
    if (got > 0) {
      // A candidate is taken once.
      const auto again = PickForPosition(candidates, c.positionClass, c.column, c.role, c.code);
      EXPECT_NE(again, got) << c.what;
    }
  }
}

TEST(SortCandidates, ValueThenEnergy) {
  MatchdayWorld mw;
  const int club = mw.AddClub();
  const int tiredStrong = mw.AddPlayer(club, 0, 62);  // h 31, energy 94: 31 + 29 = 60
  mw.w.players[tiredStrong].energia = 94;
  const int fresh = mw.AddPlayer(club, 0, 60);  // h 30, energy 100: 60
  const int weak = mw.AddPlayer(club, 0, 20);
  // Equal values, so energy decides: the fresh player ranks above the tired one, and the weak one
  // comes last.
  EXPECT_EQ(CandidateValue(mw.w.players[tiredStrong]), CandidateValue(mw.w.players[fresh]));
  const LineupCandidates c = SortCandidates(mw.w, {weak, tiredStrong, fresh});
  EXPECT_EQ(c.players, (std::vector<int>{fresh, tiredStrong, weak}));
}

int ClassOf(const World& w, int player) {
  return w.players[player].posicao;
}

// A full squad gives every slot a player of its code's class, on the pitch and marked as having
// played, with the keeper code last. The bench follows kBenchPattern, off the pitch. Nobody
// appears twice, the lineup is regular and rated, and the returned index is stored as the club's
// escalacao.
TEST(BuildComputerLineup, FullSquadFillsElevenAndTheBenchPattern) {
  MatchdayWorld mw;
  const int club = mw.AddClub();
  mw.AddSquad(club);
  const int lineupIndex = BuildComputerLineup(mw.w, club);
  EXPECT_EQ(mw.w.clubs[club].escalacao, lineupIndex);
  const MatchLineup& l = mw.w.matchLineups[lineupIndex];
  std::vector<int> used;
  for (int slot = 0; slot < kLineupSlots; ++slot) {
    ASSERT_GT(l.titular[slot], 0);
    EXPECT_TRUE(mw.w.players[l.titular[slot]].emcampo);
    EXPECT_TRUE(mw.w.players[l.titular[slot]].jogou);
    EXPECT_EQ(ClassOf(mw.w, l.titular[slot]), CodeInfo(l.posicao[slot]).positionClass)
        << "slot " << slot + 1 << " code " << l.posicao[slot];
    used.push_back(l.titular[slot]);
  }
  EXPECT_EQ(l.posicao[kLineupSlots - 1], kGoalkeeperCode);
  for (int place = 0; place < kBenchPlaces; ++place) {
    ASSERT_GT(l.reserva[place], 0);
    EXPECT_EQ(ClassOf(mw.w, l.reserva[place]), kBenchPattern[place]);
    EXPECT_FALSE(mw.w.players[l.reserva[place]].emcampo);
    used.push_back(l.reserva[place]);
  }
  std::sort(used.begin(), used.end());
  EXPECT_EQ(std::adjacent_find(used.begin(), used.end()), used.end()) << "a player used twice";
  EXPECT_EQ(l.irregular, 0);
  EXPECT_GT(l.totalataque, 0);
}

TEST(BuildComputerLineup, UnavailablePlayersAreLeftOut) {
  // In competition 2, an injury lasting past today, three yellows or a suspension keeps these
  // 99-strength keepers out. Three yellows in competition 1 do not, so the 98-strength keeper
  // takes goal.
  MatchdayWorld mw(2);
  const int club = mw.AddClub();
  mw.AddSquad(club);
  const int injured = mw.AddPlayer(club, 0, 99);
  mw.w.players[injured].voltacontusao = mw.Today() + 1;
  const int booked = mw.AddPlayer(club, 0, 99);
  mw.w.players[booked].amarelos[2] = 3;
  const int suspended = mw.AddPlayer(club, 0, 99);
  mw.w.players[suspended].suspensao[2] = 1;
  const int bookedElsewhere = mw.AddPlayer(club, 0, 98);
  mw.w.players[bookedElsewhere].amarelos[1] = 3;  // another competition
  const MatchLineup& l = mw.w.matchLineups[BuildComputerLineup(mw.w, club)];
  EXPECT_EQ(l.titular[kLineupSlots - 1], bookedElsewhere);
  for (int p : {injured, booked, suspended}) {
    EXPECT_EQ(std::count(std::begin(l.titular), std::end(l.titular), p), 0);
    EXPECT_EQ(std::count(std::begin(l.reserva), std::end(l.reserva), p), 0);
  }
}

// A chosen player below 20 energy is raised to a drawn value from 30 to 39, while 20 itself is
// left alone; twenty seeds vary the draw.
TEST(BuildComputerLineup, ExhaustedCandidateEntersWithThirtyToThirtyNine) {
  for (int i = 0; i < 20; ++i) {
    MatchdayWorld mw;
    mw.w.rng.reseed(i);
    const int club = mw.AddClub();
    mw.AddSquad(club);
    const int tired = mw.AddPlayer(club, 3);
    mw.w.players[tired].energia = 10;
    const int fit = mw.AddPlayer(club, 3);
    mw.w.players[fit].energia = 20;  // 20 is not below 20
    BuildComputerLineup(mw.w, club);
    EXPECT_GE(mw.w.players[tired].energia, 30);
    EXPECT_LE(mw.w.players[tired].energia, 39);
    EXPECT_EQ(mw.w.players[fit].energia, 20);
  }
}

TEST(BuildComputerLineup, KeeperlessClubPutsFullBackThenCentreBackThenAnyoneInGoal) {
  struct Case {
    std::vector<int> positions;
    std::vector<int> allowedInGoal;
  };
  // No keepers in any case: a squad with full-backs puts one in goal, else a centre-back goes in,
  // else a midfielder or forward.
  const Case cases[] = {
      {{1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4}, {1}},
      {{2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4}, {2}},
      {{3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4}, {3, 4}},
  };
  for (const Case& c : cases) {
    MatchdayWorld mw;
    const int club = mw.AddClub();
    for (int position : c.positions)
      mw.AddPlayer(club, position);
    const MatchLineup& l = mw.w.matchLineups[BuildComputerLineup(mw.w, club)];
    const int keeper = l.titular[kLineupSlots - 1];
    ASSERT_GT(keeper, 0);
    EXPECT_NE(std::find(c.allowedInGoal.begin(), c.allowedInGoal.end(), ClassOf(mw.w, keeper)),
              c.allowedInGoal.end());
    EXPECT_NE(l.irregular, 0) << "an outfield player in goal is irregular for every club";
  }
}

// League phase 1: only the computer club of a division gets a lineup, at index 0. The human club
// stays at -1 and the division-0 outsider gets none. The suspension of 2 is served down to 1 yet
// still kept him out, strength 140 is brought to 100 and age 12 to 16.
TEST(PrepareDayLineups, ComputerClubsOfTheLeagueGetLineupsAndSuspensionsAreServed) {
  MatchdayWorld mw(1);
  const int human = mw.AddClub(true);
  const int computer = mw.AddClub(false);
  const int outsider = mw.AddClub(false, 0);
  for (int c : {human, computer, outsider})
    mw.AddSquad(c);
  const int suspended = mw.AddPlayer(computer, 3, 99);
  mw.w.players[suspended].suspensao[1] = 2;
  mw.w.players[suspended].forca = 140;
  mw.w.players[suspended].idade = 12;
  PrepareDayLineups(mw.w, 1);
  EXPECT_EQ(mw.w.matchLineups.size(), 1u);
  EXPECT_EQ(mw.w.clubs[computer].escalacao, 0);
  EXPECT_EQ(mw.w.clubs[human].escalacao, -1);
  EXPECT_EQ(mw.w.players[suspended].suspensao[1], 1);
  EXPECT_EQ(mw.w.players[suspended].forca, 100);
  EXPECT_EQ(mw.w.players[suspended].idade, 16);
  const MatchLineup& l = mw.w.matchLineups[0];
  EXPECT_EQ(std::count(std::begin(l.titular), std::end(l.titular), suspended), 0);
}

// Clubs whose players are chosen side by side end up as if each club had
// drawn and chosen its lineup one after another, whatever the threads, a
// club listed twice (in two levels of a state championship) included.
TEST(PrepareDayLineups, ClubsEndAsIfPreparedOneAfterAnother) {
  // phase is the day's competition; stateLevels lists the club indices placed in each level of
  // state 0 and is empty for the league.
  struct Case {
    const char* what;
    int phase;
    std::vector<std::vector<int>> stateLevels;  // indices of the clubs added
  };
  const std::vector<Case> cases = {
      {"league", 1, {}},
      {"state levels without repeats", kEvState, {{0, 1, 2}, {3, 4}}},
      {"a club in two state levels", kEvState, {{0, 1, 2}, {3, 1, 4}}},
  };
  auto build = [](const Case& c) {
    // Each call builds an identical world, so the reference and every threaded run start alike.
    auto mw = std::make_unique<MatchdayWorld>(c.phase);
    for (int i = 0; i < 5; ++i) {
      const int club = mw->AddClub();
      // Strengths 50, 55 up to 70 make each club's squad differ.
      mw->AddSquad(club, 50 + 5 * i);
    }
    for (std::size_t p = 1; p < mw->w.players.size(); p += 3)
      mw->w.players[p].energia = 10;  // draws a new energy
    if (!c.stateLevels.empty()) {
      State state{};
      // -1 marks an empty place in a level.
      for (auto& level : state.grupos)
        std::fill(std::begin(level), std::end(level), -1);
      for (std::size_t level = 0; level < c.stateLevels.size(); ++level)
        std::copy(c.stateLevels[level].begin(), c.stateLevels[level].end(), state.grupos[level]);
      state.numgrupos = static_cast<int32>(c.stateLevels.size());
      mw->w.states[0] = state;
    }
    return mw;
  };
  for (const Case& c : cases) {
    auto oneAfterAnother = build(c);
    World& expected = oneAfterAnother->w;
    // Reference run: each computer club playing today gets its lineup and tactics in turn, then
    // bounds are kept and suspensions served.
    for (int club : ComputerClubsPlayingToday(expected, c.phase)) {
      BuildComputerLineup(expected, club);
      RandomTactics(expected, club);
    }
    KeepPlayersInBounds(expected);
    ServeSuspensions(expected, c.phase);
    // For 1, 2 and 8 threads, the generator state, lineup bytes, each player's energy and flags
    // and every club's lineup index must all match.
    for (int threads : {1, 2, 8}) {
      SetMatchThreads(threads);
      auto prepared = build(c);
      World& got = prepared->w;
      PrepareDayLineups(got, c.phase);
      const std::string what = std::string(c.what) + ", threads " + std::to_string(threads);
      EXPECT_TRUE(got.rng == expected.rng) << what;
      ASSERT_EQ(got.matchLineups.size(), expected.matchLineups.size()) << what;
      EXPECT_EQ(std::memcmp(got.matchLineups.data(), expected.matchLineups.data(),
                            got.matchLineups.size() * sizeof(MatchLineup)),
                0)
          << what;
      for (std::size_t p = 0; p < got.players.size(); ++p) {
        const Player& a = got.players[p];
        const Player& b = expected.players[p];
        EXPECT_EQ(std::tie(a.energia, a.emcampo, a.jogou, a.funcaojog),
                  std::tie(b.energia, b.emcampo, b.jogou, b.funcaojog))
            << what << ", player " << p;
      }
      for (std::size_t k = 0; k < got.clubs.size(); ++k)
        EXPECT_EQ(got.clubs[k].escalacao, expected.clubs[k].escalacao) << what;
    }
  }
  // Sets the thread count back to 0 so that 8 does not carry into later tests.
  SetMatchThreads(0);
}

}  // namespace
}  // namespace tornelio
