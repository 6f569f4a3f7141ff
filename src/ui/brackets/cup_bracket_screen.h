#pragma once
// The national cup's bracket ("Tabela da Copa ..."): the country selector,
// the 31 tie boxes and the champion; "X" (also Escape) closes.
#include <QDialog>
#include <filesystem>

#include "screens/brackets/cup_bracket_model.h"

class QComboBox;

namespace tornelio::ui {

class BracketView;

class CupBracketScreen : public QDialog {
  Q_OBJECT
 public:
  CupBracketScreen(const World& w, const std::filesystem::path& dataDir = ".",
                   QWidget* parent = nullptr);

  QComboBox* countrySelector() const { return countries_; }
  BracketView* bracket() const { return view_; }

 private:
  void Fill();

  screens::CupBracketModel model_;
  QComboBox* countries_;
  BracketView* view_;
};

void OpenCupBracket(const World& w, const std::filesystem::path& dataDir, QWidget* parent);

}  // namespace tornelio::ui
