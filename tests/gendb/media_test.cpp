// Every picture the screens look for loads at the size they expect, and the
// seven sounds are short PCM files.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

#include "generated_database.h"
#include "world/records/coach.h"

namespace tornelio::testing {
namespace fs = std::filesystem;
namespace {

// Builds the image straight from the file name, so a missing file or one Qt cannot decode comes
// back as a null image rather than an error.
QImage Load(const fs::path& file) {
  return QImage(QString::fromStdString(file.string()));
}

// Because ASSERT_FALSE returns only from this helper, a null picture is reported and the caller's
// loop goes on to the next club instead of stopping the whole test.
void ExpectPicture(const fs::path& file, int width, int height) {
  const QImage image = Load(file);
  ASSERT_FALSE(image.isNull()) << file;
  EXPECT_EQ(image.width(), width) << file;
  EXPECT_EQ(image.height(), height) << file;
}

// The crest the game shows: the first of ".png", ".gif", ".bmp" that exists.
fs::path CrestOf(const fs::path& folder, const std::string& name) {
  // The order decides the result when several formats exist side by side: a folder with both
  // "x.png" and "x.gif" yields the PNG, as the game would.
  for (const char* extension : {".png", ".gif", ".bmp"}) {
    if (fs::exists(folder / (name + extension))) return folder / (name + extension);
  }
  // An empty path means no crest in any of the three formats; every caller asserts on it before
  // loading.
  return {};
}

TEST(GeneratedPictures, EveryClubHasACrestAShirtAndAnEighteenPixelMiniCrest) {
  const fs::path teams = Database().root / "teams";
  std::map<std::string, int> crestFormats;
  for (const ClubEntry& entry : Database().clubs) {
    // The one escudo name picks all three pictures: crest by any extension, shirt as PNG and
    // mini-crest as "mini_" plus name as BMP.
    const std::string name(entry.club.header.escudo.view());
    const fs::path crest = CrestOf(teams / "escudos", name);
    ASSERT_FALSE(crest.empty()) << name;
    // The key keeps the leading dot, so the tallies land under ".png", ".gif" and ".bmp", the keys
    // read below.
    ++crestFormats[crest.extension().string()];
    ExpectPicture(crest, 64, 64);
    ExpectPicture(teams / "camisas" / (name + ".png"), 48, 56);
    ExpectPicture(teams / "miniescudos" / ("mini_" + name + ".bmp"), 18, 18);
  }
  // Most crests are PNG, and every crest format is used.
  EXPECT_GT(crestFormats[".png"], crestFormats[".gif"] + crestFormats[".bmp"]);
  EXPECT_GT(crestFormats[".gif"], 0);
  EXPECT_GT(crestFormats[".bmp"], 0);
}

TEST(GeneratedPictures, GifCrestsKeepTheirTransparentCorners) {
  const fs::path escudos = Database().root / "teams" / "escudos";
  int checked = 0;
  // Walks every GIF in the folder, not just those a club points at, so a stray GIF must also pass.
  for (const auto& entry : fs::directory_iterator(escudos)) {
    if (entry.path().extension() != ".gif") continue;
    const QImage image = Load(entry.path());
    ASSERT_FALSE(image.isNull()) << entry.path();
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << entry.path();
    // The centre pixel (32, 32) relies on the 64 by 64 crest size checked above; corner
    // transparent and centre opaque shows the mask survived.
    EXPECT_EQ(qAlpha(image.pixel(32, 32)), 255) << entry.path();
    ++checked;
  }
  // Without this count the loop would pass with no GIF present at all.
  EXPECT_GT(checked, 0);
}

TEST(GeneratedPictures, EveryNationalTeamHasACrestAndAShirt) {
  const fs::path selecoes = Database().root / "teams" / "selecoes";
  for (const auto& [code, team] : Database().nationalTeams) {
    const std::string name(team.escudo.view());
    const fs::path crest = CrestOf(selecoes, name);
    ASSERT_FALSE(crest.empty()) << name;
    ExpectPicture(crest, 64, 64);
    ExpectPicture(selecoes / ("c_" + name + ".png"), 48, 56);
  }
}

TEST(GeneratedPictures, EveryCountryCodeAndStateHasAFlag) {
  const fs::path img = Database().root / "img";
  // The bound is inclusive, so this expects 203 flag files, "0.png" through "202.png".
  for (int code = 0; code <= 202; ++code)
    ExpectPicture(img / "bandeiras" / (std::to_string(code) + ".png"), 24, 16);
  for (int state = 0; state < kStateCount; ++state) {
    ExpectPicture(img / "estados" / (std::to_string(state) + ".png"), 24, 16);
  }
}

TEST(GeneratedPictures, BackgroundsLoad) {
  for (const char* name : {"f01.jpg", "f02.bmp", "f03.bmp"}) {
    EXPECT_FALSE(Load(Database().root / "img" / name).isNull()) << name;
  }
}

// Zeroed and empty defaults mean a short or missing file fails each comparison in the test instead
// of reading past the end.
struct WavFormat {
  std::string riff, wave, fmt;
  std::uint16_t encoding = 0, channels = 0, bits = 0;
  std::uint32_t rate = 0, dataBytes = 0;
};

// Assembles the value from the highest byte down, so bytes 0x44 0xAC at width 2 give 0xAC44, that
// is 44100. Casting through unsigned char stops bytes of 0x80 and above from sign-extending into
// the upper bits.
std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// A file that cannot be opened yields an empty string, which ReadWavHeader turns into a default
// format.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads the fixed 44-byte layout: format tag at 20, channels at 22, rate at 24, bits at 34 and
// data size at 40. These offsets hold only when a 16-byte "fmt " chunk is followed directly by the
// data chunk.
WavFormat ReadWavHeader(const std::string& header) {
  WavFormat format;
  if (header.size() < 44) return format;
  format.riff = header.substr(0, 4);
  format.wave = header.substr(8, 4);
  format.fmt = header.substr(12, 4);
  format.encoding = static_cast<std::uint16_t>(LittleEndian(header, 20, 2));
  format.channels = static_cast<std::uint16_t>(LittleEndian(header, 22, 2));
  format.rate = LittleEndian(header, 24, 4);
  format.bits = static_cast<std::uint16_t>(LittleEndian(header, 34, 2));
  format.dataBytes = LittleEndian(header, 40, 4);
  return format;
}

TEST(GeneratedSounds, TheSevenMatchSoundsArePcmAndLastAFewSeconds) {
  for (const char* name : {"gol1.wav", "goladv.wav", "fimjogo.wav", "penalty.wav", "contusao.wav",
                           "intervalo.wav", "expulsao.wav"}) {
    SCOPED_TRACE(name);
    const std::string bytes = ReadAll(Database().root / "sons" / name);
    const WavFormat format = ReadWavHeader(bytes);
    EXPECT_EQ(format.riff, "RIFF");
    EXPECT_EQ(format.wave, "WAVE");
    EXPECT_EQ(format.fmt, "fmt ");
    EXPECT_EQ(format.encoding, 1);
    ASSERT_GT(format.rate, 0u);
    ASSERT_GT(format.channels, 0);
    ASSERT_EQ(format.bits, 16);
    // Requiring the size to be exactly header plus data rules out any extra chunk or trailing
    // byte, which is what makes the fixed offsets above valid.
    ASSERT_EQ(bytes.size(), 44u + format.dataBytes);
    // Divides the data by bytes per second: at 44100 Hz, one channel and 16 bits that is 88200 per
    // second, so 176400 data bytes last 2 seconds.
    const double seconds =
        static_cast<double>(format.dataBytes) / (format.rate * format.channels * format.bits / 8);
    EXPECT_GT(seconds, 0.5);
    EXPECT_LE(seconds, 4.0);
    // Loud enough to hear, never clipped.
    int peak = 0;
    // Steps over 16-bit samples; the at + 1 bound skips a lone final byte instead of reading past
    // the end.
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
      // The int16 cast makes the sample signed before abs, so 0xFFFF counts as 1, not 65535.
      peak = std::max(peak, std::abs(static_cast<std::int16_t>(LittleEndian(bytes, at, 2))));
    }
    EXPECT_GT(peak, 16000);
    // A peak of 32767 would mean a full-scale sample, which the test treats as clipped.
    EXPECT_LT(peak, 32767);
  }
}

}  // namespace
}  // namespace tornelio::testing
