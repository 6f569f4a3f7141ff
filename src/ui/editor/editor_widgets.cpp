/*
 * A colour button keeps its colour in stored form and converts it to a QColor only to paint its
 * style-sheet swatch and to seed the colour dialog. Choosing a colour converts back before
 * storing. This file also gives the editor dialogs their shared background and label style, and
 * loads crest and shirt pictures scaled to a box.
 */
#include "ui/editor/editor_widgets.h"

#include <QColorDialog>

#include "screens/common/rgb.h"
#include "ui/common/background.h"
#include "ui/common/qt_colour.h"

namespace tornelio::ui {

ColourButton::ColourButton(const QString& accessibleName, int32 storedColour, QWidget* parent)
    : QPushButton(parent) {
  setAccessibleName(accessibleName);
  setMinimumWidth(90);
  setStoredColour(storedColour);
  connect(this, &QPushButton::clicked, this, &ColourButton::Pick);
}

void ColourButton::setStoredColour(int32 colour) {
  colour_ = colour;
  const QColor shown = ToQColor(screens::FromStoredColour(colour));
  setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid #333; min-height: 20px;")
                    .arg(shown.name()));
}

void ColourButton::Pick() {
  const QColor chosen =
      QColorDialog::getColor(ToQColor(screens::FromStoredColour(colour_)), this, accessibleName());
  // A cancelled colour dialog returns an invalid colour, which leaves the stored colour unchanged.
  if (chosen.isValid())
    setStoredColour(screens::ToStoredColour({chosen.red(), chosen.green(), chosen.blue()}));
}

void StyleEditorDialog(QWidget* dialog) {
  ApplyBackground(dialog);
  dialog->setStyleSheet(QStringLiteral("QLabel, QCheckBox { color: white; font-weight: bold; }"));
}

QPixmap PicturePixmap(const std::filesystem::path& file, QSize box) {
  // An empty path or an unreadable file gives a null pixmap. The UTF-16 path keeps non-ASCII file
  // names readable.
  if (file.empty()) return {};
  const QPixmap picture(QString::fromStdU16String(file.u16string()));
  if (picture.isNull()) return {};
  // KeepAspectRatio fits the picture inside `box` without distorting it, so one side may come out
  // smaller than the box.
  return picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace tornelio::ui
