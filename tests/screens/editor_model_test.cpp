/*
 * Tests the editor screen's models: club and national-team rows and their sort orders, the side
 * panel of a club, the player grid, the level lists of the club dialogs and the step-by-step
 * loading of a data folder. The two helpers build a club file with only name, country and starting
 * level set, and reduce rows to their names, so most checks compare plain lists of names.
 */
#include "screens/editor/editor_model.h"

#include <gtest/gtest.h>

#include "editor/editor_fixture.h"
#include "screens/editor/editor_choices.h"
#include "screens/editor/editor_loading.h"

namespace tornelio::screens {
namespace {

using editor::EditorDatabase;
using editor::TeamKind;

ClubFile ClubNamed(std::string_view name, int country, int level) {
  ClubFile club = NewClubFile();
  club.header.nome.assignUtf8(name);
  // Country and level codes are narrowed to byte here, as the club header stores them.
  club.header.pais = static_cast<byte>(country);
  club.header.nivel = static_cast<byte>(level);
  return club;
}

std::vector<std::string> RowNames(const std::vector<EditorTeamRow>& rows) {
  std::vector<std::string> names;
  for (const EditorTeamRow& row : rows)
    names.push_back(row.name);
  return names;
}

// Names sort without regard to accents or case.
TEST(EditorClubRows, SortByNameCountryOrLevel) {
  // Peñarol has country 195 and level 20, Bahia and santos have 29 and 18, Grêmio has 29 and 21,
  // so each sort order puts the four in a different sequence.
  EditorDatabase database;
  database.clubs = {ClubNamed("Peñarol", 195, 20), ClubNamed("santos", 29, 18),
                    ClubNamed("Bahia", 29, 18), ClubNamed("Grêmio", 29, 21)};
  using V = std::vector<std::string>;
  EXPECT_EQ(RowNames(ClubRows(database, ClubListSort::kName)),
            (V{"Bahia", "Grêmio", "Peñarol", "santos"}));
  // Country code, then the higher level first, then the name.
  EXPECT_EQ(RowNames(ClubRows(database, ClubListSort::kCountry)),
            (V{"Grêmio", "Bahia", "santos", "Peñarol"}));
  // By level, 21 comes before 20 and then the two clubs of level 18, which fall back to name
  // order: Grêmio, Peñarol, Bahia, santos.
  EXPECT_EQ(RowNames(ClubRows(database, ClubListSort::kLevel)),
            (V{"Grêmio", "Peñarol", "Bahia", "santos"}));
  // Passing true reverses the whole name order.
  EXPECT_EQ(RowNames(ClubRows(database, ClubListSort::kName, true)),
            (V{"santos", "Peñarol", "Grêmio", "Bahia"}));
  const EditorTeamRow first = ClubRows(database, ClubListSort::kName).front();
  // Bahia was pushed third, so the row keeps its index 2 in database.clubs and not its sorted
  // position; country code 29 shows as "Brasil".
  EXPECT_EQ(first.team.index, 2);
  EXPECT_EQ(first.countryName, "Brasil");
}

TEST(EditorNationalRows, OnlyTheFilledSlotsByCountryName) {
  EditorDatabase database;
  for (int code : {29, 3, 11, 9, 10}) {
    database.nationalTeams[code] = NewNationalTeamFile();
    // Each slot's level is set to its own code, so the last row, Brasil in slot 29, showing level
    // 29 proves the level is read from that slot's file.
    database.nationalTeams[code]->nivel = code;
  }
  const auto rows = NationalTeamRows(database);
  // Rows follow the country name with accents ignored, so "Arábia Saudita" comes before "Argélia".
  EXPECT_EQ(RowNames(rows), (std::vector<std::string>{"Alemanha", "Arábia Saudita", "Argélia",
                                                      "Argentina", "Brasil"}));
  EXPECT_EQ(rows[4].level, 29);
  EXPECT_EQ(rows[4].team.kind, TeamKind::kNationalTeam);
}

TEST(EditorPanel, ClubLinesAndColours) {
  EditorDatabase database;
  // With no files in this folder, the panel finds no crest or shirt for the club.
  database.dataRoot = "/nowhere";
  ClubFile club = ClubNamed("Bahia", 29, 18);
  club.header.nomecompleto.assignUtf8("Esporte Clube Bahia");
  club.header.tecnico.assignUtf8("Zé");
  club.header.estadio.assignUtf8("Fonte Nova");
  club.header.estado = 4;
  club.header.reputacao = 3;
  club.header.corfundo = 0x0000FF;  // stored as 0x00BBGGRR
  database.clubs.push_back(club);
  const EditorTeamPanel panel = TeamPanel(database, {TeamKind::kClub, 0});
  EXPECT_EQ(panel.fullName, "Esporte Clube Bahia");
  EXPECT_EQ(panel.coach, "Técnico: Zé");
  EXPECT_EQ(panel.stadium, "Estádio: Fonte Nova");
  EXPECT_EQ(panel.state, "Estado: Bahia");
  EXPECT_EQ(panel.level, "Nível inicial: 18");
  EXPECT_EQ(panel.reputation, "Reputação: Nacional");
  // The low byte 0xFF of corfundo is the red one, so the panel colour comes out as Rgb{255, 0, 0}.
  EXPECT_EQ(panel.background, (Rgb{255, 0, 0}));
  // Without a crest of its own the club shows the empty crest.
  EXPECT_EQ(panel.crest.filename(), "nullescudo.gif");
  EXPECT_TRUE(panel.shirt.empty());
}

TEST(EditorPlayerRows, GridColumnsAndCounts) {
  EditorDatabase database;
  ClubFile club = NewClubFile();
  editor::testing::FillSquad(club, 2);
  club.squad.titular[1] = 1;
  club.squad.estrela[2] = 1;
  club.squad.lado[2] = 1;
  // A second characteristic of 13 makes the column show two names joined by a slash.
  club.squad.caracteristica2[2] = 13;
  database.clubs.push_back(club);
  const auto rows = PlayerRows(database, {TeamKind::kClub, 0});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].position, "Goleiro");
  EXPECT_EQ(rows[0].characteristics, "Reflexo");
  EXPECT_TRUE(rows[1].starter);
  EXPECT_TRUE(rows[2].star);
  // A lado of 1 shows as "E"; the row without it shows "D".
  EXPECT_EQ(rows[2].side, "E");
  EXPECT_EQ(rows[1].side, "D");
  EXPECT_EQ(rows[2].characteristics, "Cruzamento/Velocidade");
  EXPECT_EQ(rows[2].countryName, "Brasil");
  EXPECT_EQ(PlayerCountText(3), "Total: 3 jogadores");
  EXPECT_EQ(StarterCountText(1), "Titulares: 1");
}

TEST(EditorChoices, LevelListsOfTheClubDialogs) {
  const auto adding = ClubLevelChoices(false);
  EXPECT_EQ(adding.size(), 26u);
  EXPECT_EQ(adding.back(), 25);
  const auto editing = ClubLevelChoices(true);
  // Editing keeps the 26 levels of the adding list and goes on from 30, ending with 250 and then
  // 255.
  EXPECT_EQ(editing[26], 30);
  EXPECT_EQ(editing[editing.size() - 2], 250);
  EXPECT_EQ(editing.back(), 255);
  EXPECT_EQ(TransferTitle("Zico"), "Zico para o clube:");
}

class EditorLoadingTest : public editor::testing::EditorFolder {};

TEST_F(EditorLoadingTest, CountsTheClubFilesThenReadsThemOneByOne) {
  EditorLoading loading(folder_.path());
  // The folder of the EditorFolder fixture holds two club files, counted before any is read.
  EXPECT_EQ(loading.clubFileCount(), 2);
  EXPECT_EQ(loading.ProgressText(), "Carregando times: 0 de 2");
  loading.ReadNext();
  EXPECT_EQ(loading.readCount(), 1);
  EXPECT_FALSE(loading.finished());
  loading.ReadNext();
  // Three calls are made for two club files; only after the third does loading report finished,
  // and the taken database also holds Brasil's national team.
  loading.ReadNext();
  EXPECT_TRUE(loading.finished());
  const EditorDatabase database = loading.TakeDatabase();
  EXPECT_EQ(database.clubs.size(), 2u);
  EXPECT_TRUE(editor::HasNationalTeam(database, kBrasil));
}

}  // namespace
}  // namespace tornelio::screens
