// The ten-club screen: four columns of ten places, one per division.

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/common/images.h"
#include "ui/new_game/club_choice_screen.h"

namespace tornelio::ui {
namespace {

constexpr int kColumns = 4;
// With four columns of ten places, kRows is 10, and place p sits in row 1 + p % 10 of column p /
// 10; for example, place 13 goes to row 4 of column 1.
constexpr int kRows = kTenClubScreenPlaces / kColumns;

class TenClubChoice : public ClubChoiceScreen {
 public:
  TenClubChoice(World& world, const std::filesystem::path& dataDir)
      : ClubChoiceScreen(world, dataDir) {
    auto* area = new QWidget;
    auto* grid = new QGridLayout(area);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(3);
    // Button ids are the place indexes into places_, which pickClub and pickedClub rely on.
    group_ = new QButtonGroup(this);
    for (int column = 0; column < kColumns; ++column) {
      headings_[column] = new QLabel;
      headings_[column]->setAlignment(Qt::AlignCenter);
      headings_[column]->setStyleSheet(QStringLiteral("font-weight: bold; color: #ffd54f;"));
      grid->addWidget(headings_[column], 0, column);
      grid->setColumnStretch(column, 1);
    }
    for (int place = 0; place < kTenClubScreenPlaces; ++place) {
      auto* button = new QPushButton;
      button->setCheckable(true);
      button->setFocusPolicy(Qt::StrongFocus);
      button->setIconSize(QSize(18, 18));
      button->setStyleSheet(kPlaceStyle);
      group_->addButton(button, place);
      // Row 0 holds the headings, so the places fill rows 1 to kRows.
      grid->addWidget(button, 1 + place % kRows, place / kRows);
    }
    // The stretch row below the last place keeps the buttons together at the top.
    grid->setRowStretch(kRows + 1, 1);
    connect(group_, &QButtonGroup::idClicked, this, [this] { updateConfirm(); });
    finishLayout(area);
    resize(760, 500);
  }

  bool pickClub(int club) override {
    for (int place = 0; place < kTenClubScreenPlaces; ++place) {
      const ClubOption& option = places_[static_cast<std::size_t>(place)];
      if (option.club != club) continue;
      QAbstractButton* button = group_->button(place);
      if (!button->isEnabled()) return false;
      // Uses click() rather than setChecked, so idClicked fires and updateConfirm runs as it does
      // for a user click.
      button->click();
      return true;
    }
    return false;
  }

  int pickedClub() const override {
    const int place = group_->checkedId();
    // Returns -1 when no place is checked, for example right after showClubs cleared the pick.
    return place < 0 ? -1 : places_[static_cast<std::size_t>(place)].club;
  }

 protected:
  void showClubs(int countryLeague) override {
    places_ = TenClubScreenChoices(world_, countryLeague);
    // The pick is cleared before the new clubs are shown, since a checked place may now hold
    // another club.
    clearPick();
    for (int place = 0; place < kTenClubScreenPlaces; ++place)
      showPlace(place, places_[static_cast<std::size_t>(place)]);
    for (int column = 0; column < kColumns; ++column) {
      // The column's first place names the division; if that place is empty, the heading is blank.
      const int first = places_[static_cast<std::size_t>(column * kRows)].club;
      headings_[column]->setText(
          first < 0 ? QString() : QStringLiteral("%1ª divisão").arg(world_.clubs[first].divisao));
    }
    updateConfirm();
  }

 private:
  static constexpr const char* kPlaceStyle =
      "QPushButton { text-align: left; padding: 3px 6px; font-weight: normal; }"
      "QPushButton:checked { background: #f9a825; color: black; font-weight: bold; }";

  void clearPick() {
    // An exclusive group always keeps one button checked, so exclusivity is lifted while all
    // buttons are unchecked.
    group_->setExclusive(false);
    for (QAbstractButton* button : group_->buttons())
      button->setChecked(false);
    group_->setExclusive(true);
  }

  void showPlace(int place, const ClubOption& option) {
    QAbstractButton* button = group_->button(place);
    const bool empty = option.club < 0;
    button->setVisible(!empty);
    // Empty places are hidden, and the method returns before world_.clubs is indexed with a
    // negative number.
    if (empty) return;
    const Club& club = world_.clubs[option.club];
    button->setText(QString::fromStdString(club.nome.utf8()));
    button->setIcon(QIcon(MiniCrestPixmap(world_, option.club, dataDir_)));
    // Clubs that are not selectable stay visible but disabled, with a tooltip that gives the
    // reason. The accessible texts copy the label and the tooltip.
    button->setEnabled(option.selectable);
    button->setToolTip(option.selectable ? QString()
                                         : QStringLiteral("Este time já é de um treinador humano"));
    button->setAccessibleName(button->text());
    button->setAccessibleDescription(button->toolTip());
  }

  QButtonGroup* group_ = nullptr;
  std::array<QLabel*, kColumns> headings_{};
  std::array<ClubOption, kTenClubScreenPlaces> places_{};
};

}  // namespace

ClubChoiceScreen* MakeTenClubChoice(World& world, const std::filesystem::path& dataDir) {
  return new TenClubChoice(world, dataDir);
}

}  // namespace tornelio::ui
