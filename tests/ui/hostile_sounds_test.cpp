// Damaged, truncated and mislabelled sound files: their cue stays silent,
// and playing every cue neither crashes nor hangs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "files/team_test_support.h"
#include "files/wave_test_support.h"
#include "ui/common/sounds.h"

namespace tornelio::ui {
namespace {

TEST(HostileSounds, DamagedFilesLeaveTheirCueSilent) {
  for (const testing::WaveCase& c : testing::WaveCases()) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    testing::WriteBytes(dir / "sons" / "gol1.wav", c.bytes);
    testing::WriteBytes(dir / "sons" / "fimjogo.wav", c.bytes);
    RegisterSounds(QString::fromStdString(dir.path().string()));
    EXPECT_EQ(IsSoundRegistered(QStringLiteral("gol")), c.playable);
    EXPECT_FALSE(IsSoundRegistered(QStringLiteral("penalty")));
    for (const char* cue : {"gol", "fimjogo", "penalty", "desconhecido"})
      PlaySound(QString::fromLatin1(cue));
    // Let the multimedia back end load and start what was registered.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 50)
      QCoreApplication::processEvents();
  }
  RegisterSounds(QStringLiteral("/nenhuma/pasta"));
  EXPECT_FALSE(IsSoundRegistered(QStringLiteral("gol")));
}

}  // namespace
}  // namespace tornelio::ui
