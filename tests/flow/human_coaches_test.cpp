// Adding and removing human coaches through the session's commands: the six
// slots, the free coach records, and the coach who must first leave his club.

#include "career/human_coaches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "files/saved_game_format.h"
#include "flow/automatic_coach.h"
#include "flow/commands.h"
#include "flow/game_session.h"
#include "market_world.h"

namespace tornelio::coaches_test {
namespace {

// Two clubs with their coaches (the first human), then two spare records:
// one free, one holding the coach the human club's file named.
struct CoachesWorld {
  // Club and coach indexes are the same here: each club's coach record is the one at its own
  // index.
  World w;
  int human = 0;

  explicit CoachesWorld(int formato = 2) : w(market_test::MakeMarketWorld(formato)) {
    human = market_test::AddClub(w, {.human = true});
    const int other = market_test::AddClub(w, {});
    // Four records: the two clubs' coaches, a free one at index 2, and one at index 3 holding a
    // name.
    w.coaches.assign(4, Coach{});
    for (int club : {human, other}) {
      w.coaches[club].nome.assignUtf8("Técnico " + std::to_string(club));
      w.coaches[club].clube = club;
      w.coaches[club].empregado = 1;
      w.clubs[club].tecnico = club;
    }
    w.coaches[3].nome.assignUtf8("Técnico do arquivo");
    // -1 marks an empty slot; only slot 0 holds a coach, the human club's.
    std::fill(std::begin(w.gs.humanCoachIds), std::end(w.gs.humanCoachIds), -1);
    w.gs.humanCoachIds[0] = human;
    // A new coach takes this country code as his own, which the test checks against pais.
    w.gs.countryCode = 29;
  }
};

// A fresh session for each command, so the only thing carried from one command to the next is the
// world.
CommandResult Execute(World& w, const Command& command) {
  AutomaticCoach coach;
  GameSession session(w, coach.Decisions());
  return session.Execute(command);
}

TEST(HumanCoaches, ANewCoachTakesTheFirstFreeSlotAndRecord) {
  for (const int formato : {1, 2}) {
    CoachesWorld c(formato);
    const CommandResult r = Execute(c.w, cmd::AddCoach{"José Antônio de Albuquerque Filho"});
    ASSERT_TRUE(r.ok) << r.message;
    // Record 2 is the first free one; record 3 is taken because it holds a name.
    EXPECT_EQ(r.index, 2);
    EXPECT_EQ(c.w.gs.humanCoachIds[1], 2);
    const Coach& coach = c.w.coaches[2];
    EXPECT_EQ(coach.nome.utf8(), "José Antônio de Albuquerq");  // 25 characters
    // The new coach's division depends on the world's format: 2 for format 2, 4 otherwise.
    EXPECT_EQ(coach.divisao, formato == 2 ? 2 : 4);
    EXPECT_EQ(coach.clube, -1);
    EXPECT_EQ(coach.clubeanterior, -1);
    EXPECT_EQ(coach.pais, 29);
    EXPECT_EQ(coach.humano, 1);
    EXPECT_EQ(coach.convidavel, 1);
    EXPECT_EQ(career::HumanCoaches(c.w), (std::vector<int>{c.human, 2}));
    EXPECT_EQ(c.w.gs.humanClubCount, 2) << "his club will take turns";
  }
}

struct RefusedCase {
  const char* name;
  Command command;
  std::string_view message;
  std::function<void(CoachesWorld&)> prepare = {};
};

TEST(HumanCoaches, ARefusalChangesNothingAndSaysWhy) {
  // "no free record" names record 2, so no record is free. The national-team case makes record 2 a
  // human coach in slot 1 and club 1's coach. RemoveCoach{1} names a record that is in no slot.
  const RefusedCase cases[] = {
      {"an empty name", cmd::AddCoach{""}, kActionUnavailable},
      {"a name of spaces", cmd::AddCoach{"   "}, kActionUnavailable},
      {"six coaches already", cmd::AddCoach{"Sétimo"}, kActionUnavailable,
       [](CoachesWorld& c) { std::fill_n(c.w.gs.humanCoachIds, 6, c.human); }},
      {"no free record", cmd::AddCoach{"Novo"}, career::kNoFreeCoachRecordMessage,
       [](CoachesWorld& c) { c.w.coaches[2].nome.assign("Outro"); }},
      {"a coach with a club", cmd::RemoveCoach{0}, career::kRemoveEmployedCoachMessage},
      {"a coach leading a national team", cmd::RemoveCoach{2}, career::kRemoveEmployedCoachMessage,
       [](CoachesWorld& c) {
         c.w.gs.humanCoachIds[1] = 2;
         c.w.clubs[1].tecnico = 2;
       }},
      {"a computer coach", cmd::RemoveCoach{1}, kActionUnavailable},
      {"no coach at all", cmd::RemoveCoach{-1}, kActionUnavailable},
  };
  for (const RefusedCase& rc : cases) {
    SCOPED_TRACE(rc.name);
    CoachesWorld c;
    if (rc.prepare) rc.prepare(c);
    // The whole saved game is compared before and after, so any change a refusal makes fails the
    // case.
    const auto before = SerializeSavedGame(c.w);
    const CommandResult r = Execute(c.w, rc.command);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, rc.message);
    EXPECT_TRUE(SerializeSavedGame(c.w) == before);
  }
}

TEST(HumanCoaches, ARemovedCoachFreesHisSlotAndRecordForTheNext) {
  CoachesWorld c;
  ASSERT_TRUE(Execute(c.w, cmd::AddCoach{"Primeiro"}).ok);
  ASSERT_TRUE(Execute(c.w, cmd::RemoveCoach{2}).ok);
  // Removing frees both the slot and the record: the slot goes back to -1 and the name is emptied,
  // so the next add takes record 2 again.
  EXPECT_EQ(c.w.gs.humanCoachIds[1], -1);
  EXPECT_TRUE(c.w.coaches[2].nome.view().empty());
  EXPECT_EQ(career::HumanCoaches(c.w), std::vector<int>{c.human});

  const CommandResult again = Execute(c.w, cmd::AddCoach{"Segundo"});
  ASSERT_TRUE(again.ok);
  EXPECT_EQ(again.index, 2);
  EXPECT_EQ(c.w.coaches[2].nome.utf8(), "Segundo");
}

}  // namespace
}  // namespace tornelio::coaches_test
