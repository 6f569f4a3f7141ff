/*
 * Shows the countries that have clubs in a grid, lets the player mark some, and keeps three
 * counters, the continue button and a limit warning in step with the marks. Every change of marks
 * in the grid runs showSelection. showSelection asks SummariseCustomSelection for the counts,
 * whether continuing is allowed and whether the limit is passed. Continuing packs the marked
 * countries, the division size and the cup box into a CustomChoice for StartCustomMode. started is
 * emitted only when that call succeeds.
 */
#include "ui/new_game/custom_championship_screen.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/common/background.h"
#include "ui/common/utf8_text.h"
#include "ui/new_game/country_grid.h"
#include "ui/new_game/screen_title.h"

namespace tornelio::ui {
namespace {

// Bold number label for the counters. It reads "0" until showSelection or the caller sets its
// text.
QLabel* CounterValue() {
  auto* label = new QLabel(QStringLiteral("0"));
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

CustomChampionshipScreen::CustomChampionshipScreen(World& world, NewGameFiles& files,
                                                   const std::filesystem::path& dataDir,
                                                   QWidget* parent)
    : QWidget(parent), world_(world), files_(files), listed_(CustomChampionshipCountries(files)) {
  setWindowTitle(QStringLiteral("Campeonato personalizado"));
  ApplyBackground(this);
  grid_ = new CountryGrid(listed_, dataDir);
  connect(grid_, &CountryGrid::marksChanged, this, &CustomChampionshipScreen::showSelection);

  auto* side = new QVBoxLayout;
  side->addWidget(buildCounters());
  side->addWidget(buildOptions());
  side->addStretch(1);
  auto* columns = new QHBoxLayout;
  columns->addWidget(grid_, 3);
  columns->addLayout(side, 2);

  // showSelection controls whether this warning is visible, and limitLineShown reports it.
  limitLine_ = new QLabel(FromUtf8(kCustomLimitLine));
  limitLine_->setWordWrap(true);
  limitLine_->setStyleSheet(QStringLiteral("color: #ffd54f; font-weight: bold;"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeScreenTitle(
      QStringLiteral("Campeonato personalizado"),
      QStringLiteral("(neste tipo de camp. só é disputado a liga e a copa nacional)")));
  layout->addLayout(columns, 1);
  layout->addWidget(limitLine_);
  layout->addWidget(buildButtons());
  // This must come after buildCounters, buildButtons and the limit line exist, because it writes
  // to countries_, clubs_, continue_ and limitLine_. It sets the counters and the button state for
  // the grid's initial marks.
  showSelection();
  resize(720, 520);
}

bool CustomChampionshipScreen::limitLineShown() const {
  return !limitLine_->isHidden();
}

QWidget* CustomChampionshipScreen::buildCounters() {
  auto* box = new QGroupBox(QStringLiteral("Seleção"));
  auto* form = new QFormLayout(box);
  countries_ = CounterValue();
  clubs_ = CounterValue();
  auto* listedCount = CounterValue();
  // Set once at construction, because the list of countries does not change while the screen is
  // open.
  listedCount->setText(QString::number(listed_.size()));
  form->addRow(QStringLiteral("Países com times:"), listedCount);
  form->addRow(QStringLiteral("Países selecionados:"), countries_);
  form->addRow(QStringLiteral("Times selecionados:"), clubs_);
  return box;
}

QWidget* CustomChampionshipScreen::buildOptions() {
  auto* box = new QGroupBox(QStringLiteral("Sistema de disputa:"));
  auto* layout = new QVBoxLayout(box);
  // The 20-club button is not kept. Its sibling buttons in the same box exclude each other, so an
  // unchecked tenClubs_ means 20 clubs in start.
  tenClubs_ = new QRadioButton(QStringLiteral("4 divisões com 10 times cada"));
  tenClubs_->setChecked(true);
  layout->addWidget(tenClubs_);
  layout->addWidget(new QRadioButton(QStringLiteral("2 divisões com 20 times cada")));
  cup_ = new QCheckBox(QStringLiteral("Jogar Copa de clubes"));
  cup_->setChecked(true);
  layout->addSpacing(6);
  layout->addWidget(cup_);
  return box;
}

QWidget* CustomChampionshipScreen::buildButtons() {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* back = new QPushButton(QStringLiteral("<< Voltar"));
  continue_ = new QPushButton(QStringLiteral("Continuar >>"));
  continue_->setDefault(true);
  connect(back, &QPushButton::clicked, this, &CustomChampionshipScreen::backToMenu);
  connect(continue_, &QPushButton::clicked, this, &CustomChampionshipScreen::start);
  layout->addWidget(back);
  layout->addStretch(1);
  layout->addWidget(continue_);
  return row;
}

void CustomChampionshipScreen::showSelection() {
  const CustomSelection selection = SummariseCustomSelection(listed_, grid_->markedCountries());
  countries_->setText(QString::number(selection.countries));
  clubs_->setText(QString::number(selection.clubs));
  continue_->setEnabled(selection.canContinue);
  limitLine_->setVisible(selection.overLimit);
}

void CustomChampionshipScreen::start() {
  const CustomChoice choice{grid_->markedCountries(), tenClubs_->isChecked() ? 10 : 20,
                            cup_->isChecked()};
  // If the start fails, nothing is emitted and the screen stays open with the same marks.
  if (StartCustomMode(world_, files_, choice)) emit started();
}

}  // namespace tornelio::ui
