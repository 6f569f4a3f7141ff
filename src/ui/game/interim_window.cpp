/*
 * Builds a plain window showing the season, each human club with its crest and coach, the current
 * date and the next event of the calendar, with buttons to save the game and to leave. The window
 * owns the world it is given and deletes itself on close, taking the world with it.
 * MakeFirstScreen only builds the window; OpenFirstScreen also shows it and then closes the screen
 * that led there.
 */
#include "ui/game/interim_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "files/saved_game_summary.h"
#include "setup/game_mode.h"
#include "ui/common/background.h"
#include "ui/common/images.h"
#include "ui/common/utf8_text.h"
#include "ui/saved_games/save_as_screen.h"
#include "world/countries.h"
#include "world/date.h"
#include "world/event_codes.h"

namespace tornelio::ui {
namespace {

// A pointSize of 0 keeps the label's default size; white text on a transparent background so it
// reads over the window's background image.
QLabel* Text(const QString& text, int pointSize = 0, bool bold = false) {
  auto* label = new QLabel(text);
  QFont font = label->font();
  if (pointSize > 0) font.setPointSize(pointSize);
  font.setBold(bold);
  label->setFont(font);
  label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  label->setWordWrap(true);
  return label;
}

// The human coaches in turn order, whether the world comes from a new game
// (human clubs) or from a saved game.
std::vector<int> HumanClubs(const World& w) {
  std::vector<int> clubs;
  // Bounded by both the stored count and kMaxHumanCoaches, and negative entries are skipped: with
  // a count of 3 and slots 5, -1, 12 the result is 5 and 12.
  for (int slot = 0; slot < w.gs.humanClubCount && slot < kMaxHumanCoaches; ++slot)
    if (w.gs.humanClubs[slot] >= 0) clubs.push_back(w.gs.humanClubs[slot]);
  return clubs;
}

QString CurrentDate(const World& w) {
  const int day = w.gs.currentDay;
  // currentDay counts from 1; a day outside 1 to the calendar's size gives an empty string, so the
  // label reads "Data: " alone. Day 1 reads calendar entry 0.
  if (day < 1 || day > static_cast<int>(w.calendar.size())) return QString();
  return FromUtf8(FormatDate(w.calendar[static_cast<std::size_t>(day - 1)].date));
}

// The league day reads "Campeonato Nacional - 3ª rodada - 1º turno"; the
// other events by their name.
QString NextEvent(const GameState& gs) {
  // Only the league phase is built here: round 3 of turn 1 reads "3ª rodada - 1º turno"; every
  // other phase takes NextGameText.
  if (gs.phase != kEvLeague) return FromUtf8(NextGameText(gs));
  return QStringLiteral("Campeonato Nacional - %1ª rodada - %2º turno")
      .arg(gs.leagueRound)
      .arg(gs.leagueTurn);
}

// The crest at 48 points, sharp on high-density screens.
QPixmap CrestIcon(const QPixmap& picture) {
  // A missing crest is returned null, leaving the label empty.
  if (picture.isNull()) return picture;
  const qreal ratio = qApp->devicePixelRatio();
  // On a screen with a ratio of 2 the crest is scaled to fit 96 by 96 pixels, then marked with
  // that ratio so layouts size it as 48 by 48.
  QPixmap icon =
      picture.scaled(QSize(48, 48) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  icon.setDevicePixelRatio(ratio);
  return icon;
}

}  // namespace

// The first window of a game until the management screens exist.
class InterimWindow : public QWidget {
 public:
  explicit InterimWindow(std::unique_ptr<World> world) : world_(std::move(world)) {
    // The window owns the world, so deleting it on close also frees the world.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tornelio 2011"));
    ApplyBackground(this);
    const World& w = *world_;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(10);
    layout->addWidget(
        Text(QStringLiteral("Temporada %1").arg(kFirstYear + w.gs.temporada), 18, true));
    layout->addWidget(clubList());
    layout->addWidget(Text(QStringLiteral("Data: ") + CurrentDate(w), 11, true));
    layout->addWidget(Text(QStringLiteral("Próximo evento: ") + NextEvent(w.gs), 11, true));
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* save = new QPushButton(QStringLiteral("Salvar jogo"));
    // The game runs with its data folder as working directory.
    connect(save, &QPushButton::clicked, this,
            [this] { SaveCurrentGame(this, *world_, std::filesystem::current_path()); });
    buttons->addWidget(save);
    auto* close = new QPushButton(QStringLiteral("Sair"));
    // Closing deletes the window and the world with it.
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    resize(580, 300);
  }

 private:
  // Two grid rows per club: the name on the first, the coach and country on the second, with the
  // crest spanning both in column 0.
  QWidget* clubList() {
    const World& w = *world_;
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(0);
    int row = 0;
    for (int club : HumanClubs(w)) {
      auto* crest = new QLabel;
      // The crest is looked up under ".", which relies on the working directory being the data
      // folder, as with saving above.
      crest->setPixmap(CrestIcon(CrestPixmap(w, club, ".")));
      // The fixed 52 by 52 box leaves a margin around the 48-point crest.
      crest->setFixedSize(52, 52);
      const Club& record = w.clubs[static_cast<std::size_t>(club)];
      const int coach = record.tecnico;
      // A club with a negative coach index shows an empty coach name.
      const QString coachName =
          coach >= 0 ? FromUtf8(w.coaches[static_cast<std::size_t>(coach)].nome.utf8()) : QString();
      grid->addWidget(crest, row, 0, 2, 1);
      grid->addWidget(Text(FromUtf8(record.nome.utf8()), 14, true), row, 1);
      grid->addWidget(Text(QStringLiteral("Técnico: ") + coachName + QStringLiteral(" — ") +
                               FromUtf8(CountryName(record.pais)),
                           10),
                      row + 1, 1);
      row += 2;
    }
    // Column 1 takes all the extra width, so the crests stay narrow.
    grid->setColumnStretch(1, 1);
    return box;
  }

  std::unique_ptr<World> world_;
};

QWidget* MakeFirstScreen(std::unique_ptr<World> world) {
  return new InterimWindow(std::move(world));
}

void OpenFirstScreen(std::unique_ptr<World> world, QWidget* parentToClose) {
  QWidget* window = MakeFirstScreen(std::move(world));
  window->show();
  // The old screen is closed only after the new window is shown, so at no moment is there no
  // window on show, which with Qt's default would end the application.
  if (parentToClose != nullptr) parentToClose->close();
}

}  // namespace tornelio::ui
