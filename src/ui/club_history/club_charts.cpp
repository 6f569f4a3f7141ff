#include "ui/club_history/club_charts.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include "competitions/country_clubs.h"
#include "screens/club_history/club_charts_model.h"
#include "ui/common/utf8_text.h"

namespace tornelio::ui {
namespace {

constexpr int kChartHeight = 220;

// A point per value, 1 at the top: a better place is higher.
struct PositionCurve {
  QString title;
  QString xTitle;
  std::vector<std::pair<int, int>> points;  // x, position
  int lowestPlace = 20;
  QString numbers;
};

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
  xAxis->setLabelFormat(QStringLiteral("%d"));
  const int first = curve.points.empty() ? 1 : curve.points.front().first;
  const int last = curve.points.empty() ? 1 : curve.points.back().first;
  xAxis->setRange(first, std::max(last, first + 1));
  xAxis->setTickCount(std::min(last - first + 1, 10) + (last == first ? 1 : 0));
  auto* yAxis = new QValueAxis;
  yAxis->setTitleText(QStringLiteral("Posição"));
  yAxis->setLabelFormat(QStringLiteral("%dº"));
  yAxis->setReverse(true);
  yAxis->setRange(1, curve.lowestPlace);
  yAxis->setTickCount(std::min(curve.lowestPlace, 10));
  chart->addAxis(xAxis, Qt::AlignBottom);
  chart->addAxis(yAxis, Qt::AlignLeft);
  series->attachAxis(xAxis);
  series->attachAxis(yAxis);

  auto* view = new QChartView(chart, parent);
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumHeight(kChartHeight);
  view->setAccessibleName(curve.title);
  view->setAccessibleDescription(curve.numbers);
  view->setToolTip(curve.numbers);
  view->setFocusPolicy(Qt::StrongFocus);
  return view;
}

// The chart's numbers in one selectable line under it.
QLabel* NumbersLabel(const QString& title, const QString& numbers, const QString& none,
                     QWidget* parent) {
  QString text = numbers;
  text.replace(QLatin1Char('\n'), QStringLiteral("; "));
  auto* label = new QLabel(numbers.isEmpty() ? none : text, parent);
  label->setWordWrap(true);
  label->setAccessibleName(title);
  label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  return label;
}

PositionCurve RoundCurve(const World& w, int club) {
  const std::vector<screens::RoundPosition> positions = screens::LeaguePositionsByRound(w, club);
  PositionCurve curve{FromUtf8(screens::kRoundChartTitle),
                      QStringLiteral("Rodada"),
                      {},
                      ClubsPerDivision(w.gs),
                      FromUtf8(screens::RoundPositionsText(positions))};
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
  roundNumbers_ = NumbersLabel(rounds.title, rounds.numbers,
                               QStringLiteral("Nenhuma rodada do campeonato disputada."), this);
  seasonNumbers_ = NumbersLabel(seasons.title, seasons.numbers,
                                QStringLiteral("Nenhuma temporada encerrada."), this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(roundChart_, 1);
  layout->addWidget(roundNumbers_);
  layout->addWidget(seasonChart_, 1);
  layout->addWidget(seasonNumbers_);
}

}  // namespace tornelio::ui
