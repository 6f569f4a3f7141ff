#pragma once
// The continental knockout's bracket ("Libertadores - 2ª Fase" ...): the
// cup selector, the 15 tie boxes and the champion; "X" (also Escape)
// closes.
#include <QDialog>
#include <filesystem>

#include "screens/brackets/continental_bracket_model.h"

class QComboBox;

namespace tornelio::ui {

class BracketView;

class ContinentalBracketScreen : public QDialog {
  Q_OBJECT
 public:
  ContinentalBracketScreen(const World& w, const std::filesystem::path& dataDir = ".",
                           QWidget* parent = nullptr);

  QComboBox* cupSelector() const { return cups_; }
  BracketView* bracket() const { return view_; }

 private:
  void Fill();

  screens::ContinentalBracketModel model_;
  QComboBox* cups_;
  BracketView* view_;
};

void OpenContinentalBracket(const World& w, const std::filesystem::path& dataDir, QWidget* parent);

}  // namespace tornelio::ui
