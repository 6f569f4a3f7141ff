/*
 * Builds a read-only dialog for one filed match. BuildMatchReport supplies a MatchReportView with
 * names, score, stadium, statistics, event lines, formations and starters. The crests and shirt
 * pictures come from the mandante and visitante clubs of w.relatorios[report]. The layout puts the
 * header on top, the events above the statistics on the left, both pitches on the right and the
 * close button at the bottom right. Everything is built in the constructor, and afterwards only
 * the report index and the statistics table are exposed.
 */
#include "ui/day/match_report_screen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "screens/common/event_colour.h"
#include "screens/match_report/match_report_model.h"
#include "ui/common/background.h"
#include "ui/common/images.h"
#include "ui/common/markup_label.h"
#include "ui/common/qt_colour.h"
#include "ui/common/utf8_text.h"
#include "ui/day/pitch_widget.h"
#include "ui/day/shirt_button.h"
#include "ui/day/table_fit.h"

namespace tornelio::ui {
namespace {

// The game's colour names as Qt reads them.
QString LineColour(const std::string& colour) {
  // Turns the game's colour name into "#rrggbb" through EventRgb, so it can be used in a FONT
  // color attribute.
  return ToQColor(screens::EventRgb(colour)).name();
}

}  // namespace

MatchReportScreen::MatchReportScreen(const World& w, int report,
                                     const std::filesystem::path& dataDir, QWidget* parent)
    : QDialog(parent), report_(report), stats_(new QTableWidget(this)) {
  const screens::MatchReportView view = screens::BuildMatchReport(w, report);
  setWindowTitle(QStringLiteral("Relatório do jogo - ") + FromUtf8(view.title));
  ApplyBackground(this);
  stats_->setTabKeyNavigation(false);
  // report must be a valid index into w.relatorios. Index 0 of clubs, names, formation and
  // starters is the home side and index 1 is the away side.
  const MatchReport& r = w.relatorios[report];

  auto* header = new QGridLayout;
  const int clubs[2] = {r.mandante, r.visitante};
  for (int side = 0; side < 2; ++side) {
    auto* crest = new QLabel(this);
    crest->setPixmap(CrestPixmap(w, clubs[side], dataDir)
                         .scaled(56, 56, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto* name = new MarkupLabel(
        "<shad><FONT size=\"14\"><b>" + FromUtf8(view.names[side]) + "</b></FONT></shad>", this);
    // Home: crest then name; away: name then crest, the score between.
    header->addWidget(crest, 0, side * 4, 2, 1);
    header->addWidget(name, 0, side == 0 ? 1 : 3, Qt::AlignCenter);
  }
  auto* score = new MarkupLabel(
      "<shad><FONT size=\"20\"><b>" + FromUtf8(view.score) + "</b></FONT></shad>", this);
  header->addWidget(score, 0, 2, Qt::AlignCenter);
  auto* details = new QLabel(FromUtf8(view.stadium) + " - " + FromUtf8(view.attendance) +
                                 " - Renda: " + FromUtf8(view.receipts),
                             this);
  details->setAlignment(Qt::AlignCenter);
  // The details line sits on the second row, spanning columns 1 to 3 between the two crests.
  header->addWidget(details, 1, 1, 1, 3);
  // Only the name columns stretch, which keeps the crests and the score tight.
  header->setColumnStretch(1, 1);
  header->setColumnStretch(3, 1);

  stats_->setColumnCount(3);
  stats_->setHorizontalHeaderLabels({FromUtf8(view.names[0]), QString(), FromUtf8(view.names[1])});
  stats_->verticalHeader()->hide();
  stats_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  stats_->setAccessibleName(QStringLiteral("Estatísticas"));
  stats_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  stats_->setRowCount(static_cast<int>(view.stats.size()));
  for (int i = 0; i < static_cast<int>(view.stats.size()); ++i) {
    const screens::PanelStat& s = view.stats[i];
    // Only the first statistic is a percentage. For example, a home value of 55 shows as "55%".
    const QString suffix = i == 0 ? QStringLiteral("%") : QString();
    stats_->setItem(i, 0, new QTableWidgetItem(QString::number(s.home) + suffix));
    stats_->setItem(i, 1, new QTableWidgetItem(FromUtf8(s.name)));
    stats_->setItem(i, 2, new QTableWidgetItem(QString::number(s.away) + suffix));
  }
  FitHeightToRows(stats_);

  auto* events = new QGridLayout;
  for (int i = 0; i < static_cast<int>(view.lines.size()); ++i) {
    const screens::ReportLine& line = view.lines[i];
    auto* label = new MarkupLabel("<shad><FONT color=\"" + LineColour(line.colour) + "\">" +
                                      FromUtf8(line.text) + "</FONT></shad>",
                                  this);
    // Event i goes on grid row i. Its side chooses column 0 with left alignment or column 1 with
    // right alignment.
    events->addWidget(label, i, line.side, line.side == 0 ? Qt::AlignLeft : Qt::AlignRight);
  }
  if (view.ellipsis)
    events->addWidget(new QLabel(QStringLiteral("..."), this), static_cast<int>(view.lines.size()),
                      0, 1, 2, Qt::AlignCenter);

  auto* pitches = new QHBoxLayout;
  for (int side = 0; side < 2; ++side) {
    auto* column = new QVBoxLayout;
    column->addWidget(new MarkupLabel(FromUtf8(view.formation[side]), this));
    auto* pitch = new PitchWidget(this);
    pitch->setMinimumSize(340, 420);
    const QPixmap shirtPicture = ShirtPixmap(w, clubs[side], dataDir);
    // Shirts are numbered from 0 in starter order for each pitch. They are non-interactive, so the
    // report cannot be edited.
    int index = 0;
    for (const screens::ReportShirt& s : view.starters[side]) {
      auto* shirt = new ShirtButton(index++, shirtPicture, pitch);
      shirt->setInteractive(false);
      // The Shirt is built from the report shirt, with its two remaining text fields left empty.
      shirt->setShirt({s.player, s.code, s.name, s.number, "", s.improvised, ""}, FromUtf8(s.name));
      pitch->place(shirt, s.code);
    }
    column->addWidget(pitch, 1);
    pitches->addLayout(column);
  }

  auto* close = new QPushButton(QStringLiteral("Fechar >>"), this);
  close->setDefault(true);
  // Fechar accepts the dialog, just like a notice's button.
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  auto* left = new QVBoxLayout;
  left->addLayout(events);
  left->addStretch(1);
  left->addWidget(stats_);
  auto* body = new QHBoxLayout;
  body->addLayout(left, 1);
  body->addLayout(pitches);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(header);
  layout->addLayout(body, 1);
  layout->addWidget(close, 0, Qt::AlignRight);
  resize(1250, 720);
}

}  // namespace tornelio::ui
