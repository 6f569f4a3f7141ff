#pragma once
// The club choice, one human coach after another: the coach's name, the
// country of the club (real mode) and the club. The ten-club and twenty-club
// screens differ only in how the clubs are offered.

#include <QWidget>
#include <filesystem>

#include "setup/game_mode.h"
#include "world/world.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace tornelio::ui {

class ClubChoiceScreen : public QWidget {
  Q_OBJECT
 public:
  // Before the first coach chooses, every human-club slot is cleared.
  ClubChoiceScreen(World& world, const std::filesystem::path& dataDir, QWidget* parent = nullptr);

  QLineEdit* nameBox() const { return name_; }
  QComboBox* countryList() const { return country_; }
  QPushButton* confirmButton() const { return confirm_; }
  int coachNumber() const { return coach_; }
  const HumanCoachNames& coachNames() const { return names_; }

  // Picks the club as the player would; false when it is not offered or
  // already taken.
  virtual bool pickClub(int club) = 0;
  virtual int pickedClub() const = 0;

 signals:
  // Every human coach has his club; the loading comes next.
  void allChosen();

 protected:
  // Builds the widgets of the club area once, then fills it per country.
  void finishLayout(QWidget* clubArea);
  virtual void showClubs(int countryLeague) = 0;
  int shownLeague() const;
  void updateConfirm();

  World& world_;
  std::filesystem::path dataDir_;

 private:
  void confirm();
  void showCoach();

  HumanCoachNames names_{};
  int coach_ = 1;
  QLabel* coachHeading_ = nullptr;
  QLineEdit* name_ = nullptr;
  QComboBox* country_ = nullptr;
  QPushButton* confirm_ = nullptr;
};

// Divisions of ten: the clubs of divisions "1ª divisão" to "4ª divisão" as
// forty places; a club taken by another coach cannot be pressed.
ClubChoiceScreen* MakeTenClubChoice(World& world, const std::filesystem::path& dataDir);

// Divisions of twenty: one drop-down list per division with mini crests.
ClubChoiceScreen* MakeTwentyClubChoice(World& world, const std::filesystem::path& dataDir);

}  // namespace tornelio::ui
