/*
 * The dialog is filled from a NationalTeamForm. On Ok, Confirm builds a fresh form from the
 * widgets and passes it to the caller's submit callback. The dialog closes only when the result is
 * done. Otherwise it shows the result's message, if there is one, and stays open so the fields can
 * be corrected. Country items carry their country code as item data, which is what form() reads
 * back.
 */
#include "ui/editor/national_team_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "screens/editor/editor_choices.h"
#include "ui/common/dialog_buttons.h"
#include "ui/common/images.h"
#include "ui/common/message_box.h"
#include "ui/common/utf8_text.h"
#include "ui/editor/editor_widgets.h"
#include "world/countries.h"

namespace tornelio::ui {

NationalTeamDialog::NationalTeamDialog(const std::filesystem::path& dataDir, bool editing,
                                       const editor::NationalTeamForm& form, Submit submit,
                                       QWidget* parent)
    : QDialog(parent),
      submit_(std::move(submit)),
      country_(new QComboBox(this)),
      coach_(new QLineEdit(FromUtf8(form.tecnico), this)),
      level_(new QComboBox(this)),
      background_(new ColourButton(QStringLiteral("Cor de fundo:"), form.corfundo, this)),
      text_(new ColourButton(QStringLiteral("Cor de texto:"), form.cortexto, this)),
      ok_(new QPushButton(QStringLiteral("Ok"), this)) {
  setWindowTitle(FromUtf8(editing ? screens::kEditNationalTitle : screens::kAddNationalTitle));
  StyleEditorDialog(this);
  country_->setAccessibleName(QStringLiteral("País:"));
  for (int code = 0; code < kCountryCount; ++code)
    country_->addItem(QIcon(FlagPixmap(code, dataDir)), FromUtf8(CountryName(code)), code);
  // findData gives -1 for an unknown code, and that is clamped to the first country.
  country_->setCurrentIndex(std::max(0, country_->findData(form.pais)));
  // The country is the national team's index, so it cannot change when editing.
  country_->setEnabled(!editing);
  coach_->setMaxLength(screens::kMaxStadiumLength);
  coach_->setAccessibleName(QStringLiteral("Técnico:"));
  level_->setAccessibleName(QStringLiteral("Nível:"));
  // The list reaches the form's level if that is above the usual count, so a stored high level
  // still has an entry. With a level of 0 it lists 1 to kNationalLevelCount.
  for (int level = 1; level <= std::max(screens::kNationalLevelCount, form.nivel); ++level)
    level_->addItem(QString::number(level));
  // The combo index is the level minus one, clamped to 0 for levels below 1. form() adds the one
  // back.
  level_->setCurrentIndex(std::max(0, form.nivel - 1));

  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("País:"), country_);
  fields->addRow(QStringLiteral("Técnico:"), coach_);
  fields->addRow(QStringLiteral("Nível:"), level_);
  fields->addRow(QStringLiteral("Cor de fundo:"), background_);
  fields->addRow(QStringLiteral("Cor de texto:"), text_);

  QHBoxLayout* buttons = OkCancelRow(this, ok_, [this] { Confirm(); });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  setMinimumWidth(320);
}

editor::NationalTeamForm NationalTeamDialog::form() const {
  // The values follow the form's field order: country, coach, level, background colour, text
  // colour.
  return {country_->currentData().toInt(), coach_->text().toStdString(), level_->currentIndex() + 1,
          background_->storedColour(), text_->storedColour()};
}

void NationalTeamDialog::Confirm() {
  const editor::EditResult result = submit_(form());
  if (result.done()) {
    accept();
    return;
  }
  // A refusal with an empty message keeps the dialog open without any notice.
  if (!result.message.empty()) ShowError(this, FromUtf8(result.message));
}

}  // namespace tornelio::ui
