/*
 * Exercises the editor's edit operations on the EditorFolder fixture, which holds two clubs and
 * the Brazil national team. Each test checks both the in-memory database_ and, where it matters,
 * the team file written back. Every edit returns an EditResult, and its outcome and message are
 * compared with the refusal texts, so several tests also pin the order in which refusals are
 * checked. The tests cover starters, adding, deleting, transferring and calling up players; the
 * club and national team dialogs; club deletion; and the characteristic and crest picture lists.
 */
#include <gtest/gtest.h>

#include "editor/crest_choices.h"
#include "editor/editor_fixture.h"
#include "editor/editor_texts.h"
#include "editor/player_choices.h"
#include "editor/player_edits.h"
#include "editor/team_edits.h"

namespace tornelio::editor::testing {
namespace {

using Outcome = EditResult::Outcome;

// Every field but the name is fixed, so a refusal in these tests can only come from the name or
// from a full squad.
SlotPlayer NamedPlayer(std::string name) {
  SlotPlayer player;
  player.nome = std::move(name);
  player.posicao = 2;
  player.caracteristica1 = 7;
  player.caracteristica2 = 10;
  player.idade = 25;
  player.nacionalidade = kBrasil;
  return player;
}

// Alfa's fixture has 14 players (one keeper plus 13 outfield), so slot 11 exists and is the
// twelfth to be marked. Unlike the other refusals, this one carries an empty message. Unmarking
// slot 4 brings the count back to 10, which lets slot 11 in.
TEST_F(EditorFolder, TheTwelfthStarterIsRefusedUntilAnotherIsUnmarked) {
  for (int slot = 0; slot < 11; ++slot)
    ASSERT_TRUE(ToggleStarter(database_, kAlfa, slot).done()) << slot;
  EXPECT_EQ(StarterCount(database_, kAlfa), 11);

  const EditResult twelfth = ToggleStarter(database_, kAlfa, 11);
  EXPECT_EQ(twelfth.outcome, Outcome::kRefused);
  EXPECT_TRUE(twelfth.message.empty());
  EXPECT_EQ(database_.clubs[0].squad.titular[11], 0);

  ASSERT_TRUE(ToggleStarter(database_, kAlfa, 4).done());
  ASSERT_TRUE(ToggleStarter(database_, kAlfa, 11).done());
  EXPECT_EQ(StarterCount(database_, kAlfa), 11);
  // Rereading the club file shows that each toggle is written through to disk, not only kept in
  // database_.
  const auto read = ReadClubFile(ClubPath(0));
  EXPECT_EQ(read->squad.titular[4], 0);
  EXPECT_EQ(read->squad.titular[11], 1);
}

// numjogadores tracks the slots: two adds give 2, and deleting slot 0 gives 1 and empties that
// slot in the file. The third add then reuses slot 0 rather than going after B.
TEST_F(EditorFolder, AddingAndDeletingANationalTeamPlayerMovesItsCount) {
  ASSERT_TRUE(AddPlayer(database_, kBrasilTeam, NamedPlayer("A")).done());
  ASSERT_TRUE(AddPlayer(database_, kBrasilTeam, NamedPlayer("B")).done());
  EXPECT_EQ(database_.nationalTeams[kBrasil]->numjogadores, 2);
  ASSERT_TRUE(DeletePlayer(database_, kBrasilTeam, 0).done());
  const auto read = ReadNationalTeamFile(NationalTeamFilePath(folder_.path(), kBrasil));
  EXPECT_EQ(read->numjogadores, 1);
  EXPECT_TRUE(IsEmptySlot(read->nome[0]));
  // The next player takes the first empty slot again.
  ASSERT_TRUE(AddPlayer(database_, kBrasilTeam, NamedPlayer("C")).done());
  EXPECT_EQ(database_.nationalTeams[kBrasil]->nome[0].utf8(), "C");
  EXPECT_EQ(database_.nationalTeams[kBrasil]->numjogadores, 2);
}

// Slot 2 is emptied first so the add has a gap to fill before the end of the squad. The player
// asks to be a starter but is stored with titular 0, while lado and the characteristics are kept
// as given.
TEST_F(EditorFolder, AddedClubPlayerTakesTheFirstEmptySlotAsANonStarter) {
  ASSERT_TRUE(DeletePlayer(database_, kAlfa, 2).done());
  SlotPlayer player = NamedPlayer("Novo");
  player.titular = true;
  player.lado = 1;
  ASSERT_TRUE(AddPlayer(database_, kAlfa, player).done());
  const ClubSquad& squad = database_.clubs[0].squad;
  EXPECT_EQ(squad.nome[2].utf8(), "Novo");
  EXPECT_EQ(squad.titular[2], 0);
  EXPECT_EQ(squad.lado[2], 1);
  EXPECT_EQ(squad.caracteristica2[2], 10);
}

// FillSquad(alfa, 24) gives Alfa 25 players, which counts as full. The full-squad check runs
// before the name check: a nameless add to Alfa reports kSquadFull, while for Beta a blank or
// all-space name reports kNoPlayerName.
TEST_F(EditorFolder, PlayerRefusalsComeInTheirOrder) {
  ClubFile& alfa = database_.clubs[0];
  FillSquad(alfa, 24);
  EXPECT_EQ(AddPlayer(database_, kAlfa, NamedPlayer("")).message, kSquadFull);
  EXPECT_EQ(CheckRoomForPlayer(database_, kAlfa).message, kSquadFull);
  EXPECT_EQ(AddPlayer(database_, kBeta, NamedPlayer("  ")).message, kNoPlayerName);
  EXPECT_EQ(EditPlayer(database_, kBeta, 0, NamedPlayer("")).message, kNoPlayerName);
  EXPECT_TRUE(CheckRoomForPlayer(database_, kBeta).done());
}

// National teams stop at 25 players as well: all 25 adds succeed and the 26th is refused.
TEST_F(EditorFolder, NationalTeamRefusesItsTwentySixthPlayerThroughTheDialog) {
  for (int n = 0; n < 25; ++n)
    ASSERT_TRUE(AddPlayer(database_, kBrasilTeam, NamedPlayer("P" + std::to_string(n))).done());
  EXPECT_EQ(AddPlayer(database_, kBrasilTeam, NamedPlayer("X")).message, kSquadFull);
}

// The form starts empty and each step fills one more field, so each AddClub call fails on the next
// check in the dialog's order. A file name is refused for a path separator of either kind, a
// parent step, a control character, 22 characters, or the .t11 extension, and finally because Alfa
// already uses it. No refused call adds a club.
TEST_F(EditorFolder, AddClubRefusalsComeInTheOrderTheDialogChecksThem) {
  struct Step {
    void (*fill)(ClubForm&);
    std::string_view expected;
  };
  const Step steps[] = {
      {[](ClubForm&) {}, kNoFullName},
      {[](ClubForm& f) { f.nomecompleto = "Gama Esporte Clube"; }, kNoShortName},
      {[](ClubForm& f) { f.nome = "Gama"; }, kNoCoach},
      {[](ClubForm& f) { f.tecnico = "Zé"; }, kNoStadium},
      {[](ClubForm& f) { f.estadio = "Bezerrão"; }, kNoFileName},
      {[](ClubForm& f) { f.arquivo = "../Gama"; }, kBadFileName},
      {[](ClubForm& f) { f.arquivo = "sub/Gama"; }, kBadFileName},
      {[](ClubForm& f) { f.arquivo = "sub\\Gama"; }, kBadFileName},
      {[](ClubForm& f) { f.arquivo = "Ga\tma"; }, kBadFileName},
      {[](ClubForm& f) { f.arquivo = "UmNomeDeArquivoLongoXY"; }, kBadFileName},
      {[](ClubForm& f) { f.arquivo = "Gama.t11"; }, kBadFileName},
      {[](ClubForm& f) { f.arquivo = "Alfa"; }, kFileExists},
  };
  ClubForm form;
  for (const Step& step : steps) {
    step.fill(form);
    // The file-name steps share one message, so the file name tells which step failed.
    SCOPED_TRACE(form.arquivo);
    const EditResult result = AddClub(database_, form, nullptr);
    EXPECT_EQ(result.outcome, Outcome::kRefused);
    EXPECT_EQ(result.message, step.expected);
  }
  EXPECT_EQ(database_.clubs.size(), 2u);
}

// The values read back show that the 6 becomes estado and the final empty string becomes escudo.
// The new club takes index 2 after Alfa and Beta, its file is named from arquivo under teams, it
// is written with valido 0, and every slot holds kEmptySlotName.
TEST_F(EditorFolder, AddedClubHasAnEmptySquadAndItsOwnFile) {
  ClubForm form{
      "Gama Esporte Clube", "Gama", "Zé", "Bezerrão", "Gama", 29, 6, 8, 2, 0x00FF00, 0xFFFFFF, ""};
  int added = -1;
  ASSERT_TRUE(AddClub(database_, form, &added).done());
  ASSERT_EQ(added, 2);
  const auto read = ReadClubFile(folder_ / "teams" / "Gama.t11");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->header.nomecompleto.utf8(), "Gama Esporte Clube");
  EXPECT_EQ(read->header.estadio.utf8(), "Bezerrão");
  EXPECT_EQ(read->header.estado, 6);
  EXPECT_EQ(read->header.valido, 0);
  EXPECT_TRUE(read->header.escudo.empty());
  for (const SlotName& name : read->squad.nome)
    EXPECT_EQ(name, kEmptySlotName);
}

// outside.t11 sits in the data root, one level above teams, so only a name with a parent step
// reaches it. Deleting club 0 removes Alfa.t11 and shifts Beta to index 0. When Beta's name is
// pointed at ../outside, the delete reports kWriteFailed and leaves both the outside file and the
// club entry in place.
TEST_F(EditorFolder, DeletingAClubRemovesOnlyItsOwnFile) {
  tornelio::testing::WriteBytes(folder_ / "outside.t11", "keep");
  ASSERT_TRUE(DeleteClub(database_, 0).done());
  EXPECT_FALSE(std::filesystem::exists(folder_ / "teams" / "Alfa.t11"));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "teams" / "Beta.t11"));
  ASSERT_EQ(database_.clubs.size(), 1u);
  EXPECT_EQ(database_.clubs[0].header.arquivo.utf8(), "Beta");

  // A name that would leave the team folder deletes nothing.
  database_.clubs[0].header.arquivo.assign("../outside");
  EXPECT_EQ(DeleteClub(database_, 0).outcome, Outcome::kWriteFailed);
  EXPECT_TRUE(std::filesystem::exists(folder_ / "outside.t11"));
  EXPECT_EQ(database_.clubs.size(), 1u);
}

TEST_F(EditorFolder, DeleteQuestionNamesTheClub) {
  EXPECT_EQ(DeleteClubQuestion(database_, 1),
            "Quer mesmo excluir o time Beta. Campeonatos podem deixar de funcionar corretamente "
            "por isso.");
}

// Beta's 12 players fill slots 0 to 11, so slot 12 is its first empty slot, and that slot's side
// is set to 1 beforehand. Alfa's slot 5 is made a starter first. The moved player keeps his name,
// characteristic and age but lands as a non-starter and with the target slot's side.
TEST_F(EditorFolder, TransferMovesThePlayerAndKeepsTheTargetSlotsSide) {
  database_.clubs[1].squad.lado[12] = 1;
  ASSERT_TRUE(ToggleStarter(database_, kAlfa, 5).done());
  const SlotPlayer moved = UsedSlots(database_.clubs[0])[5];

  ASSERT_TRUE(TransferPlayer(database_, 0, 5, 1).done());
  const auto source = ReadClubFile(ClubPath(0));
  const auto target = ReadClubFile(ClubPath(1));
  EXPECT_TRUE(IsEmptySlot(source->squad.nome[5]));
  EXPECT_EQ(target->squad.nome[12].utf8(), moved.nome);
  EXPECT_EQ(target->squad.caracteristica1[12], moved.caracteristica1);
  EXPECT_EQ(target->squad.idade[12], moved.idade);
  EXPECT_EQ(target->squad.titular[12], 0);
  EXPECT_EQ(target->squad.lado[12], 1);
}

// Filling Beta to 25 leaves it no room, and a club is never its own target. The refused transfer
// leaves Alfa's 14 players untouched.
TEST_F(EditorFolder, TransferToAFullClubOrTheSameClubIsRefused) {
  FillSquad(database_.clubs[1], 24);
  EXPECT_FALSE(CanTransferTo(database_, 0, 1));
  EXPECT_FALSE(CanTransferTo(database_, 0, 0));
  EXPECT_EQ(TransferPlayer(database_, 0, 1, 1).outcome, Outcome::kRefused);
  EXPECT_EQ(UsedSlots(database_.clubs[0]).size(), 14u);
}

// Alfa's players are of kBrasil, so slot 3 goes to the Brazil team, whose slot side 1 survives the
// copy as in transfers. Nationality 3 has no national team in the fixture, and numjogadores 28 is
// past the 25-player limit, so both later call-ups are refused.
TEST_F(EditorFolder, CallUpCopiesAClubPlayerIntoHisNationalTeam) {
  NationalTeamFile& team = *database_.nationalTeams[kBrasil];
  team.lado[0] = 1;
  ASSERT_TRUE(CallUpToNationalTeam(database_, 0, 3).done());
  EXPECT_EQ(team.numjogadores, 1);
  EXPECT_EQ(team.nome[0].utf8(), "Jogador 4");
  EXPECT_EQ(team.lado[0], 1);
  EXPECT_EQ(UsedSlots(database_.clubs[0]).size(), 14u);  // a copy: he stays in his club

  // A player of a country without a national team, or a full team, is refused.
  database_.clubs[0].squad.nacionalidade[4] = 3;
  EXPECT_EQ(CallUpToNationalTeam(database_, 0, 4).outcome, Outcome::kRefused);
  team.numjogadores = 28;
  EXPECT_EQ(CallUpToNationalTeam(database_, 0, 5).outcome, Outcome::kRefused);
}

// The coach check comes before the duplicate check: with no coach the result is kNoNationalCoach,
// and with a coach Brazil gets kNationalTeamExists. Editing also refuses a coach of one space.
// Country 11 has no team yet, so adding it writes a new file with the 5 as nivel, no players and
// no crest.
TEST_F(EditorFolder, NationalTeamDialogRefusalsAndAdding) {
  NationalTeamForm form{kBrasil, "", 5, 0, 0};
  EXPECT_EQ(AddNationalTeam(database_, form).message, kNoNationalCoach);
  form.tecnico = "Outro";
  EXPECT_EQ(AddNationalTeam(database_, form).message, kNationalTeamExists);
  EXPECT_EQ(EditNationalTeam(database_, kBrasil, {kBrasil, " ", 5, 0, 0}).message,
            kNoNationalCoach);

  form.pais = 11;
  ASSERT_TRUE(AddNationalTeam(database_, form).done());
  const auto read = ReadNationalTeamFile(NationalTeamFilePath(folder_.path(), 11));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->pais, 11);
  EXPECT_EQ(read->nivel, 5);
  EXPECT_EQ(read->numjogadores, 0);
  EXPECT_EQ(read->tecnico.utf8(), "Outro");
  EXPECT_TRUE(read->escudo.empty());
}

// For position 0, the second argument picks the labels: with 0 they read F1 to F4, with 1 they
// start at code 0. An outfield position lists ten entries. CharacteristicCode(4, 5) is 9, so the
// F6 entry is stored as 9, and CharacteristicEntry maps 9 back to 5. A code missing from the
// position's list falls back to entry 0.
TEST(CharacteristicChoices, ListsDependOnThePositionAndStoreTheirCodes) {
  EXPECT_EQ(CharacteristicChoices(0, 0),
            (std::vector<std::string>{"F1 - Colocação", "F2 - Def. penalti", "F3 - Reflexo",
                                      "F4 - Saída gol"}));
  EXPECT_EQ(CharacteristicChoices(0, 1).front(), "0 - Colocação");
  const auto outfield = CharacteristicChoices(3, 1);
  ASSERT_EQ(outfield.size(), 10u);
  EXPECT_EQ(outfield.front(), "0 - Armação");
  EXPECT_EQ(outfield.back(), "9 - Velocidade");
  EXPECT_EQ(CharacteristicChoices(4, 0)[5], "F6 - Finalização");
  EXPECT_EQ(CharacteristicCode(0, 2), 2);
  EXPECT_EQ(CharacteristicCode(4, 5), 9);
  EXPECT_EQ(CharacteristicEntry(4, 9), 5);
  EXPECT_EQ(CharacteristicEntry(4, 2), 0);  // a goalkeeper's code on a forward
}

// Extensions are stripped repeatedly, so a.gif.bmp loses both, and a name without a dot comes back
// whole.
TEST(CrestNameOf, RemovesEveryPictureExtension) {
  EXPECT_EQ(CrestNameOf("gremio.png"), "gremio");
  EXPECT_EQ(CrestNameOf("a.gif.bmp"), "a");
  EXPECT_EQ(CrestNameOf("sem_extensao"), "sem_extensao");
}

// escudos under teams holds the club crests and selecoes the national team ones. Only pictures are
// listed (notes.txt is left out), and the names come back sorted rather than in write order.
TEST_F(EditorFolder, CrestListHoldsThePicturesOfTheTeamKindsFolder) {
  for (const char* name : {"b.png", "a.gif", "c.bmp", "notes.txt"})
    tornelio::testing::WriteBytes(folder_ / "teams" / "escudos" / name, "x");
  tornelio::testing::WriteBytes(folder_ / "teams" / "selecoes" / "bra.png", "x");
  EXPECT_EQ(ListCrestPictures(folder_.path(), TeamKind::kClub),
            (std::vector<std::string>{"a.gif", "b.png", "c.bmp"}));
  EXPECT_EQ(ListCrestPictures(folder_.path(), TeamKind::kNationalTeam),
            std::vector<std::string>{"bra.png"});
}

}  // namespace
}  // namespace tornelio::editor::testing
