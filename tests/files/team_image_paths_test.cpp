/*
 * Tests how ClubImagePaths finds a team's crest, shirt and mini crest under a data folder from the
 * club's escudo name. A fixture builds a three-club world of one league club, one extra club and
 * one national team, in that order. It writes dummy picture files into a TempDir and asks for the
 * paths; a path is empty when no matching file exists. The tests pin the format preference, the
 * prefixes and folders for clubs and national teams, UTF-8 file names, and refusal of empty names
 * or names reaching outside the folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "files/image_paths.h"
#include "files/team_test_support.h"

namespace tornelio {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::WriteBytes;

constexpr int kLeagueClub = 0;
constexpr int kExtraClub = 1;
constexpr int kNationalTeam = 2;

// A world of one league club, one extra club and one national team, and a
// data folder to put pictures in.
class ImagePathsTest : public ::testing::Test {
 protected:
  // With one league club and one extra club, index 2 is a national team, which is why its pictures
  // are sought in the national-team folder.
  ImagePathsTest() : world(1) {
    world.gs.numclubesliga = 1;
    world.gs.numclubesextra = 1;
    world.clubs.resize(3);
  }

  void Name(int club, std::string_view utf8) { world.clubs[club].escudo.assignUtf8(utf8); }
  // Writes a dummy file at the relative path under the data folder and returns its full path for
  // comparison.
  fs::path Picture(const fs::path& relative) {
    const fs::path file = data / relative;
    WriteBytes(file, "picture");
    return file;
  }
  TeamImagePaths Paths(int club) { return ClubImagePaths(world, club, data.path()); }

  World world;
  TempDir data;
};

// Each newly added format must win over those already present, giving png over gif over bmp.
TEST_F(ImagePathsTest, CrestPrefersPngThenGifThenBmp) {
  Name(kLeagueClub, "inter");
  const fs::path bmp = Picture("teams/escudos/inter.bmp");
  EXPECT_EQ(Paths(kLeagueClub).crest, bmp);
  const fs::path gif = Picture("teams/escudos/inter.gif");
  EXPECT_EQ(Paths(kLeagueClub).crest, gif);
  const fs::path png = Picture("teams/escudos/inter.png");
  EXPECT_EQ(Paths(kLeagueClub).crest, png);
}

TEST_F(ImagePathsTest, ClubShirtAndMiniCrest) {
  Name(kExtraClub, "boca");
  const fs::path shirt = Picture("teams/camisas/boca.png");
  const fs::path mini = Picture("teams/miniescudos/mini_boca.bmp");
  const TeamImagePaths paths = Paths(kExtraClub);
  EXPECT_EQ(paths.shirt, shirt);
  EXPECT_EQ(paths.miniCrest, mini);
  // Only a mini crest and shirt exist, so the crest stays empty rather than borrowing either.
  EXPECT_TRUE(paths.crest.empty());
}

TEST_F(ImagePathsTest, MissingPicturesGiveEmptyPaths) {
  Name(kLeagueClub, "semfoto");
  Picture("teams/camisas/semfoto.bmp");      // shirts are PNG only
  Picture("teams/miniescudos/semfoto.bmp");  // mini crests need "mini_"
  Picture("teams/selecoes/semfoto.png");     // a national team's folder
  const TeamImagePaths paths = Paths(kLeagueClub);
  EXPECT_TRUE(paths.crest.empty());
  EXPECT_TRUE(paths.shirt.empty());
  EXPECT_TRUE(paths.miniCrest.empty());
}

TEST_F(ImagePathsTest, NationalTeamPicturesLieInSelecoes) {
  Name(kNationalTeam, "brasil");
  Picture("teams/escudos/brasil.png");
  Picture("teams/camisas/brasil.png");
  Picture("teams/miniescudos/mini_brasil.bmp");
  // A national team's crest and shirt both come from selecoes, the shirt with a c_ prefix. The
  // club-folder files written above are ignored, and there is no mini crest.
  const fs::path crest = Picture("teams/selecoes/brasil.gif");
  const fs::path shirt = Picture("teams/selecoes/c_brasil.png");
  const TeamImagePaths paths = Paths(kNationalTeam);
  EXPECT_EQ(paths.crest, crest);
  EXPECT_EQ(paths.shirt, shirt);
  EXPECT_TRUE(paths.miniCrest.empty());
}

TEST_F(ImagePathsTest, AccentedNameFindsItsUtf8File) {
  Name(kLeagueClub, "grêmio");
  const fs::path png = Picture(fs::path(u8"teams/escudos/grêmio.png"));
  EXPECT_EQ(Paths(kLeagueClub).crest, png);
}

TEST_F(ImagePathsTest, EmptyOrFolderNamesGiveNoPictures) {
  // Both files exist, so empty results prove the names were refused and not mapped onto them: the
  // empty name would give escudos/.png, and ../outro would reach teams/outro.png.
  Picture("teams/escudos/.png");
  Picture("teams/outro.png");
  for (std::string_view name : {"", "../outro", "..\\outro"}) {
    Name(kLeagueClub, name);
    const TeamImagePaths paths = Paths(kLeagueClub);
    EXPECT_TRUE(paths.crest.empty()) << name;
    EXPECT_TRUE(paths.shirt.empty()) << name;
    EXPECT_TRUE(paths.miniCrest.empty()) << name;
  }
}

}  // namespace
}  // namespace tornelio
