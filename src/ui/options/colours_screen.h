#pragma once
// The colours screen ("Cores de fundo da Lista"): the background colours of
// the squad list rows by position, cor0..cor4.

#include <QDialog>
#include <array>

#include "files/settings.h"
#include "world/world.h"

class QPushButton;

namespace tornelio::ui {

// Windows RGB 0x00BBGGRR values and Qt colours.
QColor ColourFromBgr(std::int32_t bgr);
std::int32_t BgrFromColour(const QColor& colour);

class ColoursScreen : public QDialog {
  Q_OBJECT
 public:
  ColoursScreen(World& world, SettingsFile settings, QWidget* parent = nullptr);

  QPushButton* square(int index) const { return squares_[index]; }
  QPushButton* defaultsButton() const { return defaults_; }

  // Stores `colour` as cor<index> and writes its key.
  void SetColour(int index, const QColor& colour);

 private:
  void PickColour(int index);
  void ShowColour(int index);

  World& world_;
  SettingsFile settings_;
  std::array<QPushButton*, 5> squares_{};
  QPushButton* defaults_;
};

}  // namespace tornelio::ui
