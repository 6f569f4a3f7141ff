/*
 * Tests how a club's lineup is chosen, committed, saved and hinted on the lineup screen. Each test
 * builds a fresh CommitWorld, which holds one club with a full squad. Its Shirts() helper calls
 * AutoFormation with formation 4 to produce a SavedLineup of shirts. CommitLineup then turns those
 * shirts into a MatchLineup, updates the players and may store the lineup for RestoreSavedLineup
 * to read back. The hint functions take a player index plus a competition, a club-play flag or a
 * position code.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "matchday/lineup.h"
#include "matchday/lineup_screen.h"
#include "matchday_world.h"

namespace tornelio {
namespace {

using testing::MatchdayWorld;

// Stored in caracteristica1 by the energy cases to compare a resistant player with a player who
// has characteristic 4.
constexpr int kResistance = 12;

// The club member is initialised before the constructor body runs, so AddSquad receives a valid
// club index.
struct CommitWorld : MatchdayWorld {
  int club = AddClub(true);
  CommitWorld() { AddSquad(club); }

  SavedLineup Shirts() { return AutoFormation(w, club, 4, w.gs.phase); }
};

// Two extra code-1 players are added so that formations using four full-back codes can be filled.
// The newcomer has strength 99 but must still be left out because recemchegado is set. Shirt 1
// must be the goalkeeper, and each bench place must match kBenchPattern.
TEST(AutoFormation, FillsTheElevenByFormationAndTheBenchByPattern) {
  for (int formation = 1; formation <= kFormationCount; ++formation) {
    CommitWorld cw;
    cw.AddPlayer(cw.club, 1);  // "4-5-1" and others use four full-back codes
    cw.AddPlayer(cw.club, 1);
    const int newcomer = cw.AddPlayer(cw.club, 0, 99);
    cw.w.players[newcomer].recemchegado = 1;  // plays only from the next match day
    const SavedLineup s = AutoFormation(cw.w, cw.club, formation, 1);
    EXPECT_EQ(s.club, cw.club);
    for (int shirt = 0; shirt < kLineupSlots; ++shirt) {
      EXPECT_EQ(s.positions[shirt], kFormations[formation - 1].codes[shirt]);
      EXPECT_GT(s.players[shirt], 0) << "formation " << formation << " shirt " << shirt + 1;
    }
    EXPECT_EQ(cw.w.players[s.players[0]].posicao, 0) << "shirt 1 is the goalkeeper";
    for (int place = 0; place < kBenchPlaces; ++place) {
      EXPECT_EQ(cw.w.players[s.players[kLineupSlots + place]].posicao, kBenchPattern[place]);
    }
    EXPECT_EQ(std::count(std::begin(s.players), std::end(s.players), newcomer), 0);
  }
}

// Clearing shirt 6 leaves ten players. The commit must fail with the fixed message, which is
// matched with its spacing exactly as written. No MatchLineup may be created, and the club's
// escalacao must stay unchanged.
TEST(CommitLineup, TenPlayersShowTheMessageAndChangeNothing) {
  CommitWorld cw;
  SavedLineup shirts = cw.Shirts();
  shirts.players[5] = 0;
  const int escalacao = cw.w.clubs[cw.club].escalacao;
  const CommitResult r = CommitLineup(cw.w, shirts, true);
  EXPECT_FALSE(r.committed);
  EXPECT_EQ(r.message, kElevenPlayersMessage);
  EXPECT_NE(r.message.find("Selecione 11 jogadores, arrastando-os da lista   sobre  as camisas."),
            std::string::npos);
  EXPECT_NE(r.message.find("Ou selecionando uma tática  automática."), std::string::npos);
  EXPECT_TRUE(cw.w.matchLineups.empty());
  EXPECT_EQ(cw.w.clubs[cw.club].escalacao, escalacao);
}

TEST(CommitLineup, BuildsTheLineupFromTheShirts) {
  CommitWorld cw;
  SavedLineup shirts = cw.Shirts();
  shirts.players[kLineupSlots + 1] = 0;  // a gap on the bench
  const CommitResult r = CommitLineup(cw.w, shirts, true);
  ASSERT_TRUE(r.committed);
  // The club's escalacao becomes the index of the new MatchLineup in matchLineups.
  EXPECT_EQ(cw.w.clubs[cw.club].escalacao, r.lineup);
  const MatchLineup& l = cw.w.matchLineups[r.lineup];
  // Shirt 1, the goalkeeper, goes to the last titular slot, index 10. Shirts 2 to 11 fill titular
  // indices 0 to 9 in order.
  EXPECT_EQ(l.titular[10], shirts.players[0]);
  EXPECT_EQ(l.posicao[10], shirts.positions[0]);
  for (int shirt = 1; shirt < kLineupSlots; ++shirt) {
    EXPECT_EQ(l.titular[shirt - 1], shirts.players[shirt]);
    EXPECT_EQ(l.posicao[shirt - 1], shirts.positions[shirt]);
    const Player& p = cw.w.players[shirts.players[shirt]];
    EXPECT_TRUE(p.emcampo && p.jogou);
    EXPECT_EQ(p.escalacao, 1);
  }
  // Bench gaps are closed up. The empty second bench shirt is skipped, so reserva[1] takes the
  // third bench shirt, the final shirt lands in reserva[5] and reserva[6] stays 0.
  EXPECT_EQ(l.reserva[0], shirts.players[kLineupSlots]);
  EXPECT_EQ(l.reserva[1], shirts.players[kLineupSlots + 2]) << "the bench fills without gaps";
  EXPECT_EQ(l.reserva[5], shirts.players[kSavedLineupShirts - 1]);
  EXPECT_EQ(l.reserva[6], 0);
  EXPECT_EQ(cw.w.players[l.reserva[0]].escalacao, 2);
  EXPECT_EQ(l.irregular, 0);
  EXPECT_GT(l.totalataque, 0);
}

// The rules are checked on shirt 4. Energy 14 without resistance drops morale to 1 and puts the
// player in tiredStarters, while energy 15 does not. An ended contract takes 10 energy, so 50
// becomes 40. For 8 minus 10 the result of -2 becomes 5. With clubPlay false none of these rules
// apply.
TEST(CommitLineup, EnergyMoraleAndContractRules) {
  struct Case {
    int energy;
    int characteristic1;
    bool contractEnded;
    bool clubPlay;
    int moraleAfter;
    int energyAfter;
  };
  const Case cases[] = {
      {14, 4, false, true, 1, 14},                                        // tired: morale falls
      {14, kResistance, false, true, 3, 14},                              // "Resistência" keeps it
      {15, 4, false, true, 3, 15},           {50, 4, true, true, 3, 40},  // contract ended: 10 less
      {8, kResistance, true, true, 3, 5},  // a negative result becomes 5
      {14, 4, true, false, 3, 14},         // national-team mode: no such rules
  };
  for (const Case& c : cases) {
    CommitWorld cw;
    const SavedLineup shirts = cw.Shirts();
    Player& p = cw.w.players[shirts.players[3]];
    p.energia = c.energy;
    p.caracteristica1 = c.characteristic1;
    if (c.contractEnded) p.fimcontrato = cw.Today() - 1;
    const CommitResult r = CommitLineup(cw.w, shirts, c.clubPlay);
    ASSERT_TRUE(r.committed);
    EXPECT_EQ(p.moral, c.moraleAfter) << "energy " << c.energy;
    EXPECT_EQ(p.energia, c.energyAfter) << "energy " << c.energy;
    const bool listed =
        std::count(r.tiredStarters.begin(), r.tiredStarters.end(), shirts.players[3]) > 0;
    EXPECT_EQ(listed, c.moraleAfter == 1);
  }
}

// With opescalacao set, each commit stores the club's lineup, and a second commit replaces the
// first rather than adding another. On restore, a player who has left the club or is injured
// becomes 0, while the other shirts are kept. The second world leaves the switch off and must
// store nothing.
TEST(SavedLineups, StoredOnCommitWhenTheSwitchIsOnAndRestoredWithoutDepartedPlayers) {
  CommitWorld cw;
  cw.w.gs.opescalacao = 1;
  const SavedLineup shirts = cw.Shirts();
  ASSERT_TRUE(CommitLineup(cw.w, shirts, true).committed);
  ASSERT_TRUE(CommitLineup(cw.w, shirts, true).committed);
  EXPECT_EQ(cw.w.savedLineups.size(), 1u) << "one saved lineup per club";
  cw.w.players[shirts.players[2]].clube = -1;                      // sold
  cw.w.players[shirts.players[4]].voltacontusao = cw.Today() + 7;  // injured
  const std::optional<SavedLineup> restored = RestoreSavedLineup(cw.w, cw.club, 1);
  ASSERT_TRUE(restored.has_value());
  EXPECT_EQ(restored->players[2], 0);
  EXPECT_EQ(restored->players[4], 0);
  EXPECT_EQ(restored->players[3], shirts.players[3]);

  CommitWorld off;
  ASSERT_TRUE(CommitLineup(off.w, off.Shirts(), true).committed);
  EXPECT_TRUE(off.w.savedLineups.empty());
}

// One player is made unavailable in steps so that each later hint overrides the one before. Being
// a newcomer gives way to a suspension, and a suspension gives way to an injury. Three yellow
// cards in competition 1 do not suspend the player in competition 2. The expired-contract hint
// appears only in club play.
TEST(LineupScreenHints, UnavailableContractAndOutOfPosition) {
  CommitWorld cw;
  const int p = cw.AddPlayer(cw.club, 3);
  Player& player = cw.w.players[p];
  EXPECT_EQ(UnavailableHint(cw.w, p, 1), "");
  player.recemchegado = 1;
  EXPECT_EQ(UnavailableHint(cw.w, p, 1), "Disponível só no próximo jogo");
  player.amarelos[1] = 3;
  EXPECT_EQ(UnavailableHint(cw.w, p, 1), "Suspenso para este jogo");
  EXPECT_EQ(UnavailableHint(cw.w, p, 2), "Disponível só no próximo jogo")
      << "cards count per competition";
  player.voltacontusao = cw.Today() + 1;
  EXPECT_EQ(UnavailableHint(cw.w, p, 1), "Jogador contundido");

  player.fimcontrato = cw.Today() - 1;
  EXPECT_EQ(ContractHint(cw.w, p, true), "Contrato expirado");
  EXPECT_EQ(ContractHint(cw.w, p, false), "");

  struct Case {
    int position;
    int code;
    const char* hint;
  };
  // Each case gives a player position and a position code. The hint reads "<player letter>
  // improvisado como <code letter>" or is empty when the code suits the position.
  const Case cases[] = {
      {3, 11, ""},
      {3, 10, ""},
      {3, 17, ""},  // a midfielder in 10 or 17 is not marked
      {4, 10, "A improvisado como M"},
      {2, 1, "Z improvisado como G"},
      {0, 22, "G improvisado como A"},
      {1, 2, ""},
  };
  for (const Case& c : cases) {
    player.posicao = c.position;
    EXPECT_EQ(OutOfPositionHint(cw.w, p, c.code), c.hint) << c.position << " in " << c.code;
  }
}

}  // namespace
}  // namespace tornelio
