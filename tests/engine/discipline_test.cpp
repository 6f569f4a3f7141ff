/*
 * Tests the engine's discipline rules on worlds built by EngineWorld. These cover the computer's
 * substitutions and bench choices, the injury replacement question and who answers it, injury
 * length and strength loss, cards after fouls, event recording and suspensions. Most tests build a
 * match and call StartMatchDay before any per-match call, then act on one side's MatchLineup. In
 * these tests, titular and reserva hold player indices, with 0 or -1 marking a place without a
 * player. Random rules are checked by retrying until an outcome occurs, by bounding ranges over
 * many draws, or by comparing shares with the expected distribution.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine_fixture.h"
#include "world/player_tables.h"

namespace tornelio {
namespace {

using testing::EngineWorld;
using testing::kFiveFourOne;
using testing::kFourFourTwo;

// titular index of the goalkeeper, the eleventh starter place.
constexpr int kKeeperSlot = 10;

// The home side plays the given formation codes and the away side always plays 4-4-2. m and home
// point at the match and its home lineup so tests can change them directly, and the constructor
// already starts the day.
struct SubstitutionWorld : EngineWorld {
  Match* m = nullptr;
  MatchLineup* home = nullptr;

  explicit SubstitutionWorld(const std::array<int, kLineupSlots>& codes = kFourFourTwo) {
    const int a = AddClub();
    const int b = AddClub();
    m = &AddMatch(AddLineup(a, codes), AddLineup(b, kFourFourTwo));
    home = &Lineup(m->escalacao1);
    StartMatchDay(day);
  }
};

// With the keeper sent off, the starter holding the highest code leaves and the bench keeper takes
// the keeper slot. Slot 1 is left empty with kGoalkeeperCode, the bench place becomes -1, and the
// substitutions left drop from 3 to 2.
TEST(ComputerSubstitution, KeeperModeBringsTheBenchKeeperIntoSlot11) {
  SubstitutionWorld s;
  const int keeper = s.home->titular[kKeeperSlot];
  const int benchKeeper = s.home->reserva[0];
  const int striker = s.home->titular[1];  // code 24, the highest held
  SendOff(s.w, *s.home, keeper);
  s.m->tick = 8;
  const Substitution sub = ComputerSubstitution(s.day, 1, kHomeSide);
  EXPECT_EQ(sub.leaving, striker);
  EXPECT_EQ(sub.coming, benchKeeper);
  EXPECT_EQ(s.home->titular[kKeeperSlot], benchKeeper);
  EXPECT_EQ(s.home->titular[1], 0);
  EXPECT_EQ(s.home->posicao[1], kGoalkeeperCode);
  EXPECT_EQ(s.home->reserva[0], -1);
  EXPECT_FALSE(s.P(striker).emcampo);
  EXPECT_TRUE(s.P(benchKeeper).emcampo);
  EXPECT_EQ(s.m->substituicoes[0], 2);
}

// Setting reserva[0] to 0 removes the bench keeper, so the class Z player goes in goal, following
// the G-then-Z order shown in ChooseReplacement below.
TEST(ComputerSubstitution, WithoutABenchKeeperACentreBackGoesInGoal) {
  SubstitutionWorld s;
  s.home->reserva[0] = 0;
  const int benchBack = s.home->reserva[2];  // class Z
  SendOff(s.w, *s.home, s.home->titular[kKeeperSlot]);
  const Substitution sub = ComputerSubstitution(s.day, 1, kHomeSide);
  EXPECT_EQ(sub.coming, benchBack);
  EXPECT_EQ(s.home->titular[kKeeperSlot], benchBack);
}

// Only one centre-back code is left, which triggers back mode: the slot 0 striker leaves for the
// bench Z player, who gets code 8 rather than 6.
TEST(ComputerSubstitution, BackModeWhenFewerThanTwoCentreBackCodes) {
  // "5-4-1" with its centre-back codes 6, 4, 8 turned into 6 only.
  std::array<int, kLineupSlots> codes = kFiveFourOne;
  codes[8] = 10;
  codes[9] = 17;
  SubstitutionWorld s(codes);
  const int striker = s.home->titular[0];  // code 20
  const int benchBack = s.home->reserva[2];
  const Substitution sub = ComputerSubstitution(s.day, 1, kHomeSide);
  EXPECT_EQ(sub.leaving, striker);
  EXPECT_EQ(sub.coming, benchBack);
  EXPECT_EQ(s.home->titular[0], benchBack);
  EXPECT_EQ(s.home->posicao[0], 8);  // code 6 is already held
}

// Without a send-off there is no reason to change anyone; with the keeper sent off but no
// substitutions left, there is no change to make. Both calls return leaving -1.
TEST(ComputerSubstitution, NothingWithoutSubstitutionsOrReasons) {
  SubstitutionWorld s;
  EXPECT_EQ(ComputerSubstitution(s.day, 1, kHomeSide).leaving, -1);  // nothing wrong
  SendOff(s.w, *s.home, s.home->titular[kKeeperSlot]);
  s.m->substituicoes[0] = 0;
  EXPECT_EQ(ComputerSubstitution(s.day, 1, kHomeSide).leaving, -1);
}

// A starter at energy 79 in slot 3 is treated as tired. With one substitution left he is never
// replaced, and with three left not before tick 93. When a change is allowed, it happens in about
// 39% of 200 seeds, always bringing in a midfielder who takes code 11.
TEST(ComputerSubstitution, TiredPlayersNeverTakeTheLastSubstitution) {
  struct Case {
    int substitutionsLeft;
    int tick;
    bool changes;
  };
  const Case cases[] = {{1, 100, false}, {2, 100, true}, {3, 92, false}, {3, 93, true}};
  for (const Case& c : cases) {
    int changes = 0;
    for (int i = 0; i < 200; ++i) {
      SubstitutionWorld s;
      s.w.rng.reseed(i);
      s.P(s.home->titular[2]).energia = 79;  // slot 3, code 11
      s.m->substituicoes[0] = c.substitutionsLeft;
      s.m->tick = c.tick;
      const Substitution sub = ComputerSubstitution(s.day, 1, kHomeSide);
      if (sub.leaving < 0) continue;
      ++changes;
      EXPECT_EQ(sub.coming, s.home->titular[2]);
      EXPECT_EQ(s.P(sub.coming).posicao, kMeioCampo);
      EXPECT_EQ(s.home->posicao[2], 11);
    }
    if (c.changes) {
      EXPECT_NEAR(changes / 200.0, 0.39, 0.1) << c.substitutionsLeft << " at " << c.tick;
    } else {
      EXPECT_EQ(changes, 0) << c.substitutionsLeft << " at " << c.tick;
    }
  }
}

// The search for code 14 prefers a midfielder with the same role, then any midfielder, then class
// L, and each pick sets its place to -1 so the next call moves on. A goalkeeper is sought as G,
// then Z. With every other place used, clearing both A players leaves nothing, so the result is
// -1.
TEST(ChooseReplacement, ClassOrderThenRole) {
  EngineWorld e;
  const int club = e.AddClub();
  MatchLineup& l = e.Lineup(e.AddLineup(club, kFourFourTwo));
  // Bench: G, L, Z, M, M, A, A. The second midfielder has role 1 (code 14's).
  const std::array<int32, kBenchPlaces> bench = std::to_array(l.reserva);
  e.P(bench[4]).funcaojog = 1;
  EXPECT_EQ(ChooseReplacement(e.w, l, 14, 4), bench[4]);  // same role first
  EXPECT_EQ(l.reserva[4], -1);
  EXPECT_EQ(ChooseReplacement(e.w, l, 14, 4), bench[3]);  // then any role
  EXPECT_EQ(ChooseReplacement(e.w, l, 14, 4), bench[1]);  // M, then L
  l.reserva[0] = 0;
  EXPECT_EQ(ChooseReplacement(e.w, l, kGoalkeeperCode, 4), bench[2]);  // G, then Z
  l.reserva[5] = l.reserva[6] = 0;
  EXPECT_EQ(ChooseReplacement(e.w, l, kGoalkeeperCode, 4), -1);  // A is the fifth class
}

// AddClub(true) makes the club human; its name ends the title after the player's name and class G.
// A keeper injury offers only the bench keeper. Without one, the prompt asks for an improvised
// keeper and lists the six other bench places in order.
TEST(InjuryReplacementChoice, KeepersFirstOtherwiseByClass) {
  EngineWorld e;
  const int club = e.AddClub(true);
  MatchLineup& l = e.Lineup(e.AddLineup(club, kFourFourTwo));
  const int keeper = l.titular[kKeeperSlot];
  InjuryReplacementRequest r = InjuryReplacementChoice(e.w, l, club, keeper);
  EXPECT_EQ(r.candidates, std::vector<int>{l.reserva[0]});
  EXPECT_EQ(r.prompt, "Selecione o jogador para substituí-lo:");
  EXPECT_EQ(r.title, e.P(keeper).nome.utf8() + " - G - Humano FC");

  l.reserva[0] = -1;
  r = InjuryReplacementChoice(e.w, l, club, keeper);
  EXPECT_EQ(r.prompt, "Improvisar como goleiro:");
  EXPECT_EQ(r.candidates, (std::vector<int>{l.reserva[1], l.reserva[2], l.reserva[3], l.reserva[4],
                                            l.reserva[5], l.reserva[6]}));
}

// Records the injury questions and answers with the last candidate.
class LastCandidate final : public MatchDecisions {
 public:
  // Keeps a copy of each request so tests can count questions, and answers with the last
  // candidate, or -1 when none is offered.
  int ChooseInjuryReplacement(const World&, const InjuryReplacementRequest& r) override {
    requests.push_back(r);
    return r.candidates.empty() ? -1 : r.candidates.back();
  }
  std::vector<InjuryReplacementRequest> requests;
};

// The injured player always leaves the field. A computer side is replaced without a question while
// substitutions last. A human side is asked only when the day is watched, not in the background.
// With an empty bench the human is still asked but no one comes on. A replacement ends up in
// titular and no longer in reserva.
TEST(InjuryAfterCard, ReplacementsBySubstitutionsLeftAndWhoDecides) {
  struct Case {
    const char* name;
    bool human;
    bool background;
    int substitutionsLeft;
    bool emptyBench;
    bool replaced;
    int substitutionsAfter;
    int questions;
  };
  const Case cases[] = {
      {"computer", false, false, 3, false, true, 2, 0},
      {"no substitutions left", false, false, 0, false, false, 0, 0},
      {"human, watched", true, false, 3, false, true, 2, 1},
      {"human, background", true, true, 3, false, true, 2, 0},
      {"human, empty bench", true, false, 3, true, false, 0, 1},
  };
  for (const Case& c : cases) {
    EngineWorld e;
    Match& m = e.TypicalMatch(c.human);
    MatchLineup& home = e.Lineup(m.escalacao1);
    if (c.emptyBench) std::fill(std::begin(home.reserva), std::end(home.reserva), 0);
    LastCandidate decisions;
    e.day.decisions = &decisions;
    e.day.background = c.background;
    m.substituicoes[0] = c.substitutionsLeft;
    StartMatchDay(e.day);
    Injury injury;
    // An injury does not always happen, so the call is retried until a player is hurt.
    while (injury.player < 0)
      injury = InjuryAfterCard(e.day, 1, kHomeSide, 8);
    EXPECT_FALSE(e.P(injury.player).emcampo) << c.name;
    EXPECT_EQ(injury.replacement > 0, c.replaced) << c.name;
    EXPECT_EQ(m.substituicoes[0], c.substitutionsAfter) << c.name;
    EXPECT_EQ(static_cast<int>(decisions.requests.size()), c.questions) << c.name;
    if (!c.replaced) continue;
    EXPECT_TRUE(e.P(injury.replacement).emcampo) << c.name;
    EXPECT_NE(std::find(std::begin(home.titular), std::end(home.titular), injury.replacement),
              std::end(home.titular))
        << c.name;
    EXPECT_EQ(std::find(std::begin(home.reserva), std::end(home.reserva), injury.replacement),
              std::end(home.reserva))
        << c.name;
  }
}

// Over 3000 draws per case, ordinary injuries (under 15 weeks) stay in range. A young, fresh
// player always gets 1 week and low energy adds about one. Age widens the range, and
// characteristic1 12 narrows it for an older player, so at 38 the range drops from 3–6 to 2–5.
TEST(InjuryWeeks, ByAgeEnergyAndResistance) {
  struct Case {
    int age, energy, characteristic1, low, high;
  };
  const Case cases[] = {
      {20, 100, 0, 1, 1}, {20, 40, 0, 2, 2},   {28, 100, 0, 1, 3}, {38, 100, 0, 3, 6},
      {38, 40, 0, 4, 7},  {38, 100, 12, 2, 5}, {65, 100, 0, 6, 9}, {20, 100, 12, 1, 1},
  };
  for (const Case& c : cases) {
    Rng rng(11);
    Player p{};
    p.idade = c.age;
    p.energia = c.energy;
    p.caracteristica1 = c.characteristic1;
    int low = 100, high = 0;
    for (int i = 0; i < 3000; ++i) {
      const int w = InjuryWeeks(rng, p);
      if (w >= 15) continue;  // serious
      low = std::min(low, w);
      high = std::max(high, w);
    }
    EXPECT_EQ(low, c.low) << "age " << c.age << " energy " << c.energy;
    EXPECT_EQ(high, c.high) << "age " << c.age << " energy " << c.energy;
  }
}

// At age 24 and energy 90 an ordinary injury is always 1 week, so any other value is serious.
// About 1000 of 300000 draws are serious, spanning 15 to 20 weeks.
TEST(InjuryWeeks, OneInThreeHundredIsSeriousAndLasts15To20Weeks) {
  Rng rng(17);
  Player p{};
  p.idade = 24;
  p.energia = 90;
  constexpr int kDraws = 300000;
  int serious = 0, low = 100, high = 0;
  for (int i = 0; i < kDraws; ++i) {
    const int w = InjuryWeeks(rng, p);
    if (w == 1) continue;
    ++serious;
    low = std::min(low, w);
    high = std::max(high, w);
  }
  EXPECT_NEAR(serious, kDraws / 300, 100);
  EXPECT_EQ(low, 15);
  EXPECT_EQ(high, 20);
}

// The loss grows with age to 7 at 38 to 40, is 0 at 41 and 60, and is 10 at 61.
TEST(InjuryStrengthLoss, ByAge) {
  const std::pair<int, int> cases[] = {{15, 0}, {16, 2}, {20, 2}, {21, 3}, {30, 4}, {35, 5},
                                       {38, 7}, {40, 7}, {41, 0}, {60, 0}, {61, 10}};
  for (auto [age, loss] : cases)
    EXPECT_EQ(InjuryStrengthLoss(age), loss) << "age " << age;
}

// forca drops by the age loss (at 38, 50 goes to 43) but not below 1 (5 becomes 1). Value 12 in
// characteristic1 or characteristic2 softens it to 45 or 44, and age 45 loses nothing. The return
// date is at least nine days after Today and two days past a whole number of weeks.
TEST(CreditInjury, StrengthAndReturnDate) {
  struct Case {
    int age, strength, characteristic1, characteristic2, strengthAfter;
  };
  const Case cases[] = {
      {38, 50, 0, 0, 43},  {38, 5, 0, 0, 1},   {38, 50, 12, 0, 45},
      {38, 50, 0, 12, 44}, {45, 50, 0, 0, 50},
  };
  for (const Case& c : cases) {
    EngineWorld e;
    Match& m = e.TypicalMatch();
    Player& p = e.P(e.Lineup(m.escalacao1).titular[0]);
    p.idade = c.age;
    p.forca = c.strength;
    p.caracteristica1 = c.characteristic1;
    p.caracteristica2 = c.characteristic2;
    CreditInjury(e.day, 1, e.Lineup(m.escalacao1).titular[0]);
    EXPECT_EQ(p.forca, c.strengthAfter) << "age " << c.age << " strength " << c.strength;
    const double days = p.voltacontusao - Today(e.w);
    EXPECT_EQ(static_cast<int>(days) % 7, 2);
    EXPECT_GE(days, 7 + 2);
  }
}

// All away starters but slot 3 are taken off, so any card must fall on him. The first card is a
// yellow that BookedToday records while he stays on; the next is a second yellow that sends him
// off.
TEST(CardAfterFoul, ASecondYellowTodaySendsOff) {
  EngineWorld e;
  Match& m = e.TypicalMatch();
  MatchLineup& away = e.Lineup(m.escalacao2);
  const int only = away.titular[3];
  for (int slot = 0; slot < kLineupSlots; ++slot) {
    if (away.titular[slot] != only) e.P(away.titular[slot]).emcampo = 0;
  }
  StartMatchDay(e.day);
  Card first, second;
  while (first.kind == 0)
    first = CardAfterFoul(e.day, 1, kAwaySide, 20);
  EXPECT_EQ(first.player, only);
  EXPECT_EQ(first.kind, kYellowCard);
  EXPECT_TRUE(BookedToday(e.day, 1, only));
  EXPECT_TRUE(e.P(only).emcampo);
  while (second.kind == 0)
    second = CardAfterFoul(e.day, 1, kAwaySide, 20);
  EXPECT_EQ(second.kind, kSecondYellow);
  EXPECT_FALSE(e.P(only).emcampo);
}

// gs.phase 3 selects index 3 of the per-competition arrays. A second yellow adds to cartoes but
// not to amarelos, and sets a suspension from the five values SuspensionGames draws. Each call
// writes one event.
TEST(RecordEvent, CardsAndSuspensionsCountPerCompetition) {
  EngineWorld e;
  Match& m = e.TypicalMatch();
  e.w.gs.phase = 3;
  StartMatchDay(e.day);
  const int p = e.Lineup(m.escalacao1).titular[2];
  RecordEvent(e.day, kHomeSide, p, 1, kYellowCard, kCardShown);
  EXPECT_EQ(e.P(p).amarelos[3], 1);
  EXPECT_EQ(e.P(p).cartoes, 1);
  EXPECT_EQ(e.P(p).suspensao[3], 0);
  RecordEvent(e.day, kHomeSide, p, 1, kSecondYellow, kCardShown);
  EXPECT_EQ(e.P(p).amarelos[3], 1);
  EXPECT_EQ(e.P(p).cartoes, 2);
  const int games = e.P(p).suspensao[3];
  EXPECT_TRUE(games == 1 || games == 2 || games == 3 || games == 5 || games == 10) << games;
  ASSERT_EQ(e.w.matchEvents.size(), 2u);
  EXPECT_EQ(e.w.matchEvents[1].value, kSecondYellow);
}

// A shot on target by an away defender, credited to the home side, is an own goal for the home
// club. An injury with a replacement writes the injury and then the substitution carrying the
// replacement. Each call returns the index of its last event (0, then 2).
TEST(RecordEvent, AGoalForTheOtherClubIsAnOwnGoalAndAnInjuryWithReplacementTwoRecords) {
  EngineWorld e;
  Match& m = e.TypicalMatch();
  StartMatchDay(e.day);
  const int defender = e.Lineup(m.escalacao2).titular[8];
  EXPECT_EQ(RecordEvent(e.day, kHomeSide, defender, 1, -1, kShotOnTarget), 0);
  EXPECT_EQ(e.w.matchEvents[0].kind, kOwnGoal);
  EXPECT_EQ(e.w.matchEvents[0].club, m.mandante);
  const int hurt = e.Lineup(m.escalacao1).titular[1];
  const int sub = e.Lineup(m.escalacao1).reserva[5];
  EXPECT_EQ(RecordEvent(e.day, kHomeSide, hurt, 1, sub, kInjury), 2);
  EXPECT_EQ(e.w.matchEvents[1].kind, kInjury);
  EXPECT_EQ(e.w.matchEvents[2].kind, kInjurySubstitution);
  EXPECT_EQ(e.w.matchEvents[2].value, sub);
}

// The shares are 19, 10, 3, 2 and 1 out of 35 for 1, 2, 3, 5 and 10 games; with 70000 draws, each
// lies within 0.006, and no other count appears.
TEST(SuspensionGames, Distribution) {
  Rng rng(23);
  std::map<int, int> counts;
  constexpr int kDraws = 70000;
  for (int i = 0; i < kDraws; ++i)
    ++counts[SuspensionGames(rng)];
  const std::pair<int, double> expected[] = {
      {10, 1 / 35.0}, {5, 2 / 35.0}, {3, 3 / 35.0}, {2, 10 / 35.0}, {1, 19 / 35.0}};
  for (auto [games, share] : expected) {
    EXPECT_NEAR(counts[games] / double(kDraws), share, 0.006) << games;
  }
  EXPECT_EQ(counts.size(), 5u);
}

// Serving competition 4 takes one game off suspensao[4] and resets amarelos[4] from 3 to 0.
// Competition 1 is left alone, and so is a player made with club -1.
TEST(ServeSuspensions, OneGameServedAndThreeYellowsReset) {
  EngineWorld e;
  const int club = e.AddClub();
  const int a = e.AddPlayer(club, 2);
  const int b = e.AddPlayer(-1, 2);
  e.P(a).suspensao[4] = 2;
  e.P(a).amarelos[4] = 3;
  e.P(a).suspensao[1] = 2;
  e.P(a).amarelos[1] = 2;
  e.P(b).suspensao[4] = 2;
  ServeSuspensions(e.w, 4);
  EXPECT_EQ(e.P(a).suspensao[4], 1);
  EXPECT_EQ(e.P(a).amarelos[4], 0);
  EXPECT_EQ(e.P(a).suspensao[1], 2);
  EXPECT_EQ(e.P(a).amarelos[1], 2);
  EXPECT_EQ(e.P(b).suspensao[4], 2);  // without a club
}

}  // namespace
}  // namespace tornelio
