/*
 * Tests the conversion of team-file records into game records. PlayerFromClubSlot and
 * PlayerFromNationalSlot build a Player from one slot, ApplyClubHeader and ApplyNationalTeamFile
 * fill a Club, and NationalTeamFromFile builds a NationalTeam. Club slots are corrected on the
 * way: names are cut, flag columns reduced to 0 or 1, and invalid characteristics drawn from the
 * Rng passed in, so tests replay the draw with a second Rng of the same seed. National slots keep
 * their columns apart from a few flags and a date. Fields a file lacks start at fixed values such
 * as energia 100 and moral 3.
 */
#include "files/team_mapping.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "world/date.h"

namespace tornelio {
namespace {

// Nonzero so the test can tell clube was copied from the argument.
constexpr int kClubIndex = 7;

// A club file whose slot 0 holds a player of the given position and
// characteristics.
ClubFile ClubWithPlayer(byte posicao, byte c1, byte c2) {
  ClubFile file = NewClubFile();
  ClubSquad& s = file.squad;
  s.nome[0].assignUtf8("Júnior");
  s.estrela[0] = 1;
  s.nacionalidade[0] = 29;
  s.idade[0] = 23;
  s.posicao[0] = posicao;
  s.titular[0] = 1;
  s.caracteristica1[0] = c1;
  s.caracteristica2[0] = c2;
  s.lado[0] = 1;
  s.extra[0] = 42;
  return file;
}

TEST(ClubSlotMapping, CopiesTheColumnsAndStartsFitAndContent) {
  Rng rng(1);
  const Player p = PlayerFromClubSlot(ClubWithPlayer(1, 6, 7), 0, kClubIndex, rng);
  EXPECT_EQ(p.nome.utf8(), "Júnior");
  EXPECT_EQ(p.estrela, 1);
  EXPECT_EQ(p.nacionalidade, 29);
  EXPECT_EQ(p.idade, 23);
  EXPECT_EQ(p.posicao, 1);
  EXPECT_EQ(p.escalacao, 1);
  EXPECT_EQ(p.caracteristica1, 6);
  EXPECT_EQ(p.caracteristica2, 7);
  EXPECT_EQ(p.lado, 1);
  // The extra column lands in reserva48.
  EXPECT_EQ(p.reserva48, 42);
  EXPECT_EQ(p.clube, kClubIndex);
  // Values a file cannot give are set here to the same starting numbers for every player.
  EXPECT_EQ(p.funcaojog, 1);  // a Lateral crossing the ball is "Ofensivo"
  EXPECT_EQ(p.energia, 100);
  EXPECT_EQ(p.moral, 3);
  EXPECT_EQ(p.forca, 0);
  EXPECT_EQ(p.passe, 0);
  EXPECT_EQ(p.salario, 0);
  EXPECT_EQ(p.fimcontrato, 0);
}

TEST(ClubSlotMapping, NameIsCutToTwentyCharacters) {
  ClubFile file = ClubWithPlayer(2, 7, 10);
  file.squad.nome[0].assignUtf8("Joãozinho da Silva Pereira Santos");
  Rng rng(1);
  // The cut counts characters, not bytes: the accented ã is one of the twenty kept.
  EXPECT_EQ(PlayerFromClubSlot(file, 0, 0, rng).nome.utf8(), "Joãozinho da Silva P");
}

TEST(ClubSlotMapping, SideAndStarterColumns) {
  struct Case {
    byte column;
    int32 lado;
    int32 escalacao;
  };
  // lado becomes 1 only for exactly 1, while titular gives escalacao 1 for any nonzero byte, 255
  // included.
  for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 1}, Case{2, 0, 1}, Case{255, 0, 1}}) {
    ClubFile file = ClubWithPlayer(2, 7, 10);
    file.squad.lado[0] = c.column;
    file.squad.titular[0] = c.column;
    Rng rng(1);
    const Player p = PlayerFromClubSlot(file, 0, 0, rng);
    EXPECT_EQ(p.lado, c.lado) << int{c.column};
    EXPECT_EQ(p.escalacao, c.escalacao) << int{c.column};
  }
}

// A characteristic that the file gives and the one the player gets; -1
// stands for a random outfield characteristic.
struct CharacteristicCase {
  const char* name;
  byte posicao;
  byte column;
  int expected;
};

void PrintTo(const CharacteristicCase& c, std::ostream* out) {
  *out << c.name;
}

class ClubCharacteristic : public ::testing::TestWithParam<CharacteristicCase> {};

TEST_P(ClubCharacteristic, IsCorrectedForTheFirstAndTheSecond) {
  const CharacteristicCase& c = GetParam();
  Rng expectedRng(5);
  // The expected draw comes from a separate Rng with the same seed 5, so a drawn case matches only
  // if the mapping's first draw is one 4 + Random(8).
  const int expected = c.expected >= 0 ? c.expected : 4 + expectedRng.Random(8);
  for (bool second : {false, true}) {
    SCOPED_TRACE(second ? "caracteristica2" : "caracteristica1");
    // The other characteristic is valid, so only this one may draw.
    ClubFile file = second ? ClubWithPlayer(c.posicao, c.posicao == 0 ? 2 : 9, c.column)
                           : ClubWithPlayer(c.posicao, c.column, c.posicao == 0 ? 2 : 9);
    Rng rng(5);
    const Player p = PlayerFromClubSlot(file, 0, 0, rng);
    EXPECT_EQ(second ? p.caracteristica2 : p.caracteristica1, expected);
  }
}

// Keepers keep 0 to 13, outfield codes included, and anything above 13 becomes 0. Outfield players
// keep 1 to 13, keeper code 2 included, while 0 or anything above 13 is drawn.
INSTANTIATE_TEST_SUITE_P(Cases, ClubCharacteristic,
                         ::testing::Values(CharacteristicCase{"KeeperValid", 0, 3, 3},
                                           CharacteristicCase{"KeeperZeroStays", 0, 0, 0},
                                           CharacteristicCase{"KeeperAbove13BecomesZero", 0, 14, 0},
                                           CharacteristicCase{"KeeperWithOutfieldCodeKept", 0, 9,
                                                              9},
                                           CharacteristicCase{"OutfieldValid", 3, 13, 13},
                                           CharacteristicCase{"OutfieldKeeperCodeKept", 4, 2, 2},
                                           CharacteristicCase{"OutfieldZeroDrawn", 4, 0, -1},
                                           CharacteristicCase{"OutfieldAbove13Drawn", 1, 14, -1},
                                           CharacteristicCase{"OutfieldByteMaxDrawn", 2, 255, -1}));

// caracteristica1 is drawn first, then caracteristica2, each from the same Rng in turn.
TEST(ClubSlotMapping, BothMissingCharacteristicsAreDrawnSeparately) {
  Rng rng(11);
  Rng expected(11);
  const Player p = PlayerFromClubSlot(ClubWithPlayer(3, 0, 0), 0, 0, rng);
  EXPECT_EQ(p.caracteristica1, 4 + expected.Random(8));
  EXPECT_EQ(p.caracteristica2, 4 + expected.Random(8));
}

// 500 draws hit every value from 4 to 11 and nothing else.
TEST(ClubSlotMapping, DrawnCharacteristicsCoverFourToElevenOnly) {
  Rng rng(3);
  std::set<int> seen;
  for (int i = 0; i < 500; ++i) {
    seen.insert(PlayerFromClubSlot(ClubWithPlayer(4, 0, 99), 0, 0, rng).caracteristica1);
  }
  EXPECT_EQ(seen, (std::set<int>{4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST(ClubSlotMapping, GetsTheDefaultRole) {
  struct Case {
    byte posicao;
    byte c1;
    byte c2;
    int32 role;
  };
  // The role depends on position and both characteristics together: a Lateral with 4 and 7 gets 0,
  // but with 4 and 5 gets 1.
  for (const Case& c : {Case{1, 4, 7, 0}, Case{1, 4, 5, 1}, Case{4, 13, 5, 2}, Case{2, 7, 10, 0}}) {
    Rng rng(1);
    const Player p = PlayerFromClubSlot(ClubWithPlayer(c.posicao, c.c1, c.c2), 0, 0, rng);
    EXPECT_EQ(p.funcaojog, c.role) << int{c.posicao} << "/" << int{c.c1} << "/" << int{c.c2};
  }
}

// ---- National-team files -------------------------------------------------

NationalTeamFile NationalWithPlayer() {
  NationalTeamFile file = NewNationalTeamFile();
  file.pais = 131;
  file.nome[3].assignUtf8("Hugo Sánchez");
  file.estrela[3] = 7;
  file.idade[3] = 300;
  file.posicao[3] = 4;
  file.titular[3] = 2;
  file.caracteristica1[3] = 0;
  file.caracteristica2[3] = 20;
  file.lado[3] = 2;
  return file;
}

TEST(NationalSlotMapping, TakesTheColumnsAsTheyAre) {
  const Date today = MakeDate(2010, 6, 11);
  // National slots take no Rng, since nothing is drawn; the date fills voltacontusao.
  const Player p = PlayerFromNationalSlot(NationalWithPlayer(), 3, kClubIndex, today);
  EXPECT_EQ(p.nome.utf8(), "Hugo Sánchez");
  // A nonzero estrela becomes 1, titular 2 gives escalacao 1 and lado 2 gives 0, as for clubs.
  EXPECT_EQ(p.estrela, 1);
  EXPECT_EQ(p.nacionalidade, 131);
  EXPECT_EQ(p.idade, 300);
  EXPECT_EQ(p.posicao, 4);
  EXPECT_EQ(p.escalacao, 1);
  EXPECT_EQ(p.caracteristica1, 0);   // no random characteristic
  EXPECT_EQ(p.caracteristica2, 20);  // no range correction
  EXPECT_EQ(p.lado, 0);
  EXPECT_EQ(p.clube, kClubIndex);
  EXPECT_EQ(p.voltacontusao, today);
  EXPECT_EQ(p.funcaojog, 1);  // an Atacante without 6, 7, 8, 10 or 13 plays "Pelo meio"
  EXPECT_EQ(p.energia, 100);
  EXPECT_EQ(p.moral, 3);
  // Cards and suspensions start at zero; codes 7 to 9 are sampled.
  for (int code : {7, 8, 9}) {
    EXPECT_EQ(p.amarelos[code], 0);
    EXPECT_EQ(p.suspensao[code], 0);
  }
}

// ---- Club records --------------------------------------------------------

ClubHeader SampleHeader() {
  ClubHeader h = NewClubFile().header;
  h.pais = 29;
  h.nivel = 17;
  h.nome.assignUtf8("São Paulo");
  h.nomecompleto.assignUtf8("São Paulo Futebol Clube");
  h.estadio.assignUtf8("Morumbi");
  h.escudo.assign("saopaulo");
  h.tecnico.assign("Telê");
  h.corfundo = 0xFFFFFF;
  h.cortexto = 0xFF;
  // Only the low byte is kept, so 0x0119 maps to 0x19 = 25.
  h.estado = 0x0119;
  h.reputacao = 4;
  return h;
}

TEST(ClubHeaderMapping, CopiesIdentityLookAndCountry) {
  Club club{};
  club.dinheiro = 123;
  // false means the header's own country is kept; dinheiro, which the header has no field for, is
  // left as it was.
  ApplyClubHeader(club, SampleHeader(), false);
  EXPECT_EQ(club.nome.utf8(), "São Paulo");
  EXPECT_EQ(club.escudo, "saopaulo");
  EXPECT_EQ(club.estadio, "Morumbi");
  EXPECT_EQ(club.nivel, 17);
  EXPECT_EQ(club.pais, 29);
  EXPECT_EQ(club.estado, 25);  // the low byte only
  EXPECT_EQ(club.reputacao, 4);
  EXPECT_EQ(club.corfundo, 0xFFFFFF);
  EXPECT_EQ(club.cortexto, 0xFF);
  EXPECT_EQ(club.dinheiro, 123);
}

TEST(ClubHeaderMapping, CustomChampionshipClubsAllGetCountry202) {
  Club club{};
  // With the flag set the club gets country 202 whatever its header says.
  ApplyClubHeader(club, SampleHeader(), true);
  EXPECT_EQ(club.pais, 202);
}

TEST(NationalTeamMapping, ClubRecordAndNationalTeamRecord) {
  NationalTeamFile file = NationalWithPlayer();
  file.escudo.assign("mexico");
  file.tecnico.assignUtf8("Aguirre");
  file.nivel = 21;
  file.corfundo = 0x00AA00;
  file.cortexto = 0xFFFFFF;
  file.reputacao = 3;

  Club club{};
  // The display name comes from the argument, not the file, stored one byte per character; the
  // Club gets tecnico -1 while the coach's name goes to the NationalTeam.
  ApplyNationalTeamFile(club, file, "México");
  EXPECT_EQ(club.nome, "M\xE9xico");
  EXPECT_EQ(club.escudo, "mexico");
  EXPECT_EQ(club.nivel, 21);
  EXPECT_EQ(club.pais, 131);
  EXPECT_EQ(club.corfundo, 0x00AA00);
  EXPECT_EQ(club.cortexto, 0xFFFFFF);
  EXPECT_EQ(club.reputacao, 3);
  EXPECT_EQ(club.tecnico, -1);

  // The 4 and 90 arguments become continente and clube as given.
  const NationalTeam team = NationalTeamFromFile(file, 4, 90);
  EXPECT_EQ(team.pais, 131);
  EXPECT_EQ(team.continente, 4);
  EXPECT_EQ(team.tecnico, "Aguirre");
  EXPECT_EQ(team.nivel, 21);
  EXPECT_EQ(team.clube, 90);
}

}  // namespace
}  // namespace tornelio
