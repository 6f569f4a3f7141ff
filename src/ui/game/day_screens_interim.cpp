// Plain stand-ins for the screens of the day flow, so that a season can be
// played from the game window: the lineup is the automatic formation, the
// results and the summary are plain lists with "Continuar >>".
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "matchday/lineup.h"
#include "matchday/lineup_screen.h"
#include "ui/common/utf8_text.h"
#include "ui/game/day_screens.h"

namespace tornelio::ui {
namespace {

QWidget* ListWindow(const QString& title, const QStringList& lines, QWidget* parent,
                    ScreenDone done) {
  auto* window = new QWidget(parent, Qt::Window);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(title);
  auto* list = new QListWidget(window);
  list->addItems(lines);
  list->setAccessibleName(title);
  auto* next = new QPushButton(QStringLiteral("Continuar >>"), window);
  next->setDefault(true);
  next->setAutoDefault(true);
  auto* layout = new QVBoxLayout(window);
  layout->addWidget(list);
  layout->addWidget(next, 0, Qt::AlignRight);
  QObject::connect(next, &QPushButton::clicked, window, [window, done] {
    window->close();
    done();
  });
  window->resize(520, 480);
  window->show();
  next->setFocus();
  return window;
}

QString ClubName(const World& w, int club) {
  if (club < 0 || club >= static_cast<int>(w.clubs.size())) return {};
  return FromUtf8(w.clubs[club].nome.utf8());
}

}  // namespace

// The automatic formation is committed; a squad too short for it gets the
// computer's lineup so that the day can still be played.
QWidget* OpenLineupScreen(World& w, QWidget*, ScreenDone done) {
  constexpr int kFirstFormation = 1;
  const int club = w.gs.humanClub;
  const SavedLineup shirts = AutoFormation(w, club, kFirstFormation, w.gs.phase);
  if (!CommitLineup(w, shirts, true).committed) BuildComputerLineup(w, club);
  done();
  return nullptr;
}

QWidget* OpenRoundResults(World& w, QWidget* parent, ScreenDone done) {
  QStringList lines;
  const Date today = Today(w);
  for (const MatchReport& r : w.relatorios) {
    if (r.date != today) continue;
    lines << QStringLiteral("%1 %2 x %3 %4")
                 .arg(ClubName(w, r.mandante))
                 .arg(r.gols[0])
                 .arg(r.gols[1])
                 .arg(ClubName(w, r.visitante));
  }
  return ListWindow(QStringLiteral("Resultados da rodada"), lines, parent, std::move(done));
}

QWidget* OpenSeasonSummary(World&, const SeasonSummary& summary, QWidget* parent, ScreenDone done) {
  QStringList lines;
  auto add = [&lines](const std::vector<SummaryCompetition>& list) {
    for (const SummaryCompetition& c : list) {
      lines << FromUtf8(c.title);
      lines << QStringLiteral("  Campeão: ") + FromUtf8(c.champion.clubName + c.champion.coach);
      lines << QStringLiteral("  Vice: ") + FromUtf8(c.runnerUp.clubName + c.runnerUp.coach);
      lines << QStringLiteral("  Artilheiro: ") + FromUtf8(c.topScorer.text);
    }
  };
  add(summary.national);
  add(summary.international);
  return ListWindow(QStringLiteral("Fim de temporada"), lines, parent, std::move(done));
}

}  // namespace tornelio::ui
