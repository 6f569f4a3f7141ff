#pragma once
// The in-match window's pitch: a shirt dropped on the grass (not on another
// shirt) reports the drop point as fractions of the drawing.
#include "screens/common/pitch_points.h"
#include "ui/day/pitch_widget.h"

namespace tornelio::ui {

class InMatchPitch : public PitchWidget {
  Q_OBJECT
 public:
  explicit InMatchPitch(QWidget* parent = nullptr);

  // Drops are refused when off (the opponent's lineup).
  void setInteractive(bool on);

 signals:
  void playerDroppedAt(int player, screens::PitchPoint point);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

}  // namespace tornelio::ui
