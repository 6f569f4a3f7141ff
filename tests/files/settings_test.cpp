/*
 * Tests the options file tornelio.ini and how its [opcoes] keys become GameState fields.
 * SettingsFile reads and writes single keys through the INI text helpers IniValue and
 * IniWithValue. LoadSettings maps each text to a field, with a default for anything unreadable.
 * LocateSettings chooses between the program folder and the user's configuration folder, keeping a
 * fallback file to read from. Colour texts, the option lists and the options screen's
 * write-then-read round trip are checked as plain functions.
 */
#include "files/settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "files/settings_colours.h"
#include "files/settings_ini.h"
#include "files/settings_options.h"

namespace tornelio {
namespace {

namespace fs = std::filesystem;

// A fresh temporary folder per test, removed afterwards.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Joining the test name with a random number keeps parallel runs and leftovers from earlier
    // runs from sharing a folder.
    dir_ = fs::temp_directory_path() / (std::string("tornelio-settings-") + info->name() + "-" +
                                        std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path File() const { return dir_ / "tornelio.ini"; }

  void WriteFile(const fs::path& path, std::string_view text) const {
    fs::create_directories(path.parent_path());
    // Binary mode keeps the \r\n line ends of the test texts exactly as given.
    std::ofstream(path, std::ios::binary) << text;
  }

  static std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Loads `opcoes` body text into a state that starts filled with garbage, so
  // that every option must be set by the load.
  GameState Load(std::string_view body) const {
    WriteFile(File(), std::string("[opcoes]\n") + std::string(body));
    return LoadInto();
  }

  GameState LoadInto() const {
    GameState gs;
    // Filling every byte with 0x55 makes any field the load fails to set show up as a wrong value.
    std::memset(&gs, 0x55, sizeof gs);
    // The location has no fallback file, so only this file is read.
    SettingsFile({File(), {}}).LoadSettings(gs);
    return gs;
  }

  fs::path dir_;
};

constexpr int32 kAllRed[5] = {kColourRed, kColourRed, kColourRed, kColourRed, kColourRed};

void ExpectColours(const GameState& gs, const int32 (&expected)[5]) {
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(gs.cor[i], expected[i]) << "cor" << i;
}

// ---- Loading into GameState ----

TEST_F(SettingsTest, WithoutAFileEveryOptionGetsItsDefault) {
  const GameState gs = LoadInto();
  // 800 and 600 appear in neither speed list, so a game started without a file shows no speed
  // selected, as the SpeedIndexOf test confirms.
  EXPECT_EQ(gs.opvelocidade, 800);
  EXPECT_EQ(gs.opnhvelocidade, 600);
  EXPECT_EQ(gs.opintervalo, 1);
  EXPECT_EQ(gs.opsom, 1);
  EXPECT_EQ(gs.op_verpenalty, 0);
  EXPECT_EQ(gs.opvertrocatecnicos, 0);
  EXPECT_EQ(gs.opcontrato, 0);
  EXPECT_EQ(gs.opcornalista, 0);
  EXPECT_EQ(gs.opnegrito, 0);
  EXPECT_EQ(gs.opescalacao, 0);
  EXPECT_EQ(gs.opsalvar, 0);
  EXPECT_EQ(gs.opemails, 0);
  EXPECT_EQ(gs.opver41, 0);
  EXPECT_EQ(gs.opver62, 0);
  ExpectColours(gs, kAllRed);
}

TEST_F(SettingsTest, SpeedIndicesBecomeMilliseconds) {
  struct Case {
    std::string value;
    int32 match, otherGames;
  };
  // Indices 0 to 6 map to milliseconds, and the two speeds differ only at 5 and 6. Out-of-range
  // numbers such as 9 and -1 give 600, which is index 3. Text that is not a whole number gives the
  // defaults 800 and 600. Surrounding spaces and a single plus sign are accepted.
  const Case cases[] = {
      {"0", 3000, 3000},   {"1", 2000, 2000}, {"2", 1500, 1500},
      {"3", 600, 600},     {"4", 300, 300},   {"5", 100, 50},
      {"6", 50, 5},        {"9", 600, 600},   {"-1", 600, 600},
      {"  4  ", 300, 300}, {"abc", 800, 600},  // unreadable: the defaults
      {"", 800, 600},      {"2.5", 800, 600}, {"99999999999", 800, 600},
      {"+4", 300, 300},    {"+-4", 800, 600},
  };
  for (const Case& c : cases) {
    const GameState gs = Load("opvelocidade=" + c.value + "\nopnhvelocidade=" + c.value + "\n");
    EXPECT_EQ(gs.opvelocidade, c.match) << '"' << c.value << '"';
    EXPECT_EQ(gs.opnhvelocidade, c.otherGames) << '"' << c.value << '"';
  }
}

TEST_F(SettingsTest, YesNoOptionsReadNotZeroOrExactlyOne) {
  struct Case {
    std::string body;
    byte GameState::*field;
    byte expected;
  };
  // opintervalo, opvertrocatecnicos, opsom and opescalacao are on for any readable number except
  // 0, and also on when the text is unreadable. op_verpenalty, opcornalista and opnegrito are on
  // only for exactly 1.
  const Case cases[] = {
      {"opintervalo=0", &GameState::opintervalo, 0},
      {"opintervalo=2", &GameState::opintervalo, 1},
      {"opintervalo=sim", &GameState::opintervalo, 1},  // unreadable: default on
      {"op_verpenalty=1", &GameState::op_verpenalty, 1},
      {"op_verpenalty=2", &GameState::op_verpenalty, 0},
      {"opvertrocatecnicos=-1", &GameState::opvertrocatecnicos, 1},
      {"opsom=0", &GameState::opsom, 0},
      {"opsom=x", &GameState::opsom, 1},
      {"opcontrato=1", &GameState::opcontrato, 1},
      {"opcornalista=1", &GameState::opcornalista, 1},
      {"opcornalista=5", &GameState::opcornalista, 0},
      {"opnegrito=1", &GameState::opnegrito, 1},
      {"opnegrito=3", &GameState::opnegrito, 0},
      {"opescalacao=4", &GameState::opescalacao, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Load(c.body).*c.field, c.expected) << c.body;
}

TEST_F(SettingsTest, ListIndicesOutOfRangeFallBackToTheFirstItem) {
  struct Case {
    std::string body;
    int32 GameState::*field;
    int32 expected;
  };
  // In-range values are kept. Out-of-range or unreadable values fall back to item 0, as for
  // opsalvar 7 and -2, opemails 4 and opver62 2.
  const Case cases[] = {
      {"opsalvar=3", &GameState::opsalvar, 3},  {"opsalvar=7", &GameState::opsalvar, 0},
      {"opsalvar=-2", &GameState::opsalvar, 0}, {"opsalvar=x", &GameState::opsalvar, 0},
      {"opemails=2", &GameState::opemails, 2},  {"opemails=4", &GameState::opemails, 0},
      {"opver41=1", &GameState::opver41, 1},    {"opver61=1", &GameState::opver61, 1},
      {"opver62=2", &GameState::opver62, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Load(c.body).*c.field, c.expected) << c.body;
}

TEST_F(SettingsTest, ColoursInBothForms) {
  // Colour names match ignoring case. $ values are read as hex with red in the low byte, as clRed
  // being 0x0000FF shows, so clskyblue gives 0xF0CAA6.
  const GameState gs = Load(
      "cor0=clBlack\ncor1=$0064B3B3\ncor2=clskyblue\ncor3=$00a3d1d1\n"
      "cor4=clMoneyGreen\n");
  ExpectColours(gs, {0x000000, 0x64B3B3, 0xF0CAA6, 0xA3D1D1, 0xC0DCC0});
}

TEST_F(SettingsTest, OneUnreadableOrMissingColourMakesAllFiveRed) {
  // A bad name, a missing cor4, or $01000000 with its top byte set each reset all five colours to
  // red, not only the bad one.
  const std::string cases[] = {
      "cor0=clBlack\ncor1=clBlack\ncor2=azul\ncor3=clBlack\ncor4=clBlack\n",
      "cor0=clBlack\ncor1=clBlack\ncor2=clBlack\ncor3=clBlack\n",
      "cor0=clBlack\ncor1=clBlack\ncor2=clBlack\ncor3=clBlack\ncor4=$01000000\n",
  };
  for (const std::string& body : cases)
    ExpectColours(Load(body), kAllRed);
}

// ---- Colour texts ----

TEST(ColourText, Parse) {
  struct Case {
    std::string_view text;
    std::optional<int32> colour;
  };
  // A $ value takes at most eight hex digits, no sign, and a zero top byte. Names need the cl
  // prefix and must match exactly, and plain decimal is refused.
  const Case cases[] = {
      {"clRed", 0x0000FF},         {"CLBLUE", 0xFF0000},         {"clCream", 0xF0FBFF},
      {"clMedGray", 0xA4A0A0},     {"$00A3D1D1", 0xA3D1D1},      {"$00ffffff", 0xFFFFFF},
      {"$FF", 0x0000FF},           {"", std::nullopt},           {"$", std::nullopt},
      {"$00GG0000", std::nullopt}, {"$000000000", std::nullopt}, {"$-1", std::nullopt},
      {"$FF00000F", std::nullopt},  // not an RGB value
      {"red", std::nullopt},       {"clRed2", std::nullopt},     {"16711680", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParseColourText(c.text), c.colour) << c.text;
}

TEST(ColourText, FormatWritesEightHexDigitsAndReadsBack) {
  // Formatting always writes $ and eight upper-case digits, which parse back to the same colour.
  EXPECT_EQ(FormatColourText(0x499494), "$00499494");
  EXPECT_EQ(FormatColourText(kColourRed), "$000000FF");
  for (int32 colour : kDefaultListColours) {
    EXPECT_EQ(ParseColourText(FormatColourText(colour)), colour);
  }
}

// ---- Reading and writing keys ----

TEST_F(SettingsTest, ReadSettingGivesNofoundForAMissingFileSectionOrKey) {
  // nofound is returned alike for a missing file, a missing section or a missing key. The same key
  // under another section does not count.
  const SettingsFile settings({File(), {}});
  EXPECT_EQ(settings.ReadSetting("opsom"), "nofound");
  WriteFile(File(), "[outra]\nopsom=1\n[opcoes]\nopintervalo=0\n");
  EXPECT_EQ(settings.ReadSetting("opsom"), "nofound");
  EXPECT_EQ(settings.ReadSetting("opintervalo"), "0");
}

TEST_F(SettingsTest, ReadToleratesCaseSpacesCommentsAndCrlf) {
  // Section and key names match ignoring case and surrounding spaces, lines starting with ; or #
  // are skipped, and \r is stripped from values.
  WriteFile(File(),
            "; preferences\r\n\r\n  [ OPCOES ]  \r\n# comment\r\n  OpSom  =  0  \r\n"
            "opsalvar=2\r\n");
  const SettingsFile settings({File(), {}});
  EXPECT_EQ(settings.ReadSetting("opsom"), "0");
  EXPECT_EQ(settings.ReadSetting("OPSALVAR"), "2");
  const GameState gs = LoadInto();
  EXPECT_EQ(gs.opsom, 0);
  EXPECT_EQ(gs.opsalvar, 2);
}

TEST_F(SettingsTest, WriteThenReadBack) {
  const SettingsFile settings({File(), {}});
  // A new file gets the section first and \n line ends. Rewriting a key replaces its line where it
  // stands, so cor0 stays after it.
  settings.WriteSetting("opvelocidade", "4");
  settings.WriteSetting("cor0", FormatColourText(0x499494));
  settings.WriteSetting("opvelocidade", "5");
  EXPECT_EQ(settings.ReadSetting("opvelocidade"), "5");
  EXPECT_EQ(settings.ReadSetting("cor0"), "$00499494");
  EXPECT_EQ(ReadFile(File()), "[opcoes]\nopvelocidade=5\ncor0=$00499494\n");
}

TEST_F(SettingsTest, WritingKeepsOtherSectionsKeysAndComments) {
  // The key is matched ignoring case and its line is rewritten in the new spelling. A new key goes
  // after the section's last key, before the blank line. The final x=y line gains \r\n, following
  // the file's own line ends.
  WriteFile(File(),
            "[janela]\r\nopsom=7\r\n\r\n[Opcoes]\r\n; speeds\r\nOPSOM=1\r\nopsalvar=2\r\n\r\n"
            "[fim]\r\nx=y");
  const SettingsFile settings({File(), {}});
  settings.WriteSetting("opsom", "0");
  settings.WriteSetting("opemails", "3");
  EXPECT_EQ(ReadFile(File()),
            "[janela]\r\nopsom=7\r\n\r\n[Opcoes]\r\n; speeds\r\nopsom=0\r\nopsalvar=2\r\n"
            "opemails=3\r\n\r\n[fim]\r\nx=y\r\n");
}

TEST_F(SettingsTest, WritesThatCannotBeDoneAreIgnored) {
  // A file standing where the folder should be makes the write fail quietly: nothing is thrown and
  // nothing becomes readable.
  WriteFile(dir_ / "not-a-folder", "x");
  const SettingsFile blocked({dir_ / "not-a-folder" / "tornelio.ini", {}});
  EXPECT_NO_THROW(blocked.WriteSetting("opsom", "1"));
  EXPECT_EQ(blocked.ReadSetting("opsom"), "nofound");

  // A line break would let the value write a line of its own.
  const SettingsFile settings({File(), {}});
  // A value holding a line break and a key holding '=' are both dropped, so no file is created.
  settings.WriteSetting("opsom", "1\n[outra]");
  settings.WriteSetting("op=som", "1");
  EXPECT_FALSE(fs::exists(File()));
}

// ---- Location of the file ----

TEST(SettingsLocation, ProgramFolderWhenWritableElseTheUserConfiguration) {
  const fs::path program = "/opt/tornelio";
  const fs::path programFile = program / "tornelio.ini";
  struct Case {
    bool writable;
    ConfigEnvironment env;
    fs::path file;
    fs::path fallback;
  };
  // A writable program folder wins. Otherwise an absolute XDG_CONFIG_HOME is used, or else
  // HOME/.config, with the program file as the fallback. When both are empty, the program file is
  // used with no fallback.
  const Case cases[] = {
      {true, {"/x/config", "/home/ana"}, programFile, {}},
      {false, {"/x/config", "/home/ana"}, "/x/config/tornelio/tornelio.ini", programFile},
      {false, {"", "/home/ana"}, "/home/ana/.config/tornelio/tornelio.ini", programFile},
      {false, {"relative", "/home/ana"}, "/home/ana/.config/tornelio/tornelio.ini", programFile},
      {false, {"", ""}, programFile, {}},  // nowhere else to go
  };
  for (const Case& c : cases) {
    const SettingsLocation where = LocateSettings(program, c.writable, c.env);
    EXPECT_EQ(where.file, c.file) << c.env.xdgConfigHome << " " << c.env.home;
    EXPECT_EQ(where.fallback, c.fallback) << c.env.xdgConfigHome << " " << c.env.home;
  }
}

TEST_F(SettingsTest, ConfigurationFileIsReadWhenItExistsAndStartsFromTheProgramFile) {
  const fs::path program = dir_ / "program";
  const fs::path configFile = dir_ / "config" / "tornelio" / "tornelio.ini";
  WriteFile(program / "tornelio.ini", "[opcoes]\nopsom=0\nopsalvar=2\n");
  // Reads fall back to the program file until the configuration file exists. The first write puts
  // the program file's content, with the change, into the configuration file and leaves the
  // program file as it was.
  const SettingsFile settings(
      LocateSettings(program, false, {(dir_ / "config").string(), "/home/ana"}));
  ASSERT_EQ(settings.location().file, configFile);

  EXPECT_EQ(settings.ReadSetting("opsom"), "0");  // from the program folder
  settings.WriteSetting("opsom", "1");
  EXPECT_EQ(ReadFile(configFile), "[opcoes]\nopsom=1\nopsalvar=2\n");
  EXPECT_EQ(ReadFile(program / "tornelio.ini"), "[opcoes]\nopsom=0\nopsalvar=2\n");
  EXPECT_EQ(settings.ReadSetting("opsom"), "1");
}

TEST_F(SettingsTest, WritableFolderCheckLeavesNoTrace) {
  // The writability check creates no tornelio.ini and leaves an existing one unchanged.
  EXPECT_TRUE(CanWriteSettingsIn(dir_));
  EXPECT_FALSE(fs::exists(File()));

  WriteFile(File(), "[opcoes]\nopsom=0\n");
  EXPECT_TRUE(CanWriteSettingsIn(dir_));
  EXPECT_EQ(ReadFile(File()), "[opcoes]\nopsom=0\n");

  EXPECT_FALSE(CanWriteSettingsIn(dir_ / "missing"));
  EXPECT_FALSE(CanWriteSettingsIn(File()));  // a file, not a folder
}

TEST_F(SettingsTest, ForProgramUsesAWritableProgramFolder) {
  // The test folder is writable, so ForProgram keeps the file in the program folder itself.
  EXPECT_EQ(SettingsFile::ForProgram(dir_).location().file, File());
}

// ---- INI text ----

TEST(IniText, AddsKeysAtTheEndOfTheirSectionOrAppendsTheSection) {
  struct Case {
    std::string_view before, after;
  };
  // A key is added after the section's last key, before blank lines and comments that lead into
  // the next section. Text without the section gets the section appended, with a line break added
  // first when the text lacks one.
  const Case cases[] = {
      {"", "[opcoes]\nk=v\n"},
      {"[a]\nx=1", "[a]\nx=1\n[opcoes]\nk=v\n"},
      {"[opcoes]\nx=1\n\n; about b\n[b]\n", "[opcoes]\nx=1\nk=v\n\n; about b\n[b]\n"},
      {"[opcoes]\n[b]\nk=1\n", "[opcoes]\nk=v\n[b]\nk=1\n"},
      {"k=1\n[opcoes]\n", "k=1\n[opcoes]\nk=v\n"},  // a key before any section is no one's
  };
  for (const Case& c : cases)
    EXPECT_EQ(IniWithValue(c.before, "opcoes", "k", "v"), c.after);
}

TEST(IniText, FirstOccurrenceWins) {
  // Only the first [opcoes] section and its first k are read or changed. A line without = holds no
  // value, while k= holds an empty one.
  const std::string_view text = "[opcoes]\nk=1\nk=2\n[opcoes]\nk=3\n";
  EXPECT_EQ(IniValue(text, "opcoes", "k"), "1");
  EXPECT_EQ(IniWithValue(text, "opcoes", "k", "9"), "[opcoes]\nk=9\nk=2\n[opcoes]\nk=3\n");
  EXPECT_EQ(IniValue("[opcoes]\nk\n", "opcoes", "k"), std::nullopt);
  EXPECT_EQ(IniValue("[opcoes]\nk=\n", "opcoes", "k"), "");
}

// ---- Option lists ----

TEST(OptionLists, SpeedListsShowTheIndexOfTheirMilliseconds) {
  // SpeedIndexOf returns -1 for milliseconds that are not in the list.
  EXPECT_EQ(SpeedIndexOf(kMatchSpeedMs, 600), 3);
  EXPECT_EQ(SpeedIndexOf(kMatchSpeedMs, 800), -1);  // a game started without a file
  EXPECT_EQ(SpeedIndexOf(kOtherGamesSpeedMs, 5), 6);
  EXPECT_EQ(SpeedIndexOf(kMatchSpeedMs, 5), -1);
}

TEST(OptionLists, EveryListHasItsItems) {
  int lists = 0;
  for (const Setting& setting : kSettings) {
    if (setting.items.empty()) continue;
    ++lists;
    EXPECT_FALSE(setting.label.empty()) << setting.key;
    EXPECT_GE(setting.items.size(), 2u) << setting.key;
    if (setting.kind == SettingKind::kSpeed) {
      EXPECT_EQ(setting.items.size(), setting.speeds.size()) << setting.key;
    }
  }
  // Seven settings show a list. Colour keys such as cor0 are not in kSettings at all.
  EXPECT_EQ(lists, 7);
  EXPECT_EQ(FindSetting("opnhvelocidade")->items[6], "Ultrasonica");
  EXPECT_EQ(FindSetting("cor0"), nullptr);
}

// What the options screen chooses and writes is what a new game reads back.
TEST(OptionLists, EveryShownChoiceReadsBack) {
  for (const Setting& setting : kSettings) {
    if (setting.label.empty()) continue;
    // Yes/no settings have no items and so two choices, 0 and 1. Both ApplySetting and
    // LoadSettingsFromText must lead SettingIndex back to the chosen index.
    const int choices = setting.items.empty() ? 2 : static_cast<int>(setting.items.size());
    for (int index = 0; index < choices; ++index) {
      GameState chosen{};
      ASSERT_TRUE(ApplySetting(setting.key, std::to_string(index), chosen));
      EXPECT_EQ(SettingIndex(setting, chosen), index) << setting.key;
      GameState read{};
      LoadSettingsFromText(
          "[opcoes]\n" + std::string(setting.key) + "=" + std::to_string(index) + "\n", read);
      EXPECT_EQ(SettingIndex(setting, read), index) << setting.key << "=" << index;
    }
  }
}

}  // namespace
}  // namespace tornelio
