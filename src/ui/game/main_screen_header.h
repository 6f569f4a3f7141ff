/*
 * Declares the header widget. Its owner calls Show on each refresh and connects to the links
 * returned by the accessors, since the header triggers no command of its own.
 */
#pragma once
// The main screen's header in the club's colours: name, crest, coach, date,
// division, cash, the two confidence bars, team morale and the news.

#include <QWidget>
#include <filesystem>

#include "screens/main_screen/main_header.h"
#include "world/world.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace tornelio::ui {

// Layout is built once in the constructor; only the contents change in Show.
class MainScreenHeader : public QWidget {
  Q_OBJECT
 public:
  explicit MainScreenHeader(QWidget* parent = nullptr);

  // `club` indexes w.clubs for the morale and selects the crest loaded from `dataDir`.
  void Show(const screens::MainHeader& header, const World& w, int club,
            const std::filesystem::path& dataDir);

  QLabel* clubName() const { return name_; }
  QPushButton* coachLink() const { return coach_; }
  QLabel* divisionLabel() const { return division_; }
  QPushButton* cashLink() const { return cash_; }
  QPushButton* newsLink() const { return news_; }
  QPushButton* mailLink() const { return mail_; }
  QPushButton* coloursLink() const { return colours_; }
  QProgressBar* boardBar() const { return board_; }
  QProgressBar* fansBar() const { return fans_; }
  QLabel* moraleLabel() const { return morale_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Colours remembered from the last Show and read by paintEvent.
  screens::HeaderColours shades_{};
  QLabel* crest_;
  QLabel* name_;
  QPushButton* coach_;
  QLabel* date_;
  QLabel* division_;
  QPushButton* cash_;
  QProgressBar* board_;
  QProgressBar* fans_;
  QLabel* morale_;
  QPushButton* news_;
  QPushButton* mail_;
  QPushButton* colours_;
};

}  // namespace tornelio::ui
