#include "ui/common/sounds.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include "files/wave_file.h"

namespace tornelio::ui {
namespace {

// The seven cue files and the names they are played by.
struct SoundFile {
  const char* alias;
  const char* file;
};
constexpr SoundFile kSoundFiles[] = {
    {"gol", "gol1.wav"},          {"goladv", "goladv.wav"},     {"fimjogo", "fimjogo.wav"},
    {"penalty", "penalty.wav"},   {"contusao", "contusao.wav"}, {"intervalo", "intervalo.wav"},
    {"expulsao", "expulsao.wav"},
};

// The registered sounds belong to the application object, so they are gone
// before the multimedia back end shuts down.
class SoundRegistry : public QObject {
 public:
  using QObject::QObject;
  QHash<QString, QSoundEffect*> sounds;
};

QPointer<SoundRegistry>& Registry() {
  static QPointer<SoundRegistry> registry;
  return registry;
}

}  // namespace

void RegisterSounds(const QString& dataDir) {
  delete Registry().data();
  Registry() = new SoundRegistry(QCoreApplication::instance());
  const QDir folder(QDir(dataDir).filePath(QStringLiteral("sons")));
  for (const SoundFile& sound : kSoundFiles) {
    const QFileInfo file(folder.filePath(QString::fromLatin1(sound.file)));
    if (!file.isFile() || !IsPlayableWaveFile(file.absoluteFilePath().toStdString())) continue;
    auto* effect = new QSoundEffect(Registry());
    effect->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    Registry()->sounds.insert(QString::fromLatin1(sound.alias), effect);
  }
}

bool IsSoundRegistered(const QString& name) {
  return Registry() && Registry()->sounds.contains(name);
}

void PlaySound(const QString& name) {
  if (!IsSoundRegistered(name)) return;
  QSoundEffect* effect = Registry()->sounds.value(name);
  // Playing again restarts the cue from its beginning.
  effect->stop();
  effect->play();
}

}  // namespace tornelio::ui
