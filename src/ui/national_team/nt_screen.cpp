/*
 * Builds the national team's tournament-day window. A header shows the flag, the tournament title,
 * the team name, the coach and the next game; the squad table sits below, with buttons for the
 * tournament table, options, saving and quitting. All text and the squad come from NtScreenModel.
 * Fill refreshes the next game and the squad, and runs at construction and again after the options
 * dialog closes. Lineup and quit are forwarded as signals, and the window refuses every close
 * until CloseForGood has set closing_.
 */
#include "ui/national_team/nt_screen.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "screens/main_screen/main_header.h"
#include "ui/common/background.h"
#include "ui/common/images.h"
#include "ui/common/message_box.h"
#include "ui/common/named_button.h"
#include "ui/common/utf8_text.h"
#include "ui/game/main_screen.h"
#include "ui/game/squad_table.h"
#include "ui/national_team/tournament_table_screen.h"
#include "ui/options/options_screen.h"
#include "ui/saved_games/save_as_screen.h"

namespace tornelio::ui {
namespace {

constexpr int kFlagHeight = 48;

// Any scale above 1.0 makes the label bold as well as larger. For example, 1.6 on a 10 pt font
// gives a bold 16 pt label, while the default 1.0 leaves the font unchanged.
QLabel* Text(const QString& text, QWidget* parent, qreal scale = 1.0) {
  auto* label = new QLabel(text, parent);
  label->setAccessibleName(text);
  QFont font = label->font();
  font.setBold(scale > 1.0);
  font.setPointSizeF(font.pointSizeF() * scale);
  label->setFont(font);
  return label;
}

}  // namespace

NtScreen::NtScreen(World& w, int team, screens::CommandRunner run, std::filesystem::path dataDir,
                   SettingsLocation settings, QWidget* parent)
    : QWidget(parent, Qt::Window),
      w_(w),
      run_(std::move(run)),
      dataDir_(std::move(dataDir)),
      settings_(std::move(settings)),
      model_(w, team),
      table_(new SquadTable(this)),
      lineup_(NamedButton(QStringLiteral("Escalar Time"), this)),
      tournament_(NamedButton(QStringLiteral("Tabela jogos"), this)) {
  // The window deletes itself once a close is accepted, and closeEvent accepts a close only after
  // CloseForGood.
  setAttribute(Qt::WA_DeleteOnClose);
  const QString title = FromUtf8(model_.Title());
  setWindowTitle(title);
  ApplyBackground(this);

  auto* flag = new QLabel(this);
  flag->setPixmap(FlagPixmap(w.clubs[team].pais, dataDir_).scaledToHeight(kFlagHeight));
  auto* name = Text(FromUtf8(model_.TeamName()), this, 1.6);
  coach_ = Text(FromUtf8(model_.CoachText()), this);
  // This label starts empty and Fill sets its text later, so it gets its own accessible name
  // instead of the empty text that Text copied.
  nextGame_ = Text(QString(), this);
  nextGame_->setAccessibleName(QStringLiteral("Próximo jogo"));
  auto* texts = new QVBoxLayout;
  texts->addWidget(Text(title, this, 1.3));
  texts->addWidget(name);
  texts->addWidget(coach_);
  texts->addWidget(nextGame_);
  auto* header = new QHBoxLayout;
  header->addWidget(flag);
  header->addLayout(texts, 1);

  auto* options = NamedButton(QStringLiteral("Opções"), this);
  auto* save = NamedButton(QStringLiteral("Salvar jogo"), this);
  auto* quit = NamedButton(QStringLiteral("Sair do jogo"), this);
  connect(lineup_, &QPushButton::clicked, this, &NtScreen::playRequested);
  connect(tournament_, &QPushButton::clicked, this,
          [this] { TournamentTableScreen(w_, w_.gs.phase, dataDir_, this).exec(); });
  connect(options, &QPushButton::clicked, this, [this] {
    OptionsScreen(w_, run_, SettingsFile(settings_), dataDir_, this).exec();
    // The header and squad are refilled from w_ as it stands after the options dialog returns.
    Fill();
  });
  connect(save, &QPushButton::clicked, this, [this] { SaveCurrentGame(this, w_, dataDir_); });
  connect(quit, &QPushButton::clicked, this, [this] {
    if (Ask(this, kQuitQuestion)) emit quitRequested();
  });
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {tournament_, options, save, quit})
    buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(lineup_);
  lineup_->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(header);
  layout->addWidget(table_, 1);
  layout->addLayout(buttons);
  Fill();
  resize(1000, 680);
}

void NtScreen::Fill() {
  nextGame_->setText(FromUtf8(model_.NextGameText()));
  // The squad's energy and text colours come from the header colours of the team's club entry.
  const screens::HeaderColours colours = screens::HeaderColoursOf(w_.clubs[model_.Team()]);
  table_->Fill(model_.Squad(), 0, colours.energyInText, colours.text);
}

void NtScreen::CloseForGood() {
  // The flag must be set before close, because close delivers the closeEvent that checks it.
  closing_ = true;
  close();
}

// As on the main screen, the game is left from its own button.
void NtScreen::closeEvent(QCloseEvent* event) {
  if (closing_)
    event->accept();
  else
    event->ignore();
}

}  // namespace tornelio::ui
