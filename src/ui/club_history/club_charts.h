#pragma once
// The club's record as pictures: its league position round by round this
// season and its final league position season by season, each chart with
// the same numbers as text in its tool tip and accessible description; a
// line of text stands in for a chart with nothing to draw yet.
#include <QWidget>

#include "world/world.h"

class QChartView;
class QLabel;

namespace tornelio::ui {

class ClubChartsPage : public QWidget {
  Q_OBJECT
 public:
  ClubChartsPage(const World& w, int club, QWidget* parent = nullptr);

  QChartView* roundChart() const { return roundChart_; }
  QChartView* seasonChart() const { return seasonChart_; }
  // The texts shown instead of an empty chart.
  QLabel* roundNumbers() const { return roundNumbers_; }
  QLabel* seasonNumbers() const { return seasonNumbers_; }

 private:
  QChartView* roundChart_;
  QChartView* seasonChart_;
  QLabel* roundNumbers_;
  QLabel* seasonNumbers_;
};

}  // namespace tornelio::ui
