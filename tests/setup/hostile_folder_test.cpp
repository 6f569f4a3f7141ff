// A team folder as users leave it: truncated files of every length, odd
// names, two files for one national team, thousands of stray files, a club
// file among the national teams, a folder that is not one. A new game then
// builds a world of the good files that keeps every rule, or refuses with a
// message when no team folder is there.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "flow/world_invariants.h"
#include "new_game_support.h"
#include "world/countries.h"

namespace tornelio::hostile_folder_test {
namespace {

using testing::TestDatabase;

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A new game of the folder's Brazilian clubs, with the national teams: the
// good files still make a world that keeps every rule.
void ExpectSoundWorld(const TestDatabase& db) {
  NewGameOptions options = db.OneCountryGame(kBrasil, 9, {{"Ana", "Bra 19"}});
  options.competitions.copaAmerica = true;
  const NewGameResult result = BuildNewGame(options);
  ASSERT_TRUE(result.world) << result.error;
  EXPECT_EQ(CheckWorldInvariants(*result.world), std::vector<std::string>{});
}

struct Case {
  const char* name;
  std::function<void(TestDatabase&)> spoil;
};

TEST(HostileTeamFolder, TheGoodFilesStillMakeASoundWorld) {
  const Case cases[] = {
      {"a club file cut at every length",
       [](TestDatabase& db) {
         const std::string stem = db.AddClub(kBrasil, "Cortado", 10);
         const std::string whole = ReadBytes(db.dir() / "teams" / (stem + ".t11"));
         for (std::size_t cut = 0; cut < whole.size(); cut += 97)
           WriteBytes(db.dir() / "teams" / ("cut" + std::to_string(cut) + ".t11"),
                      whole.substr(0, cut));
       }},
      {"odd names",
       [](TestDatabase& db) {
         const std::string stem = db.AddClub(kBrasil, "Estranho", 10);
         const std::string whole = ReadBytes(db.dir() / "teams" / (stem + ".t11"));
         for (const char* name : {"\xff\xfe.t11", "sem extensao", ".t11", "MAIUSC.T11",
                                  "espaço e acento.t11", "a.t11.bak", "\x01\x02.t11"})
           WriteBytes(db.dir() / "teams" / name, whole);
       }},
      {"two files for one national team",
       [](TestDatabase& db) {
         db.AddNationalTeam(kBrasil, 18);
         std::filesystem::copy_file(db.dir() / "teams" / "selecoes" / "29.s11",
                                    db.dir() / "teams" / "selecoes" / "029.s11");
       }},
      {"thousands of stray files",
       [](TestDatabase& db) {
         for (int i = 0; i < 3000; ++i)
           WriteBytes(db.dir() / "teams" / ("lixo" + std::to_string(i) + ".t11"),
                      std::string(static_cast<std::size_t>(i % 700), static_cast<char>(i)));
       }},
      {"a club file named like a national team",
       [](TestDatabase& db) {
         const std::string stem = db.AddClub(kBrasil, "Infiltrado", 10);
         WriteBytes(db.dir() / "teams" / "selecoes" / "10.s11",
                    ReadBytes(db.dir() / "teams" / (stem + ".t11")));
       }},
      {"national-team files of every length",
       [](TestDatabase& db) {
         db.AddNationalTeam(11, 12);
         const std::string whole = ReadBytes(db.dir() / "teams" / "selecoes" / "11.s11");
         for (std::size_t cut = 0; cut < whole.size(); cut += 131)
           WriteBytes(db.dir() / "teams" / "selecoes" / (std::to_string(100 + cut % 90) + ".s11"),
                      whole.substr(0, cut));
       }},
      {"the national teams' folder is a file",
       [](TestDatabase& db) { WriteBytes(db.dir() / "teams" / "selecoes", "não é pasta"); }},
      {"a folder named like a club file",
       [](TestDatabase& db) {
         std::filesystem::create_directories(db.dir() / "teams" / "pasta.t11");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestDatabase db;
    db.AddClubs(kBrasil, "Bra", 24);
    c.spoil(db);
    ExpectSoundWorld(db);
  }
}

TEST(HostileTeamFolder, ATeamsFolderThatIsAFileIsRefusedWithAMessage) {
  TestDatabase db;
  WriteBytes(db.dir() / "teams", "não é pasta");
  const NewGameResult result = BuildNewGame(db.OneCountryGame(kBrasil, 9, {{"Ana", "Bra 19"}}));
  EXPECT_FALSE(result.world);
  EXPECT_FALSE(result.error.empty());
}

}  // namespace
}  // namespace tornelio::hostile_folder_test
