#pragma once
// Small controls of the editor's screens: a button that shows and picks a
// stored colour, and the picture loading of crests and shirts.

#include <QPixmap>
#include <QPushButton>
#include <filesystem>

#include "world/layout.h"

namespace tornelio::ui {

// Shows its colour as a swatch; pressing it opens the colour dialog.
class ColourButton : public QPushButton {
  Q_OBJECT
 public:
  ColourButton(const QString& accessibleName, int32 storedColour, QWidget* parent = nullptr);
  int32 storedColour() const { return colour_; }
  void setStoredColour(int32 colour);

 private:
  void Pick();
  int32 colour_ = 0;
};

// The editor dialogs' look: the shared background, light bold labels.
void StyleEditorDialog(QWidget* dialog);

// A picture file as a pixmap scaled into `box`; null when it cannot be read.
QPixmap PicturePixmap(const std::filesystem::path& file, QSize box);

}  // namespace tornelio::ui
