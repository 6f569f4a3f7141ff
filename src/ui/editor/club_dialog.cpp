/*
 * Builds the club add/edit form from an editor::ClubForm. Text fields are capped at their maximum
 * lengths, and each combo box stores a numeric code as item data, so a choice is found by code
 * rather than by position. The crest button opens a CrestChooser, which updates escudo_, and
 * ShowCrest draws the result. "Ok" runs Confirm, which passes form() to the submit callback. The
 * dialog is accepted when the result is done; otherwise its message is shown and the dialog stays
 * open for correction.
 */
#include "ui/editor/club_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "files/image_paths.h"
#include "screens/editor/editor_choices.h"
#include "ui/common/dialog_buttons.h"
#include "ui/common/images.h"
#include "ui/common/message_box.h"
#include "ui/common/utf8_text.h"
#include "ui/editor/crest_chooser.h"
#include "ui/editor/editor_widgets.h"
#include "world/brazil_states.h"
#include "world/club_tables.h"
#include "world/countries.h"

namespace tornelio::ui {
namespace {

constexpr QSize kCrestSize(64, 64);
// Number of entries put in the state box, with codes 0 to kStateCount - 1.
constexpr int kStateCount = 27;

// The text is set before the length cap, so setMaxLength cuts off any initial value longer than
// the limit.
QLineEdit* TextField(const QString& name, const std::string& text, int maxLength, QWidget* parent) {
  auto* edit = new QLineEdit(FromUtf8(text), parent);
  edit->setMaxLength(maxLength);
  edit->setAccessibleName(name);
  return edit;
}

QComboBox* ChoiceBox(const QString& name, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setAccessibleName(name);
  return box;
}

// findData gives -1 when no item carries the value, so a stored code that is not offered falls
// back to the first entry. For example, a country code of 999 selects index 0, and form() will
// then return entry 0's code rather than 999.
void SelectData(QComboBox* box, int value) {
  const int index = box->findData(value);
  box->setCurrentIndex(index >= 0 ? index : 0);
}

}  // namespace

// The widgets are created with this dialog as parent, so the dialog owns them and no other cleanup
// is needed.
ClubDialog::ClubDialog(const std::filesystem::path& dataDir, bool editing,
                       const editor::ClubForm& form, Submit submit, QWidget* parent)
    : QDialog(parent),
      dataDir_(dataDir),
      submit_(std::move(submit)),
      escudo_(form.escudo),
      fullName_(TextField(QStringLiteral("Nome Completo:"), form.nomecompleto,
                          screens::kMaxNameLength, this)),
      shortName_(
          TextField(QStringLiteral("Nome Abreviado:"), form.nome, screens::kMaxNameLength, this)),
      coach_(TextField(QStringLiteral("Técnico:"), form.tecnico, screens::kMaxNameLength, this)),
      stadium_(
          TextField(QStringLiteral("Estadio:"), form.estadio, screens::kMaxStadiumLength, this)),
      fileName_(TextField(QStringLiteral("Nome do arquivo:"), form.arquivo,
                          static_cast<int>(editor::kMaxFileNameLength), this)),
      country_(ChoiceBox(QStringLiteral("País:"), this)),
      state_(ChoiceBox(QStringLiteral("Estado:"), this)),
      level_(ChoiceBox(QStringLiteral("Nível inicial:"), this)),
      reputation_(ChoiceBox(QStringLiteral("Reputação:"), this)),
      background_(new ColourButton(QStringLiteral("Cor de fundo:"), form.corfundo, this)),
      text_(new ColourButton(QStringLiteral("Cor de texto:"), form.cortexto, this)),
      crest_(new QPushButton(QStringLiteral("Clique para selecionar"), this)),
      ok_(new QPushButton(QStringLiteral("Ok"), this)) {
  setWindowTitle(FromUtf8(editing ? screens::kEditClubTitle : screens::kAddClubTitle));
  StyleEditorDialog(this);
  // When editing, the file name is read-only, so an existing club keeps its file name; only a new
  // club can choose one.
  fileName_->setReadOnly(editing);

  // Each item carries its code as data. form() reads these codes back, not the row positions.
  for (int code = 0; code < kCountryCount; ++code)
    country_->addItem(QIcon(FlagPixmap(code, dataDir)), FromUtf8(CountryName(code)), code);
  SelectData(country_, form.pais);
  for (int state = 0; state < kStateCount; ++state)
    state_->addItem(FromUtf8(StateName(state)), state);
  SelectData(state_, form.estado);
  // The level choices depend on editing. A form.nivel that is not among them is shown as the first
  // choice by SelectData.
  for (int level : screens::ClubLevelChoices(editing))
    level_->addItem(QString::number(level), level);
  SelectData(level_, form.nivel);
  for (int reputation = 0; reputation < kReputationCount; ++reputation)
    reputation_->addItem(FromUtf8(ReputationName(reputation)), reputation);
  SelectData(reputation_, form.reputacao);

  crest_->setAccessibleName(QStringLiteral("Escudo: clique para selecionar"));
  crest_->setIconSize(kCrestSize);
  connect(crest_, &QPushButton::clicked, this, &ClubDialog::ChooseCrest);
  // Draws the crest passed in the form before the dialog first appears.
  ShowCrest();

  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("Nome Completo:"), fullName_);
  fields->addRow(QStringLiteral("Nome Abreviado:"), shortName_);
  fields->addRow(QStringLiteral("Técnico:"), coach_);
  fields->addRow(QStringLiteral("Estadio:"), stadium_);
  fields->addRow(QStringLiteral("Nome do arquivo:"), fileName_);
  fields->addRow(QStringLiteral("País:"), country_);
  fields->addRow(QStringLiteral("Estado:"), state_);
  fields->addRow(QStringLiteral("Nível inicial:"), level_);
  fields->addRow(QStringLiteral("Reputação:"), reputation_);
  fields->addRow(QStringLiteral("Cor de fundo:"), background_);
  fields->addRow(QStringLiteral("Cor de texto:"), text_);
  fields->addRow(QStringLiteral("Escudo:"), crest_);

  // "Ok" runs Confirm instead of accepting directly, so the submit callback can reject the form.
  QHBoxLayout* buttons = OkCancelRow(this, ok_, [this] { Confirm(); });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(buttons);
}

// Reads the widgets as they stand now. The braced list must follow ClubForm's member order. An
// empty combo box has no current data, and toInt then yields 0. The crest name comes from escudo_,
// not from a widget.
editor::ClubForm ClubDialog::form() const {
  return {fullName_->text().toStdString(),
          shortName_->text().toStdString(),
          coach_->text().toStdString(),
          stadium_->text().toStdString(),
          fileName_->text().toStdString(),
          country_->currentData().toInt(),
          state_->currentData().toInt(),
          level_->currentData().toInt(),
          reputation_->currentData().toInt(),
          background_->storedColour(),
          text_->storedColour(),
          escudo_};
}

// A cancelled chooser leaves escudo_ as it was. An accepted chooser whose picture could not be
// shown returns an empty name, and that replaces escudo_.
void ClubDialog::ChooseCrest() {
  CrestChooser chooser(dataDir_, editor::TeamKind::kClub, this);
  if (chooser.exec() != QDialog::Accepted) return;
  escudo_ = chooser.chosenName();
  ShowCrest();
}

// The crest name is converted to Cp1252 before the picture paths are built. When no picture loads,
// the button shows the prompt text instead of an empty icon.
void ClubDialog::ShowCrest() {
  const TeamImagePaths pictures = TeamPicturePaths(dataDir_, Utf8ToCp1252(escudo_), false);
  const QPixmap crest = PicturePixmap(pictures.crest, kCrestSize);
  crest_->setIcon(QIcon(crest));
  crest_->setText(crest.isNull() ? QStringLiteral("Clique para selecionar") : QString());
}

// When the result is not done and has no message, nothing visible happens and the dialog stays
// open.
void ClubDialog::Confirm() {
  const editor::EditResult result = submit_(form());
  if (result.done()) {
    accept();
    return;
  }
  if (!result.message.empty()) ShowError(this, FromUtf8(result.message));
}

}  // namespace tornelio::ui
