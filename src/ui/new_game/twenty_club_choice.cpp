// The twenty-club screen: one drop-down list per division, clubs by name
// with their mini crests; with the regional fourth level a fifth list.

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/common/images.h"
#include "ui/common/message_box.h"
#include "ui/common/utf8_text.h"
#include "ui/new_game/club_choice_screen.h"

namespace tornelio::ui {
namespace {

// Four division lists plus one regional list: ListCaption names lists 0 to 3 "1ª" to "4ª divisão"
// and list 4 "Regional".
constexpr int kMaxLists = 5;
// Stored as the item data of the blank first entry of every list, and in picked_ when no club is
// chosen; fill only adds clubs with indexes of 0 or more.
constexpr int kNoClub = -1;

QString ListCaption(int list) {
  // The division number is list + 1, so list 2 shows "3ª divisão:"; any list from 4 up is
  // "Regional:".
  return list < 4 ? QStringLiteral("%1ª divisão:").arg(list + 1) : QStringLiteral("Regional:");
}

class TwentyClubChoice : public ClubChoiceScreen {
 public:
  TwentyClubChoice(World& world, const std::filesystem::path& dataDir)
      : ClubChoiceScreen(world, dataDir) {
    auto* area = new QGroupBox(QStringLiteral("Times"));
    form_ = new QFormLayout(area);
    form_->setVerticalSpacing(8);
    for (int list = 0; list < kMaxLists; ++list) {
      auto* combo = new QComboBox;
      combo->setIconSize(QSize(18, 18));
      combo->setMaxVisibleItems(20);
      combo->setMinimumWidth(260);
      // Each list reports its own index to onPicked. activated fires only for user choices, so the
      // setCurrentIndex calls in onPicked do not re-enter it.
      connect(combo, &QComboBox::activated, this, [this, list] { onPicked(list); });
      lists_[list] = combo;
      // Rows are added in list order, so the form's row index equals the list index that showClubs
      // hides or shows.
      form_->addRow(ListCaption(list), combo);
    }
    auto* holder = new QWidget;
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holderLayout->addWidget(area);
    holderLayout->addStretch(1);
    finishLayout(holder);
    resize(560, 380);
  }

  // Takes the first list whose items contain the club and selects it as if the user had chosen it.
  // Passing kNoClub matches the blank entry of list 0, which clears the choice.
  bool pickClub(int club) override {
    for (int list = 0; list < kMaxLists; ++list) {
      const int index = lists_[list]->findData(club);
      if (index < 0) continue;
      lists_[list]->setCurrentIndex(index);
      onPicked(list);
      // False when onPicked refused the club because a human already manages it.
      return pickedClub() == club;
    }
    // No list holds the club, for example a club outside the shown country league.
    return false;
  }

  int pickedClub() const override { return picked_; }

 protected:
  void showClubs(int countryLeague) override {
    // One vector per division to show; every list past its size is emptied and its row hidden, so
    // the fifth row appears only when five lists come back.
    const std::vector<std::vector<ClubOption>> lists = TwentyClubScreenLists(world_, countryLeague);
    for (int list = 0; list < kMaxLists; ++list) {
      const bool used = list < static_cast<int>(lists.size());
      fill(lists_[list], used ? lists[static_cast<std::size_t>(list)] : std::vector<ClubOption>{});
      form_->setRowVisible(list, used);
    }
    // The old pick may not be in the new lists, so it is cleared before the confirm state is
    // refreshed.
    picked_ = kNoClub;
    updateConfirm();
  }

 private:
  void fill(QComboBox* combo, const std::vector<ClubOption>& options) {
    // Signals from the combo are held back while it is cleared and refilled, and come back when
    // the blocker goes out of scope.
    const QSignalBlocker blocker(combo);
    combo->clear();
    // The blank entry sits at index 0; onPicked resets lists to index 0 to mean "nothing chosen
    // here".
    combo->addItem(QString(), kNoClub);
    for (const ClubOption& option : options)
      if (option.club >= 0)
        combo->addItem(QIcon(MiniCrestPixmap(world_, option.club, dataDir_)),
                       QString::fromStdString(world_.clubs[option.club].nome.utf8()), option.club);
    // A list with only the blank entry is disabled.
    combo->setEnabled(combo->count() > 1);
  }

  // One club at a time: picking in a list clears the others.
  void onPicked(int list) {
    const int club = lists_[list]->currentData().toInt();
    // A club with a nonzero humano is already taken: the player is told so, the list goes back to
    // blank and nothing is picked.
    if (club != kNoClub && world_.clubs[club].humano != 0) {
      Inform(this, FromUtf8(kClubTakenMessage));
      lists_[list]->setCurrentIndex(0);
      picked_ = kNoClub;
    } else {
      picked_ = club;
    }
    // Every other list goes back to blank, so at most one list shows a club, and picked_ matches
    // it.
    for (int other = 0; other < kMaxLists; ++other)
      if (other != list) lists_[other]->setCurrentIndex(0);
    updateConfirm();
  }

  QFormLayout* form_ = nullptr;
  std::array<QComboBox*, kMaxLists> lists_{};
  int picked_ = kNoClub;
};

}  // namespace

// The class is only visible in this file, so this is how other code builds the screen; the caller
// gets it as its ClubChoiceScreen base.
ClubChoiceScreen* MakeTwentyClubChoice(World& world, const std::filesystem::path& dataDir) {
  return new TwentyClubChoice(world, dataDir);
}

}  // namespace tornelio::ui
