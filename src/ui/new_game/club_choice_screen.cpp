/*
 * Runs the new-game club choice for each human coach in turn, with coach_ counting from 1 up to
 * humanClubCount. The constructor makes the shared name box, country list and confirm button. A
 * subclass builds its club area, calls finishLayout, and supplies showClubs, pickClub and
 * pickedClub. Confirming hands the name and club to ChooseClub, which may refuse with a message.
 * Otherwise the next coach starts with an empty name, or allChosen is emitted after the last
 * coach. updateConfirm enables the button only when the name is not blank and a club is picked.
 */
#include "ui/new_game/club_choice_screen.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/common/background.h"
#include "ui/common/images.h"
#include "ui/common/message_box.h"
#include "ui/common/utf8_text.h"
#include "ui/new_game/screen_title.h"
#include "world/countries.h"

namespace tornelio::ui {

ClubChoiceScreen::ClubChoiceScreen(World& world, const std::filesystem::path& dataDir,
                                   QWidget* parent)
    : QWidget(parent), world_(world), dataDir_(dataDir) {
  ResetHumanClubs(world_);
  setWindowTitle(QStringLiteral("Escolha do time"));
  ApplyBackground(this);
  name_ = new QLineEdit;
  name_->setMaxLength(25);
  connect(name_, &QLineEdit::textChanged, this, &ClubChoiceScreen::updateConfirm);
  country_ = new QComboBox;
  country_->setIconSize(QSize(24, 16));
  for (const CountryLeague& league : world_.countryLeagues)
    country_->addItem(QIcon(FlagPixmap(league.countryCode, dataDir_)),
                      FromUtf8(CountryName(league.countryCode)));
  confirm_ = new QPushButton;
  confirm_->setDefault(true);
  connect(confirm_, &QPushButton::clicked, this, &ClubChoiceScreen::confirm);
}

void ClubChoiceScreen::finishLayout(QWidget* clubArea) {
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Seu nome:"), name_);
  auto* countryLabel = new QLabel(QStringLiteral("Treinar time do país:"));
  form->addRow(countryLabel, country_);
  // In the custom championship the country row is hidden, and shownLeague always answers league 0.
  const bool custom = world_.gs.countryCode == kCustomChampionship;
  countryLabel->setVisible(!custom);
  country_->setVisible(!custom);

  coachHeading_ = new QLabel;
  QFont font = coachHeading_->font();
  font.setPointSize(12);
  font.setBold(true);
  coachHeading_->setFont(font);
  coachHeading_->setStyleSheet(QStringLiteral("color: #ffd54f;"));

  auto* top = new QHBoxLayout;
  top->addLayout(form, 1);
  top->addWidget(coachHeading_, 0, Qt::AlignRight | Qt::AlignTop);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(confirm_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeScreenTitle(QStringLiteral("Escolha seu time")));
  layout->addLayout(top);
  layout->addWidget(clubArea, 1);
  layout->addLayout(buttons);

  // The handler is connected before the preselection, but the QSignalBlocker keeps that
  // setCurrentIndex from firing it. As a result, showClubs runs exactly once below instead of
  // twice.
  connect(country_, &QComboBox::currentIndexChanged, this, [this] { showClubs(shownLeague()); });
  const int preselected = PreselectedChoiceLeague(world_);
  {
    const QSignalBlocker blocker(country_);
    country_->setCurrentIndex(preselected);
  }
  showClubs(shownLeague());
  showCoach();
}

int ClubChoiceScreen::shownLeague() const {
  const bool custom = world_.gs.countryCode == kCustomChampionship;
  // For example, in custom mode with country_ at index 3, league 0 is still shown.
  return custom ? 0 : country_->currentIndex();
}

void ClubChoiceScreen::updateConfirm() {
  // The name is trimmed first, so a name of only spaces keeps the button disabled.
  confirm_->setEnabled(!name_->text().trimmed().isEmpty() && pickedClub() >= 0);
}

void ClubChoiceScreen::showCoach() {
  const int count = world_.gs.humanClubCount;
  coachHeading_->setText(QStringLiteral("Time %1").arg(coach_));
  // The "Time N" heading appears only when more than one coach is choosing.
  coachHeading_->setVisible(count > 1);
  confirm_->setText(FromUtf8(ChoiceButtonCaption(coach_, count)));
  // The caption and the enabled state both depend on coach_, so both are refreshed after every
  // change of coach.
  updateConfirm();
}

void ClubChoiceScreen::confirm() {
  const int club = pickedClub();
  // This repeats updateConfirm's two conditions, so ChooseClub is never reached without a name and
  // a club.
  if (club < 0 || name_->text().trimmed().isEmpty()) return;
  const std::string refused =
      ChooseClub(world_, names_, coach_, name_->text().trimmed().toStdString(), club);
  // A non-empty result is the refusal text. coach_ is unchanged, so the same coach chooses again.
  if (!refused.empty()) {
    Inform(this, FromUtf8(refused));
    return;
  }
  // For example, with humanClubCount 2, coach 1 advances to coach 2, and coach 2's accepted choice
  // emits allChosen.
  if (coach_ >= world_.gs.humanClubCount) {
    emit allChosen();
    return;
  }
  ++coach_;
  name_->clear();
  // The club area is redrawn after the increment, so it reflects the next coach's turn.
  showClubs(shownLeague());
  showCoach();
}

}  // namespace tornelio::ui
