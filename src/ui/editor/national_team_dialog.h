#pragma once
// The national-team dialogs "Adicionar Seleção" and "Editar Seleção":
// country (fixed when editing), coach, level and colours. "Ok" hands the
// fields to `submit`; a refusal is shown and the dialog stays open.

#include <QDialog>
#include <filesystem>
#include <functional>

#include "editor/team_edits.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tornelio::ui {

class ColourButton;

class NationalTeamDialog : public QDialog {
  Q_OBJECT
 public:
  using Submit = std::function<editor::EditResult(const editor::NationalTeamForm&)>;
  NationalTeamDialog(const std::filesystem::path& dataDir, bool editing,
                     const editor::NationalTeamForm& form, Submit submit,
                     QWidget* parent = nullptr);

  editor::NationalTeamForm form() const;

  QComboBox* countryBox() const { return country_; }
  QLineEdit* coachEdit() const { return coach_; }
  QComboBox* levelBox() const { return level_; }
  QPushButton* okButton() const { return ok_; }

 private:
  void Confirm();

  Submit submit_;
  QComboBox* country_;
  QLineEdit* coach_;
  QComboBox* level_;
  ColourButton* background_;
  ColourButton* text_;
  QPushButton* ok_;
};

}  // namespace tornelio::ui
