/*
 * Declares the club dialog. It is given the data folder, whether an existing club is being edited,
 * the starting form, and a Submit callback that judges each filled-in form. Public accessors hand
 * out the dialog's widgets. The private ChooseCrest, ShowCrest and Confirm steps sit behind the
 * crest button and "Ok".
 */
#pragma once
// The club dialogs "Adicionar Equipe" and "Editar Equipe". "Ok" hands the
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

class ClubDialog : public QDialog {
  Q_OBJECT
 public:
  using Submit = std::function<editor::EditResult(const editor::ClubForm&)>;
  ClubDialog(const std::filesystem::path& dataDir, bool editing, const editor::ClubForm& form,
             Submit submit, QWidget* parent = nullptr);

  // Builds a fresh ClubForm from the current widget values each time it is called.
  editor::ClubForm form() const;

  QLineEdit* fullNameEdit() const { return fullName_; }
  QLineEdit* shortNameEdit() const { return shortName_; }
  QLineEdit* coachEdit() const { return coach_; }
  QLineEdit* stadiumEdit() const { return stadium_; }
  QLineEdit* fileNameEdit() const { return fileName_; }
  QComboBox* countryBox() const { return country_; }
  QComboBox* stateBox() const { return state_; }
  QComboBox* levelBox() const { return level_; }
  QComboBox* reputationBox() const { return reputation_; }
  QPushButton* crestButton() const { return crest_; }
  QPushButton* okButton() const { return ok_; }

 private:
  void ChooseCrest();
  void ShowCrest();
  void Confirm();

  std::filesystem::path dataDir_;
  Submit submit_;
  // The crest name kept outside any widget; it is set in the constructor and replaced by
  // ChooseCrest.
  std::string escudo_;
  QLineEdit* fullName_;
  QLineEdit* shortName_;
  QLineEdit* coach_;
  QLineEdit* stadium_;
  QLineEdit* fileName_;
  QComboBox* country_;
  QComboBox* state_;
  QComboBox* level_;
  QComboBox* reputation_;
  // The colour buttons whose stored colours form() reads back.
  ColourButton* background_;
  ColourButton* text_;
  QPushButton* crest_;
  QPushButton* ok_;
};

}  // namespace tornelio::ui
