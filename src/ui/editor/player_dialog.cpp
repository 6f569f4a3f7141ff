/*
 * The dialog edits a copy of one SlotPlayer. The constructor fills the fields from it and keeps
 * the original. The two characteristic lists depend on the position, so changing the position
 * refills both and resets them. On Ok, player() starts from the original, overwrites the fields
 * the dialog shows, and hands the result to the submit callback. The dialog closes only when that
 * result is done; otherwise any message is shown and it stays open. The country row is hidden for
 * national teams.
 */
#include "ui/editor/player_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "editor/player_choices.h"
#include "screens/editor/editor_choices.h"
#include "ui/common/dialog_buttons.h"
#include "ui/common/images.h"
#include "ui/common/message_box.h"
#include "ui/common/utf8_text.h"
#include "ui/editor/editor_widgets.h"
#include "world/countries.h"
#include "world/player_tables.h"

namespace tornelio::ui {
namespace {

// Creates a combo box with its accessible name already set, since most of the fields are combo
// boxes.
QComboBox* ChoiceBox(const QString& name, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setAccessibleName(name);
  return box;
}

}  // namespace

PlayerDialog::PlayerDialog(const std::filesystem::path& dataDir, editor::TeamKind kind,
                           bool editing, const editor::SlotPlayer& player, Submit submit,
                           QWidget* parent)
    : QDialog(parent),
      original_(player),
      submit_(std::move(submit)),
      name_(new QLineEdit(FromUtf8(player.nome), this)),
      position_(ChoiceBox(QStringLiteral("Posição:"), this)),
      side_(ChoiceBox(QStringLiteral("Lado:"), this)),
      country_(ChoiceBox(QStringLiteral("País:"), this)),
      first_(ChoiceBox(QStringLiteral("Caract. 1:"), this)),
      second_(ChoiceBox(QStringLiteral("Caract. 2:"), this)),
      age_(new QSpinBox(this)),
      star_(new QCheckBox(QStringLiteral("Estrela"), this)),
      ok_(new QPushButton(QStringLiteral("Ok"), this)) {
  setWindowTitle(FromUtf8(editing ? screens::kEditPlayerTitle : screens::kAddPlayerTitle));
  StyleEditorDialog(this);
  name_->setMaxLength(screens::kMaxPlayerNameLength);
  name_->setAccessibleName(QStringLiteral("Nome:"));
  for (std::string_view position : kPositionNames)
    position_->addItem(FromUtf8(position));
  // The position code is used directly as the index into kPositionNames.
  position_->setCurrentIndex(player.posicao);
  for (std::string_view side : editor::kSideNames)
    side_->addItem(FromUtf8(side));
  // Any side other than 1 shows as the first entry, so a stored 2 becomes 0 when player() reads
  // the combo back.
  side_->setCurrentIndex(player.lado == 1 ? 1 : 0);
  for (int code = 0; code < kCountryCount; ++code)
    country_->addItem(QIcon(FlagPixmap(code, dataDir)), FromUtf8(CountryName(code)), code);
  // An unknown nationality code is clamped to the first country.
  country_->setCurrentIndex(std::max(0, country_->findData(player.nacionalidade)));
  // The range is set before the value so the age is clamped to the player limits. Setting the
  // value first would clamp it to QSpinBox's default 0 to 99 range.
  age_->setRange(editor::kMinPlayerAge, editor::kMaxPlayerAge);
  age_->setValue(player.idade);
  age_->setAccessibleName(QStringLiteral("Idade:"));
  star_->setChecked(player.estrela);
  star_->setAccessibleName(QStringLiteral("Estrela"));
  FillCharacteristics(player.caracteristica1, player.caracteristica2);
  // This is connected after the position was set above, so the initial fill keeps the player's
  // stored characteristics and only later position changes reset them.
  connect(position_, &QComboBox::currentIndexChanged, this,
          [this] { FillCharacteristics(-1, -1); });

  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("Nome:"), name_);
  fields->addRow(QStringLiteral("Posição:"), position_);
  fields->addRow(QStringLiteral("Lado:"), side_);
  fields->addRow(QStringLiteral("País:"), country_);
  fields->addRow(QStringLiteral("Caract. 1:"), first_);
  fields->addRow(QStringLiteral("Caract. 2:"), second_);
  fields->addRow(QStringLiteral("Idade:"), age_);
  fields->addRow(QString(), star_);
  // A national team's players all have its country.
  const bool club = kind == editor::TeamKind::kClub;
  // The hidden row is still read by player(), so a national team's player keeps the combo's
  // country. For a new player that is the team's country.
  fields->setRowVisible(country_, club);

  QHBoxLayout* buttons = OkCancelRow(this, ok_, [this] { Confirm(); });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  setMinimumWidth(340);
}

// The first box is filled from list 0 and the second from list 1. CharacteristicEntry turns a
// stored code into a row of that list, and player() turns rows back into codes with
// CharacteristicCode.
void PlayerDialog::FillCharacteristics(int firstCode, int secondCode) {
  const int position = position_->currentIndex();
  const auto fill = [position](QComboBox* box, int list, int code) {
    box->clear();
    for (const std::string& entry : editor::CharacteristicChoices(position, list))
      box->addItem(FromUtf8(entry));
    box->setCurrentIndex(code < 0 ? 0 : editor::CharacteristicEntry(position, code));
  };
  fill(first_, 0, firstCode);
  fill(second_, 1, secondCode);
}

editor::SlotPlayer PlayerDialog::player() const {
  // Starting from the original keeps the fields this dialog does not show, such as the slot
  // number.
  editor::SlotPlayer player = original_;
  const int position = position_->currentIndex();
  player.nome = name_->text().toStdString();
  player.posicao = position;
  player.lado = side_->currentIndex();
  player.nacionalidade = country_->currentData().toInt();
  player.caracteristica1 = editor::CharacteristicCode(position, first_->currentIndex());
  player.caracteristica2 = editor::CharacteristicCode(position, second_->currentIndex());
  player.idade = age_->value();
  player.estrela = star_->isChecked();
  return player;
}

void PlayerDialog::Confirm() {
  const editor::EditResult result = submit_(player());
  if (result.done()) {
    accept();
    return;
  }
  // A refusal with an empty message keeps the dialog open without any notice.
  if (!result.message.empty()) ShowError(this, FromUtf8(result.message));
}

}  // namespace tornelio::ui
