#pragma once
// The screen that asks who replaces an injured player of a human club: the
// bench players who may come on, and "Substituir" (or "Fechar" when none
// may, the side having no substitution left).
#include "engine/match_decisions.h"
#include "ui/match/penalty_dialog.h"
#include "world/world.h"

class QPushButton;
class QTableWidget;

namespace tornelio::ui {

class InjuryReplacementScreen : public PenaltyDialog {
  Q_OBJECT
 public:
  InjuryReplacementScreen(const World& w, const InjuryReplacementRequest& request,
                          QWidget* parent = nullptr);

  QTableWidget* list() const { return list_; }
  QPushButton* button() const { return button_; }

  // The player of the selected row; -1 with none.
  int selected() const;

 private:
  QTableWidget* list_ = nullptr;
  QPushButton* button_;
};

}  // namespace tornelio::ui
