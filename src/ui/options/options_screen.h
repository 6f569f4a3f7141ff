#pragma once
// The options screen ("Opções"): match speeds, automatic saves, what the
// match day shows, and which leagues are watched. Every change goes to the
// game at once and to the settings file key by key.

#include <QDialog>
#include <filesystem>
#include <string_view>

#include "files/settings.h"
#include "files/settings_options.h"
#include "screens/common/command_runner.h"
#include "world/world.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QToolButton;

namespace tornelio::ui {

class OptionsScreen : public QDialog {
  Q_OBJECT
 public:
  // A choice changes the game through `run` and is written to `settings`.
  OptionsScreen(World& world, screens::CommandRunner run, SettingsFile settings,
                std::filesystem::path dataDir, QWidget* parent = nullptr);

  // The list or check box of a settings key ("opvelocidade", "opsom", …).
  QComboBox* list(std::string_view key) const;
  QCheckBox* checkBox(std::string_view key) const;
  QListWidget* leagueList() const { return leagues_; }
  QToolButton* coloursButton() const { return colours_; }
  QPushButton* closeButton() const { return close_; }

 protected:
  void done(int result) override;

 private:
  QWidget* BuildOptions();
  QWidget* BuildLeagues();
  QComboBox* BuildList(const Setting& setting, QWidget* parent);
  QCheckBox* BuildCheckBox(const Setting& setting, QWidget* parent);
  void Choose(const Setting& setting, int index);

  World& world_;
  screens::CommandRunner run_;
  SettingsFile settings_;
  std::filesystem::path dataDir_;
  QListWidget* leagues_ = nullptr;
  QToolButton* colours_ = nullptr;
  QPushButton* close_ = nullptr;
};

}  // namespace tornelio::ui
