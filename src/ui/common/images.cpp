/*
 * Loads club pictures and flags from the data folder as pixmaps. Club pictures take their paths
 * from ClubImagePaths, and flags are built from the number under "img". Each one goes through
 * LoadPixmap, so an empty path or a file that cannot be read gives a null pixmap.
 */
#include "ui/common/images.h"

#include "files/image_paths.h"

namespace tornelio::ui {
namespace {

constexpr QSize kMiniCrestSize(18, 18);

QPixmap LoadPixmap(const std::filesystem::path& file) {
  if (file.empty()) return {};
  return QPixmap(QString::fromStdString(file.string()));
}

}  // namespace

QPixmap CrestPixmap(const World& world, int club, const std::filesystem::path& dataDir) {
  return LoadPixmap(ClubImagePaths(world, club, dataDir).crest);
}

QPixmap ShirtPixmap(const World& world, int club, const std::filesystem::path& dataDir) {
  return LoadPixmap(ClubImagePaths(world, club, dataDir).shirt);
}

QPixmap MiniCrestPixmap(const World& world, int club, const std::filesystem::path& dataDir) {
  QPixmap picture = LoadPixmap(ClubImagePaths(world, club, dataDir).miniCrest);
  // A small crest that is not exactly 18 by 18 is dropped, just like a missing one.
  if (picture.size() != kMiniCrestSize) return {};
  return picture;
}

QPixmap FlagPixmap(int country, const std::filesystem::path& dataDir) {
  return LoadPixmap(dataDir / "img" / "bandeiras" / (std::to_string(country) + ".png"));
}

QPixmap StateFlagPixmap(int state, const std::filesystem::path& dataDir) {
  return LoadPixmap(dataDir / "img" / "estados" / (std::to_string(state) + ".png"));
}

}  // namespace tornelio::ui
