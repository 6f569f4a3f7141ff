#pragma once
// The end-of-season screen: the finished season's champions of the chosen
// country and the international winners; "Continuar >>" or Enter goes on.
#include <QWidget>
#include <filesystem>
#include <functional>

#include "flow/season_summary.h"

class QComboBox;
class QListWidget;
class QPushButton;

namespace tornelio::ui {

class SeasonSummaryScreen : public QWidget {
  Q_OBJECT
 public:
  SeasonSummaryScreen(const World& w, SeasonSummary summary, std::function<void()> done,
                      const std::filesystem::path& dataDir = ".", QWidget* parent = nullptr);

  QListWidget* nationalList() const { return national_; }
  QListWidget* internationalList() const { return international_; }
  QComboBox* countryBox() const { return country_; }
  QPushButton* continueButton() const { return continue_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Fill();
  void Continue();

  const World& w_;
  SeasonSummary summary_;
  std::function<void()> done_;
  QComboBox* country_;
  QListWidget* national_;
  QListWidget* international_;
  QPushButton* continue_;
};

}  // namespace tornelio::ui
