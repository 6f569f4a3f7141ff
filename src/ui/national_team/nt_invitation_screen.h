#pragma once
// The national-team invitation ("Escolha da seleção para treinar na …"):
// the offered teams with their flags and levels, and "OK".
#include <QDialog>
#include <filesystem>

#include "screens/national_team/nt_invitation_model.h"

class QListWidget;
class QPushButton;

namespace tornelio::ui {

class NtInvitationScreen : public QDialog {
  Q_OBJECT
 public:
  NtInvitationScreen(const World& w, const std::vector<int>& candidates,
                     const std::filesystem::path& dataDir, QWidget* parent = nullptr);

  // The team chosen with "OK"; the screen is left only with a choice.
  int Choose();

  QListWidget* teamList() const { return list_; }
  QPushButton* okButton() const { return ok_; }

 protected:
  void reject() override {}

 private:
  screens::NtInvitationModel model_;
  QListWidget* list_;
  QPushButton* ok_;
};

}  // namespace tornelio::ui
