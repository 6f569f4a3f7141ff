/*
 * Collects the new-game options: real or custom mode, marked leagues, main country, division size,
 * competitions and the number of human coaches. The competition flags live in boxes_. Each
 * checkbox writes its flag through SetCompetitionBox, and showBoxes copies every flag back to the
 * widgets. showMainCountryTexts renames or hides boxes for the chosen main country. On start the
 * coach count goes into the world first. Custom mode then only emits customModeChosen; real mode
 * hands a RealModeChoice to StartRealMode and emits realModeStarted only when no refusal text
 * comes back.
 */
#include "ui/new_game/game_mode_screen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/common/background.h"
#include "ui/common/images.h"
#include "ui/common/message_box.h"
#include "ui/common/utf8_text.h"
#include "ui/new_game/country_grid.h"
#include "ui/new_game/screen_title.h"
#include "world/countries.h"

namespace tornelio::ui {

GameModeScreen::GameModeScreen(World& world, NewGameFiles& files,
                               const std::filesystem::path& dataDir, QWidget* parent)
    : QWidget(parent), world_(world), files_(files), offered_(OfferedLeagues(files)) {
  setWindowTitle(QStringLiteral("Novo Jogo"));
  ApplyBackground(this);
  // Cup, states and the second continental box start checked. The flags are set before any
  // checkbox exists, and showBoxes shows them later.
  SetCompetitionBox(boxes_, CompetitionBox::kCup, true);
  SetCompetitionBox(boxes_, CompetitionBox::kStates, true);
  SetCompetitionBox(boxes_, CompetitionBox::kContinental2, true);

  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(buildModeBox());
  left->addWidget(buildLeagueBox(dataDir), 1);
  columns->addLayout(left, 3);
  columns->addWidget(buildOptionsColumn(dataDir), 2);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeScreenTitle(QStringLiteral("Novo Jogo")));
  layout->addLayout(columns, 1);
  layout->addWidget(buildButtons());

  // These three calls must follow the builds. The first two walk boxWidgets_, which addBox fills,
  // and the third enables or disables widgets built in both columns.
  showMainCountryTexts();
  showBoxes();
  updateModeControls();
  resize(760, 560);
}

int GameModeScreen::coachCount() const {
  // The group's ids are the coach counts 1 to kMaxHumanCoaches, and the 1 button starts checked,
  // so the id is the count itself.
  return coaches_->checkedId();
}

bool GameModeScreen::customMode() const {
  return customMode_->isChecked();
}

QWidget* GameModeScreen::buildModeBox() {
  auto* box = new QGroupBox(QStringLiteral("Modo de jogo"));
  auto* layout = new QVBoxLayout(box);
  realMode_ = new QRadioButton(QStringLiteral("Jogar campeonatos por países (modo real)"));
  customMode_ = new QRadioButton(QStringLiteral("Jogar campeonato personalizado (modo fantasia)"));
  realMode_->setChecked(true);
  layout->addWidget(realMode_);
  layout->addWidget(customMode_);
  // Only the real-mode button is watched, because checking the custom button unchecks it and so
  // fires toggled as well.
  connect(realMode_, &QRadioButton::toggled, this, &GameModeScreen::updateModeControls);
  return box;
}

QWidget* GameModeScreen::buildLeagueBox(const std::filesystem::path& dataDir) {
  auto* box = new QGroupBox(QStringLiteral("Ligas"));
  auto* layout = new QVBoxLayout(box);
  grid_ = new CountryGrid(offered_, dataDir);
  selectAll_ = new QPushButton(QStringLiteral("Sel. todas"));
  connect(selectAll_, &QPushButton::clicked, grid_, &CountryGrid::markAll);
  layout->addWidget(grid_, 1);
  layout->addWidget(selectAll_, 0, Qt::AlignLeft);
  return box;
}

QWidget* GameModeScreen::buildOptionsColumn(const std::filesystem::path& dataDir) {
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* countryBox = new QGroupBox(QStringLiteral("País principal"));
  auto* countryLayout = new QVBoxLayout(countryBox);
  mainCountry_ = new QComboBox;
  mainCountry_->setIconSize(QSize(24, 16));
  for (const OfferedLeague& league : offered_)
    mainCountry_->addItem(QIcon(FlagPixmap(league.countryCode, dataDir)),
                          FromUtf8(LeagueAdjective(league.countryCode)), league.countryCode);
  // If findData finds no item, the index becomes -1 and currentData().toInt() later yields 0. The
  // connection is made after this preselection, and the constructor shows the texts once the
  // checkboxes exist.
  mainCountry_->setCurrentIndex(mainCountry_->findData(PreselectedMainCountry(offered_)));
  connect(mainCountry_, &QComboBox::currentIndexChanged, this,
          &GameModeScreen::showMainCountryTexts);
  countryLayout->addWidget(mainCountry_);
  layout->addWidget(countryBox);

  auto* formatBox = new QGroupBox(QStringLiteral("Formato das ligas"));
  auto* formatLayout = new QVBoxLayout(formatBox);
  tenClubs_ = new QRadioButton(QStringLiteral("Divisões com 10 times cada"));
  tenClubs_->setChecked(true);
  formatLayout->addWidget(tenClubs_);
  formatLayout->addWidget(new QRadioButton(QStringLiteral("Divisões com 20 times cada")));
  layout->addWidget(formatBox);

  layout->addWidget(buildCompetitionBox());

  auto* coachBox = new QGroupBox(QStringLiteral("Treinadores humanos"));
  auto* coachLayout = new QHBoxLayout(coachBox);
  coaches_ = new QButtonGroup(this);
  for (int n = 1; n <= kMaxHumanCoaches; ++n) {
    auto* choice = new QRadioButton(QString::number(n));
    choice->setChecked(n == 1);
    coaches_->addButton(choice, n);
    coachLayout->addWidget(choice);
  }
  layout->addWidget(coachBox);
  layout->addStretch(1);
  return column;
}

QWidget* GameModeScreen::buildCompetitionBox() {
  competitions_ = new QGroupBox(QStringLiteral("Competições"));
  auto* layout = new QVBoxLayout(competitions_);
  for (const CompetitionSwitch& s : kCompetitionSwitches)
    layout->addWidget(addBox(s.box, FromUtf8(s.label)));
  return competitions_;
}

QCheckBox* GameModeScreen::addBox(CompetitionBox box, const QString& text) {
  auto* widget = new QCheckBox(text);
  // Each widget is paired with its CompetitionBox so that the show methods can find its flag and
  // texts.
  boxWidgets_.emplace_back(box, widget);
  connect(widget, &QCheckBox::clicked, this, [this, box](bool checked) {
    SetCompetitionBox(boxes_, box, checked);
    // Re-reads every flag, not only this one, so the widgets follow whatever SetCompetitionBox
    // stored.
    showBoxes();
  });
  return widget;
}

QWidget* GameModeScreen::buildButtons() {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* back = new QPushButton(QStringLiteral("<< Voltar ao início"));
  auto* start = new QPushButton(QStringLiteral("Iniciar Jogo >>"));
  start->setDefault(true);
  connect(back, &QPushButton::clicked, this, &GameModeScreen::backToMenu);
  connect(start, &QPushButton::clicked, this, &GameModeScreen::start);
  layout->addWidget(back);
  layout->addStretch(1);
  layout->addWidget(start);
  return row;
}

void GameModeScreen::showMainCountryTexts() {
  const MainCountryTexts texts = TextsForMainCountry(mainCountry_->currentData().toInt());
  for (const auto& [box, widget] : boxWidgets_) {
    // The states box is hidden, not renamed, when texts.showStates is false. Boxes without a case
    // keep their label from kCompetitionSwitches.
    switch (box) {
      case CompetitionBox::kCup:
        widget->setText(FromUtf8(texts.cupBox));
        break;
      case CompetitionBox::kStates:
        widget->setVisible(texts.showStates);
        break;
      case CompetitionBox::kContinental1:
        widget->setText(FromUtf8(texts.continental1Box));
        break;
      case CompetitionBox::kContinental2:
        widget->setText(FromUtf8(texts.continental2Box));
        break;
      default:
        break;
    }
  }
}

void GameModeScreen::showBoxes() {
  for (const auto& [box, widget] : boxWidgets_)
    widget->setChecked(boxes_.*SwitchOf(box).checked);
}

void GameModeScreen::updateModeControls() {
  const bool real = realMode_->isChecked();
  // The format box and the coach buttons are left out, so they stay enabled in both modes. start
  // reads the coach count before it checks the mode.
  for (QWidget* widget :
       {static_cast<QWidget*>(grid_), static_cast<QWidget*>(selectAll_),
        static_cast<QWidget*>(mainCountry_), static_cast<QWidget*>(competitions_)})
    widget->setEnabled(real);
}

RealModeChoice GameModeScreen::realModeChoice() const {
  RealModeChoice choice;
  choice.markedCountries = grid_->markedCountries();
  choice.mainCountry = mainCountry_->currentData().toInt();
  choice.clubsPerDivision = tenClubs_->isChecked() ? 10 : 20;
  choice.boxes = boxes_;
  return choice;
}

void GameModeScreen::start() {
  // Set before the branch so that the custom path carries the coach count as well.
  world_.gs.humanClubCount = coachCount();
  if (customMode()) {
    emit customModeChosen();
    return;
  }
  // An empty string means success. Any other text is shown to the player, and the screen stays
  // open.
  const std::string refused = StartRealMode(world_, files_, realModeChoice());
  if (!refused.empty()) {
    Inform(this, FromUtf8(refused));
    return;
  }
  emit realModeStarted();
}

}  // namespace tornelio::ui
