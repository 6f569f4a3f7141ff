/*
 * Edits a club's two header colours. Each swatch button opens a colour dialog, and the picked
 * colour is kept in colours_ and painted as that swatch's background. "OK" passes both colours to
 * MainScreenModel::SetColours, whose result becomes changed(). Closing any other way stores
 * nothing. The model is held by reference, so it must outlive the screen.
 */
#include "ui/game/club_colours_screen.h"

#include <QColorDialog>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/qt_colour.h"

namespace tornelio::ui {
namespace {

screens::Rgb ToRgb(const QColor& c) {
  // Alpha is dropped; only red, green and blue reach the model.
  return {c.red(), c.green(), c.blue()};
}

}  // namespace

ClubColoursScreen::ClubColoursScreen(screens::MainScreenModel& model, QWidget* parent)
    : QDialog(parent),
      model_(model),
      main_(new QPushButton(this)),
      second_(new QPushButton(this)),
      ok_(new QPushButton(QStringLiteral("OK"), this)) {
  setWindowTitle(QStringLiteral("Cores do time"));
  const screens::HeaderColours now = model.Header().colours;
  // Index 0 is the main colour, taken from the header background; index 1 is the second, taken
  // from the header text.
  colours_[0] = ToQColor(now.background);
  colours_[1] = ToQColor(now.text);
  auto* form = new QFormLayout;
  auto* mainLabel = new QLabel(QStringLiteral("Cor &principal:"), this);
  auto* secondLabel = new QLabel(QStringLiteral("Cor &secundária:"), this);
  mainLabel->setBuddy(main_);
  secondLabel->setBuddy(second_);
  main_->setAccessibleName(QStringLiteral("Cor principal"));
  second_->setAccessibleName(QStringLiteral("Cor secundária"));
  for (QPushButton* swatch : {main_, second_})
    swatch->setFixedSize(80, 28);
  form->addRow(mainLabel, main_);
  form->addRow(secondLabel, second_);
  ok_->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(ok_, 0, Qt::AlignRight);
  // Paints both swatches from the current header colours before any pick.
  Paint();
  connect(main_, &QPushButton::clicked, this, [this] { Pick(0); });
  connect(second_, &QPushButton::clicked, this, [this] { Pick(1); });
  connect(ok_, &QPushButton::clicked, this, [this] {
    // changed_ is set only here, so closing with Escape leaves it false.
    changed_ = model_.SetColours(ToRgb(colours_[0]), ToRgb(colours_[1]));
    accept();
  });
}

void ClubColoursScreen::setColour(int which, const QColor& colour) {
  colours_[which] = colour;
  Paint();
}

void ClubColoursScreen::Pick(int which) {
  const QColor chosen = QColorDialog::getColor(colours_[which], this, windowTitle());
  // A cancelled colour dialog returns an invalid colour, which leaves the swatch unchanged.
  if (chosen.isValid()) setColour(which, chosen);
}

void ClubColoursScreen::Paint() {
  main_->setStyleSheet(QStringLiteral("background: %1;").arg(colours_[0].name()));
  second_->setStyleSheet(QStringLiteral("background: %1;").arg(colours_[1].name()));
}

}  // namespace tornelio::ui
