// Only wave files the game can play whole are taken as sound cues.
#include "files/wave_file.h"

#include <gtest/gtest.h>

#include "team_test_support.h"
#include "wave_test_support.h"

namespace tornelio {
namespace {

TEST(WaveFile, OnlyWholePlayableWavesAreTaken) {
  testing::TempDir dir;
  for (const testing::WaveCase& c : testing::WaveCases()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsPlayableWave(c.bytes), c.playable);
    testing::WriteBytes(dir / "cue.wav", c.bytes);
    EXPECT_EQ(IsPlayableWaveFile(dir / "cue.wav"), c.playable);
  }
}

TEST(WaveFile, MissingAndOversizedFilesAreNotTaken) {
  testing::TempDir dir;
  EXPECT_FALSE(IsPlayableWaveFile(dir / "nada.wav"));
  EXPECT_FALSE(IsPlayableWaveFile(dir.path()));
  // A good header in front of more samples than any cue holds.
  std::string big = testing::Wave({.samples = kLargestWaveFile / 2});
  testing::WriteBytes(dir / "longo.wav", big);
  EXPECT_TRUE(IsPlayableWave(big));
  EXPECT_FALSE(IsPlayableWaveFile(dir / "longo.wav"));
}

}  // namespace
}  // namespace tornelio
