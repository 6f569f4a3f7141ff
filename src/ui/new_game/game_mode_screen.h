#pragma once
// The game-mode screen: real or custom mode, the leagues, the main country,
// the league format, the competitions and the number of human coaches.

#include <QWidget>
#include <filesystem>

#include "setup/game_mode.h"
#include "world/world.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace tornelio::ui {

class CountryGrid;

class GameModeScreen : public QWidget {
  Q_OBJECT
 public:
  // `files` holds the scanned club files; the real mode's start fills
  // `world` with the leagues and their clubs.
  GameModeScreen(World& world, NewGameFiles& files, const std::filesystem::path& dataDir,
                 QWidget* parent = nullptr);

  CountryGrid* leagueGrid() const { return grid_; }
  int coachCount() const;
  bool customMode() const;

 signals:
  void backToMenu();
  // The leagues and their clubs are created; the club choice comes next.
  void realModeStarted();
  void customModeChosen();

 private:
  QWidget* buildModeBox();
  QWidget* buildLeagueBox(const std::filesystem::path& dataDir);
  QWidget* buildOptionsColumn(const std::filesystem::path& dataDir);
  QWidget* buildCompetitionBox();
  QWidget* buildButtons();
  QCheckBox* addBox(CompetitionBox box, const QString& text);
  void showMainCountryTexts();
  void showBoxes();
  void updateModeControls();
  void start();
  RealModeChoice realModeChoice() const;

  World& world_;
  NewGameFiles& files_;
  std::vector<OfferedLeague> offered_;
  CompetitionBoxes boxes_;
  QRadioButton* realMode_ = nullptr;
  QRadioButton* customMode_ = nullptr;
  CountryGrid* grid_ = nullptr;
  QPushButton* selectAll_ = nullptr;
  QComboBox* mainCountry_ = nullptr;
  QRadioButton* tenClubs_ = nullptr;
  QGroupBox* competitions_ = nullptr;
  std::vector<std::pair<CompetitionBox, QCheckBox*>> boxWidgets_;
  QButtonGroup* coaches_ = nullptr;
};

}  // namespace tornelio::ui
