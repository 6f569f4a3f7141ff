/*
 * Runs the tool's team command on club (.t11) and national team (.s11) files written by the
 * library and checks the pretty-printed JSON it prints. The success tests compare the header
 * fields and the list of filled player slots. A parameterised suite feeds in files that are
 * missing, truncated, of another version or wrongly named. It expects a non-zero exit, an empty
 * stdout and a message on stderr. Each test writes into its own TempDir.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_test_support.h"
#include "files/team_file.h"
#include "files/team_test_support.h"

namespace tornelio {
namespace {

using Json = nlohmann::json;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

using CliResult = testing::CliRun;
// A local name for testing::RunTool.
const auto RunCli = testing::RunTool;

// Fills every header field and two squad slots: index 2 completely and index 10 with only a name.
// The output must list both and skip every empty slot.
ClubFile SampleClub() {
  ClubFile club = NewClubFile();
  ClubHeader& h = club.header;
  h.pais = 29;
  h.valido = 1;
  h.nivel = 18;
  h.nome.assignUtf8("Grêmio");
  h.nomecompleto.assignUtf8("Grêmio Porto Alegrense");
  h.estadio.assignUtf8("Olímpico");
  h.arquivo.assign("gremio");
  h.escudo.assign("gremio");
  h.tecnico.assignUtf8("Felipão");
  h.corfundo = 0x00FF0000;
  h.cortexto = 0x00FFFFFF;
  h.estado = 22;
  h.reputacao = 4;
  ClubSquad& s = club.squad;
  s.nome[2].assignUtf8("Renato Gaúcho");
  s.estrela[2] = 1;
  s.nacionalidade[2] = 29;
  s.idade[2] = 21;
  s.posicao[2] = 4;
  s.titular[2] = 1;
  s.caracteristica1[2] = 8;
  s.caracteristica2[2] = 13;
  s.lado[2] = 0;
  s.extra[2] = 3;
  s.nome[10].assign("nome");
  return club;
}

TEST(TeamCommand, PrintsAClubFileWithItsNonEmptySlots) {
  TempDir dir;
  ASSERT_TRUE(WriteClubFile(dir / "gremio.t11", SampleClub()));

  const CliResult result = RunCli({"team", (dir / "gremio.t11").string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const Json json = Json::parse(result.out);
  EXPECT_EQ(json["tipo"], "clube");
  EXPECT_EQ(json["pais"], 29);
  EXPECT_EQ(json["valido"], 1);
  // versao is not set in SampleClub, yet the output reads 11.
  EXPECT_EQ(json["versao"], 11);
  EXPECT_EQ(json["nivel"], 18);
  EXPECT_EQ(json["nome"], "Grêmio");
  EXPECT_EQ(json["nomecompleto"], "Grêmio Porto Alegrense");
  EXPECT_EQ(json["estadio"], "Olímpico");
  EXPECT_EQ(json["arquivo"], "gremio");
  EXPECT_EQ(json["escudo"], "gremio");
  EXPECT_EQ(json["tecnico"], "Felipão");
  EXPECT_EQ(json["corfundo"], 0x00FF0000);
  EXPECT_EQ(json["cortexto"], 0x00FFFFFF);
  EXPECT_EQ(json["estado"], 22);
  EXPECT_EQ(json["reputacao"], 4);

  // Only the two non-empty slots appear, numbered from 1: index 2 prints as slot 3 and index 10 as
  // slot 11.
  ASSERT_EQ(json["jogadores"].size(), 2u);
  const Json& renato = json["jogadores"][0];
  // The whole player object is compared, so no other key may appear.
  EXPECT_EQ(renato, Json::parse(R"({"slot": 3, "nome": "Renato Gaúcho", "estrela": 1,
      "nacionalidade": 29, "idade": 21, "posicao": 4, "titular": 1, "caracteristica1": 8,
      "caracteristica2": 13, "lado": 0, "extra": 3})"));
  EXPECT_EQ(json["jogadores"][1]["slot"], 11);
  EXPECT_EQ(json["jogadores"][1]["nome"], "nome");
}

TEST(TeamCommand, PrintsANationalTeamFile) {
  TempDir dir;
  NationalTeamFile team = NewNationalTeamFile();
  team.pais = 131;
  team.continente = 4;
  team.escudo.assign("mexico");
  team.tecnico.assignUtf8("Lapuente");
  team.nivel = 19;
  team.valido = 0;
  team.cortexto = 1;
  team.corfundo = 2;
  team.numjogadores = 1;
  team.reputacao = 3;
  team.nome[27].assignUtf8("Hugo Sánchez");
  team.idade[27] = 30;
  team.posicao[27] = 4;
  team.titular[27] = 1;
  team.caracteristica1[27] = 9;
  team.caracteristica2[27] = 5;
  team.estrela[27] = 1;
  team.lado[27] = 1;
  // Upper-case .S11 here and lower-case .s11 in the failure cases are both read as national team
  // files.
  ASSERT_TRUE(WriteNationalTeamFile(dir / "131.S11", team));

  const CliResult result = RunCli({"team", (dir / "131.S11").string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const Json json = Json::parse(result.out);
  // The entire object is compared. National team players carry no nacionalidade or extra key, and
  // index 27 prints as slot 28.
  EXPECT_EQ(json, Json::parse(R"({"tipo": "selecao", "pais": 131, "continente": 4,
      "escudo": "mexico", "tecnico": "Lapuente", "nivel": 19, "valido": 0, "cortexto": 1,
      "corfundo": 2, "numjogadores": 1, "versao": 11, "reputacao": 3, "jogadores": [
      {"slot": 28, "nome": "Hugo Sánchez", "estrela": 1, "idade": 30, "posicao": 4,
       "titular": 1, "caracteristica1": 9, "caracteristica2": 5, "lado": 1}]})"));
}

TEST(TeamCommand, OutputIsPrettyPrinted) {
  TempDir dir;
  ASSERT_TRUE(WriteClubFile(dir / "x.t11", SampleClub()));
  const std::string out = RunCli({"team", (dir / "x.t11").string()}).out;
  // rfind from position 0 tests that the output starts with this text: a two-space indent, with
  // "tipo" as the first key.
  EXPECT_EQ(out.rfind("{\n  \"tipo\": \"clube\",\n", 0), 0u) << out;
}

// Goes through a file so the failure cases get the exact bytes WriteClubFile produces; EXPECT is
// used because the function returns a value.
std::string ClubBytes(const ClubFile& club) {
  TempDir dir;
  EXPECT_TRUE(WriteClubFile(dir / "tmp.t11", club));
  return ReadBytes(dir / "tmp.t11");
}

std::string NoFile() {
  return {};
}
// The first 1000 bytes of a valid club file.
std::string TruncatedClub() {
  return ClubBytes(SampleClub()).substr(0, 1000);
}
// All zero bytes, one short of kNationalTeamFileSize.
std::string TruncatedNationalTeam() {
  return std::string(kNationalTeamFileSize - 1, '\0');
}
std::string GoodClub() {
  return ClubBytes(SampleClub());
}
// A valid file except for the version field.
std::string ClubOfVersion10() {
  ClubFile club = SampleClub();
  club.header.versao = 10;
  return ClubBytes(club);
}

// name labels the case in test output through PrintTo; file is the name created in the temp dir,
// and its extension decides how the tool reads it.
struct FailureCase {
  const char* name;
  const char* file;
  std::string (*content)();  // empty: the file is not created
  const char* message;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
  *out << c.name;
}

class TeamCommandFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(TeamCommandFailure, ExitsNonZeroWithAMessage) {
  const FailureCase& c = GetParam();
  TempDir dir;
  const std::string content = c.content();
  // An empty string from content skips the write, which is how the Missing case ends up with no
  // file.
  if (!content.empty()) WriteBytes(dir / c.file, content);

  const CliResult result = RunCli({"team", (dir / c.file).string()});
  // Any non-zero exit passes; no specific code is required.
  EXPECT_NE(result.exitCode, 0);
  EXPECT_TRUE(result.out.empty()) << result.out;
  EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
}

// UnknownExtension holds valid club bytes, so only the .txt name makes it fail.
INSTANTIATE_TEST_SUITE_P(
    Files, TeamCommandFailure,
    ::testing::Values(
        FailureCase{"Missing", "nada.t11", NoFile, "Arquivo não encontrado"},
        FailureCase{"Truncated", "curto.t11", TruncatedClub, "Arquivo incompleto ou ilegível"},
        FailureCase{"TruncatedNational", "1.s11", TruncatedNationalTeam,
                    "Arquivo incompleto ou ilegível"},
        FailureCase{"OtherVersion", "velho.t11", ClubOfVersion10,
                    "Versão de arquivo não suportada"},
        FailureCase{"UnknownExtension", "time.txt", GoodClub, "Extensão desconhecida"}));

// The top-level --help must list team with its description and exit with 0.
TEST(TeamCommand, HelpDescribesTheCommand) {
  const CliResult result = RunCli({"--help"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_NE(result.out.find("team"), std::string::npos);
  EXPECT_NE(result.out.find("Mostra um arquivo de clube (.t11) ou de seleção (.s11) em JSON"),
            std::string::npos);
}

}  // namespace
}  // namespace tornelio
