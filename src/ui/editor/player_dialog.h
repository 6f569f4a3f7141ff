#pragma once
// The player dialogs "Adicionar jogador" and "Editar jogador". The
// characteristic lists follow the chosen position; "Ok" hands the fields to
// `submit` and a refusal is shown with the dialog left open.

#include <QDialog>
#include <filesystem>
#include <functional>

#include "editor/squad_slots.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tornelio::ui {

class PlayerDialog : public QDialog {
  Q_OBJECT
 public:
  using Submit = std::function<editor::EditResult(const editor::SlotPlayer&)>;
  PlayerDialog(const std::filesystem::path& dataDir, editor::TeamKind kind, bool editing,
               const editor::SlotPlayer& player, Submit submit, QWidget* parent = nullptr);

  editor::SlotPlayer player() const;

  QLineEdit* nameEdit() const { return name_; }
  QComboBox* positionBox() const { return position_; }
  QComboBox* sideBox() const { return side_; }
  QComboBox* countryBox() const { return country_; }
  QComboBox* firstCharacteristicBox() const { return first_; }
  QComboBox* secondCharacteristicBox() const { return second_; }
  QSpinBox* ageBox() const { return age_; }
  QCheckBox* starBox() const { return star_; }
  QPushButton* okButton() const { return ok_; }

 private:
  void FillCharacteristics(int firstCode, int secondCode);
  void Confirm();

  editor::SlotPlayer original_;
  Submit submit_;
  QLineEdit* name_;
  QComboBox* position_;
  QComboBox* side_;
  QComboBox* country_;
  QComboBox* first_;
  QComboBox* second_;
  QSpinBox* age_;
  QCheckBox* star_;
  QPushButton* ok_;
};

}  // namespace tornelio::ui
