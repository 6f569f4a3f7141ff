/*
 * Lets the user set five list background colours, kept in world_.gs.cor as Windows-style
 * 0x00BBGGRR integers and shown as coloured square buttons. A click on a square runs PickColour,
 * whose dialog result goes to SetColour. The defaults button also goes to SetColour, once per
 * index. SetColour updates the game state, writes the matching settings key and repaints the
 * square through ShowColour. The constructor calls ShowColour for each square, so the squares show
 * the current values as soon as the screen opens.
 */
#include "ui/options/colours_screen.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "files/settings_colours.h"
#include "files/settings_options.h"
#include "ui/common/background.h"
#include "ui/common/utf8_text.h"

namespace tornelio::ui {
// The low byte is red, the next is green and the third is blue; the top byte is ignored. For
// example 0x0000FF gives pure red and 0xFF0000 gives pure blue.
QColor ColourFromBgr(std::int32_t bgr) {
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// The inverse of ColourFromBgr, with the top byte always zero. For example QColor(255, 128, 0)
// gives 0xFF | 0x8000 | 0 = 0x0080FF.
std::int32_t BgrFromColour(const QColor& colour) {
  return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

ColoursScreen::ColoursScreen(World& world, SettingsFile settings, QWidget* parent)
    : QDialog(parent),
      world_(world),
      settings_(std::move(settings)),
      defaults_(new QPushButton(FromUtf8(kDefaultColoursButton), this)) {
  setWindowTitle(FromUtf8(kListColoursTitle));
  ApplyBackground(this);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(12);
  // Index i stands for cor<i> throughout: kListColourLabels, kColourKeys and kDefaultListColours
  // must all line up with the indexes 0..4 used here.
  for (int i = 0; i < 5; ++i) {
    squares_[i] = new QPushButton(this);
    squares_[i]->setFixedSize(48, 28);
    squares_[i]->setCursor(Qt::PointingHandCursor);
    connect(squares_[i], &QPushButton::clicked, this, [this, i] { PickColour(i); });
    grid->addWidget(new QLabel(FromUtf8(kListColourLabels[i]), this), i, 0, Qt::AlignRight);
    grid->addWidget(squares_[i], i, 1);
    ShowColour(i);
  }

  auto* close = new QPushButton(QStringLiteral("Fechar"), this);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  // Each default goes through SetColour, so every key is rewritten in the settings file and every
  // square is repainted.
  connect(defaults_, &QPushButton::clicked, this, [this] {
    for (int i = 0; i < 5; ++i)
      SetColour(i, ColourFromBgr(kDefaultListColours[i]));
  });

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(defaults_);
  buttons->addWidget(close);
  auto* heading = new QLabel(FromUtf8(kListColoursTitle), this);
  heading->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 11pt;"));
  auto* centred = new QHBoxLayout;
  centred->addStretch(1);
  centred->addLayout(grid);
  centred->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(18, 18, 18, 18);
  layout->setSpacing(14);
  layout->addWidget(heading, 0, Qt::AlignHCenter);
  layout->addLayout(centred);
  layout->addLayout(buttons);
  // The screen stays fixed at its natural size, but is never narrower than 260 pixels.
  setFixedSize(sizeHint().expandedTo(QSize(260, 0)));
}

void ColoursScreen::SetColour(int index, const QColor& colour) {
  world_.gs.cor[index] = BgrFromColour(colour);
  // The text is formatted from the value just stored, so the file and world_.gs hold the same
  // number.
  settings_.WriteSetting(kColourKeys[index], FormatColourText(world_.gs.cor[index]));
  ShowColour(index);
}

void ColoursScreen::PickColour(int index) {
  const QColor chosen = QColorDialog::getColor(ColourFromBgr(world_.gs.cor[index]), this,
                                               FromUtf8(kListColoursTitle));
  // getColor returns an invalid colour when the dialog is cancelled, so cancelling leaves both the
  // game state and the settings file untouched.
  if (chosen.isValid()) SetColour(index, chosen);
}

void ColoursScreen::ShowColour(int index) {
  // The colour goes into the style sheet as its #rrggbb name, converted from the stored BGR value.
  squares_[index]->setStyleSheet(
      QStringLiteral("QPushButton { background: %1; border: 2px solid white; border-radius: 3px; }")
          .arg(ColourFromBgr(world_.gs.cor[index]).name()));
}

}  // namespace tornelio::ui
