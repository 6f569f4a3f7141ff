// Each configuration's seasons, played by the automatic coach for every
// human coach (a sacked one takes the next club that invites him), with the world's rules checked
// after every match day and every competition checked fully played when its season ends.
#include <gtest/gtest.h>

#include <set>

#include "flow/headless_play.h"
#include "flow/world_invariants.h"
#include "game_worlds.h"

namespace tornelio::testing {
namespace {

constexpr int kRoundTripEvery = 15;  // match days between two save round trips

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size() && i < 10; ++i)
    text += lines[i] + "\n";
  return text;
}

// What the run saw: the clubs that had a human turn, the competitions
// played, and the first broken day.
struct SoakRun {
  std::set<int> turnClubs;
  std::set<int> phases;
  int days = 0;
  int seasons = 0;
  bool broken = false;
};

// The automatic coach's answers, except that a human coach without a club
// (sacked) takes the first club that invites him, so his career goes on.
class TakesAClubWhenSacked : public CareerDecisions {
 public:
  explicit TakesAClubWhenSacked(const World& w) : w_(w) {}
  int ChooseInvitation(int coach, const std::array<int, kInvitationSlots>& clubs) override {
    return w_.coaches[coach].clube < 0 && clubs[0] >= 0 ? 0 : -1;
  }
  bool ConfirmResignation(int) override { return false; }

 private:
  const World& w_;
};

// One match day's checks; false when something broke.
bool CheckMatchDay(const World& w, int days) {
  const std::string day = FormatDate(Today(w)) + " fase " + std::to_string(w.gs.phase);
  const auto unplayed = CheckDayPlayed(w, w.gs.phase);
  const auto broken = CheckWorldInvariants(w);
  EXPECT_TRUE(unplayed.empty()) << day << "\n" << Joined(unplayed);
  EXPECT_TRUE(broken.empty()) << day << "\n" << Joined(broken);
  if (days % kRoundTripEvery == 0) EXPECT_EQ(CheckSaveRoundTrip(w), "") << day;
  return unplayed.empty() && broken.empty();
}

SoakRun Play(World& w, int seasons) {
  AutomaticCoach coach;
  TakesAClubWhenSacked career(w);
  CoachDecisions decisions = coach.Decisions();
  decisions.career = &career;
  GameSession session(w, decisions);
  session.Begin(FirstScreen{});
  SoakRun run;
  std::vector<std::string> leftUnplayed;  // as the last match day left the season
  while (run.seasons < seasons && !run.broken) {
    session.TakeNotices();
    const int turnClub = w.gs.humanClub;
    const int phase = w.gs.phase;
    switch (PlayStep(w, session, coach)) {
      case SessionStep::kMainScreen:
        run.turnClubs.insert(turnClub);
        break;
      case SessionStep::kMatchDay:
        run.phases.insert(phase);
        run.broken = !CheckMatchDay(w, ++run.days);
        leftUnplayed = CheckSeasonPlayed(w);
        break;
      case SessionStep::kRoundResults:
        // The season just rolled over: its last match day had to finish it.
        if (session.Step() == SessionStep::kSeasonSummary) {
          EXPECT_TRUE(leftUnplayed.empty()) << "temporada " << w.gs.temporada - 1 << "\n"
                                            << Joined(leftUnplayed);
          run.broken = !leftUnplayed.empty();
        }
        break;
      case SessionStep::kSeasonSummary:
        ++run.seasons;
        break;
      default:
        break;
    }
  }
  return run;
}

// The first human coach left his first club and another club gave him
// turns.
void ExpectHiredElsewhere(const World& w, int firstClub, const SoakRun& run) {
  const int coachId = w.gs.humanCoachIds[0];
  std::set<int> hiredAt;
  for (const CoachHire& hire : w.coachHires)
    if (hire.coach == coachId && hire.club != firstClub) hiredAt.insert(hire.club);
  ASSERT_FALSE(hiredAt.empty()) << "o técnico humano não foi contratado por outro clube";
  for (int club : hiredAt)
    EXPECT_TRUE(run.turnClubs.count(club)) << "o clube " << club << " não teve vez do técnico";
}

class SoakTest : public ::testing::TestWithParam<GameConfig> {};

TEST_P(SoakTest, SeasonsKeepTheWorldSound) {
  const GameConfig& config = GetParam();
  std::unique_ptr<World> world = NewGame(config, 11);
  ASSERT_NE(world, nullptr);
  World& w = *world;
  if (config.prepare) config.prepare(w);
  ASSERT_EQ(CheckWorldInvariants(w), std::vector<std::string>{});
  const int firstClub = w.gs.humanClubs[0];

  const SoakRun run = Play(w, config.seasons);
  ASSERT_FALSE(run.broken);
  EXPECT_EQ(run.seasons, config.seasons);
  EXPECT_EQ(w.gs.temporada, 1 + config.seasons);
  EXPECT_GT(run.days, 0);
  for (int code : config.reached)
    EXPECT_TRUE(run.phases.count(code)) << "competição " << code << " nunca jogada";
  if (config.sacksHumanCoach) ExpectHiredElsewhere(w, firstClub, run);
  EXPECT_EQ(CheckSaveRoundTrip(w), "");
}

INSTANTIATE_TEST_SUITE_P(Configurations, SoakTest, ::testing::ValuesIn(SoakConfigs()),
                         [](const ::testing::TestParamInfo<GameConfig>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace tornelio::testing
