/*
 * Draws a club's league position as two line charts, one over the rounds of the current season and
 * one over finished seasons. RoundCurve and SeasonCurve turn the model's position lists into a
 * PositionCurve holding the points, the lowest place (the number of clubs per division) and a text
 * form of the same numbers. PositionChartView builds a chart from a curve with a reversed y-axis,
 * so first place sits at the top. The page creates both charts and both labels, then shows each
 * chart only when it has points and the label in its place otherwise.
 */
#include "ui/club_history/club_charts.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "competitions/country_clubs.h"
#include "screens/club_history/club_charts_model.h"
#include "ui/common/utf8_text.h"

namespace tornelio::ui {
namespace {

// Minimum height of each chart view in pixels.
constexpr int kChartHeight = 250;
// Upper bound on the tick labels per axis, used by WholeNumberTicks.
constexpr int kMostTicks = 10;

// A point per value, 1 at the top: a better place is higher.
struct PositionCurve {
  QString title;
  QString xTitle;
  std::vector<std::pair<int, int>> points;  // x, position
  int lowestPlace = 20;
  QString numbers;
};

// An axis over whole numbers from `first` to `last`, at most ten labels.
void WholeNumberTicks(QValueAxis* axis, int first, int last) {
  axis->setLabelFormat(QStringLiteral("%d"));
  // The range is at least one unit wide, so a single point still gets a usable axis: first 3 and
  // last 3 give the range 3 to 4.
  axis->setRange(first, std::max(last, first + 1));
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickAnchor(first);
  // The interval rounds up so at most ten steps fit: 1 to 38 gives (37 + 9) / 10 = 4, ticks at 1,
  // 5, 9 and so on; 1 to 20 gives 2; a span under ten gives 1.
  axis->setTickInterval(std::max(1, (last - first + kMostTicks - 1) / kMostTicks));
}

QChartView* PositionChartView(const PositionCurve& curve, QWidget* parent) {
  auto* series = new QLineSeries;
  series->setPointsVisible(true);
  for (const auto& [x, position] : curve.points)
    series->append(x, position);

  auto* chart = new QChart;
  chart->addSeries(series);
  chart->setTitle(curve.title);
  chart->legend()->hide();
  chart->setMargins(QMargins(4, 4, 4, 4));

  auto* xAxis = new QValueAxis;
  xAxis->setTitleText(curve.xTitle);
  // The x-range is taken from the first and last points, which relies on the points being in
  // ascending x order; an empty curve falls back to 1 to 1, widened to 1 to 2.
  const int first = curve.points.empty() ? 1 : curve.points.front().first;
  const int last = curve.points.empty() ? 1 : curve.points.back().first;
  WholeNumberTicks(xAxis, first, last);
  auto* yAxis = new QValueAxis;
  yAxis->setTitleText(QStringLiteral("Posição"));
  // Reversed so position 1 is drawn at the top and a lower place number climbs the chart.
  yAxis->setReverse(true);
  WholeNumberTicks(yAxis, 1, curve.lowestPlace);
  chart->addAxis(xAxis, Qt::AlignBottom);
  chart->addAxis(yAxis, Qt::AlignLeft);
  series->attachAxis(xAxis);
  series->attachAxis(yAxis);

  auto* view = new QChartView(chart, parent);
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumHeight(kChartHeight);
  view->setAccessibleName(curve.title);
  // The numbers as text go to the accessible description and the tool tip, so a screen reader or a
  // hover gives what the chart draws.
  view->setAccessibleDescription(curve.numbers);
  view->setToolTip(curve.numbers);
  // Strong focus lets the keyboard reach the chart so its accessible name and description get
  // read.
  view->setFocusPolicy(Qt::StrongFocus);
  return view;
}

// Stands in for a chart with nothing to draw yet.
QLabel* NothingYetLabel(const QString& text, bool shown, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignCenter);
  label->setVisible(shown);
  return label;
}

PositionCurve RoundCurve(const World& w, int club) {
  const std::vector<screens::RoundPosition> positions = screens::LeaguePositionsByRound(w, club);
  PositionCurve curve{FromUtf8(screens::kRoundChartTitle),
                      QStringLiteral("Rodada"),
                      {},
                      ClubsPerDivision(w.gs),
                      FromUtf8(screens::RoundPositionsText(positions))};
  // Rounds are numbered from 1 in the order the model returns the positions.
  for (int i = 0; i < static_cast<int>(positions.size()); ++i)
    curve.points.emplace_back(i + 1, positions[i].position);
  return curve;
}

PositionCurve SeasonCurve(const World& w, int club) {
  const std::vector<screens::SeasonPosition> seasons = screens::LeaguePositionsBySeason(w, club);
  PositionCurve curve{FromUtf8(screens::kSeasonChartTitle),
                      QStringLiteral("Ano"),
                      {},
                      ClubsPerDivision(w.gs),
                      FromUtf8(screens::SeasonPositionsText(seasons))};
  // Each finished season is plotted at its year.
  for (const screens::SeasonPosition& s : seasons)
    curve.points.emplace_back(s.year, s.position);
  return curve;
}

}  // namespace

ClubChartsPage::ClubChartsPage(const World& w, int club, QWidget* parent) : QWidget(parent) {
  const PositionCurve rounds = RoundCurve(w, club);
  const PositionCurve seasons = SeasonCurve(w, club);
  roundChart_ = PositionChartView(rounds, this);
  seasonChart_ = PositionChartView(seasons, this);
  // Both views exist either way; only their visibility depends on having points, so the accessors
  // never return null.
  roundChart_->setVisible(!rounds.points.empty());
  seasonChart_->setVisible(!seasons.points.empty());
  roundNumbers_ = NothingYetLabel(QStringLiteral("Nenhuma rodada do campeonato disputada."),
                                  rounds.points.empty(), this);
  seasonNumbers_ =
      NothingYetLabel(QStringLiteral("Nenhuma temporada encerrada."), seasons.points.empty(), this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(roundChart_, 1);
  layout->addWidget(roundNumbers_);
  layout->addWidget(seasonChart_, 1);
  layout->addWidget(seasonNumbers_);
}

}  // namespace tornelio::ui
