#pragma once
// The custom championship: clubs of the marked countries in one league, with
// the counters of countries and clubs and the limits of 42 and 1000 clubs.

#include <QWidget>
#include <filesystem>

#include "setup/game_mode.h"
#include "world/world.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tornelio::ui {

class CountryGrid;

class CustomChampionshipScreen : public QWidget {
  Q_OBJECT
 public:
  // `files` holds the scanned club files; the start fills `world` with the
  // custom league and its clubs.
  CustomChampionshipScreen(World& world, NewGameFiles& files, const std::filesystem::path& dataDir,
                           QWidget* parent = nullptr);

  CountryGrid* countryGrid() const { return grid_; }
  QPushButton* continueButton() const { return continue_; }
  bool limitLineShown() const;

 signals:
  void backToMenu();
  // The custom league and its clubs are created; the club choice comes next.
  void started();

 private:
  QWidget* buildCounters();
  QWidget* buildOptions();
  QWidget* buildButtons();
  void showSelection();
  void start();

  World& world_;
  NewGameFiles& files_;
  std::vector<OfferedLeague> listed_;
  CountryGrid* grid_ = nullptr;
  QLabel* countries_ = nullptr;
  QLabel* clubs_ = nullptr;
  QLabel* limitLine_ = nullptr;
  QRadioButton* tenClubs_ = nullptr;
  QCheckBox* cup_ = nullptr;
  QPushButton* continue_ = nullptr;
};

}  // namespace tornelio::ui
