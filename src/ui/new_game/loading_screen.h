#pragma once
// The loading screen: "Inicializando o jogo..." and a progress bar while the
// team database is read and the world is set up. The work starts half a
// second after the screen opens, so it is painted first, and runs beside the
// user-interface thread, which only shows its progress.

#include <QPixmap>
#include <QWidget>
#include <memory>
#include <thread>

#include "files/settings.h"
#include "setup/game_mode.h"
#include "setup/world_setup.h"
#include "world/world.h"

class QProgressBar;

namespace tornelio::ui {

class LoadingScreen : public QWidget {
  Q_OBJECT
 public:
  // `world` holds the league clubs and the human coaches' clubs, `files`
  // the club files they were created from.
  LoadingScreen(std::unique_ptr<World> world, NewGameFiles files, const HumanCoachNames& names,
                const std::filesystem::path& dataDir, SettingsLocation settings,
                QWidget* parent = nullptr);
  ~LoadingScreen() override;

  int progress() const;
  void showProgress(int percent);
  // The built world, once `built` was emitted.
  std::unique_ptr<World> takeWorld() { return std::move(world_); }

 signals:
  void built(FirstScreen first);

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void startWork();

  std::unique_ptr<World> world_;
  NewGameFiles files_;
  HumanCoachNames names_;
  std::filesystem::path dataDir_;
  SettingsLocation settings_;
  QPixmap background_;
  QProgressBar* bar_ = nullptr;
  bool started_ = false;
  std::thread worker_;
};

}  // namespace tornelio::ui
