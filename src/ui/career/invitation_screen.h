#pragma once
// The job invitation ("Convite para ser técnico"): the inviting clubs, each
// with its crest, the chosen club's squad and table, "Assumir time" and
// "Rejeitar todos".
#include <QDialog>
#include <filesystem>
#include <vector>

#include "screens/invitation/invitation_model.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace tornelio::ui {

class StandingsTable;

class InvitationScreen : public QDialog {
  Q_OBJECT
 public:
  InvitationScreen(const World& w, int coach, const std::array<int, kInvitationSlots>& clubs,
                   const std::filesystem::path& dataDir, QWidget* parent = nullptr);

  // The slot taken with "Assumir time", or -1 ("Rejeitar todos", closed).
  int Choose();

  const std::vector<QRadioButton*>& offerButtons() const { return offers_; }
  QTableWidget* squadTable() const { return squad_; }
  StandingsTable* standings() const { return table_; }
  QPushButton* acceptButton() const { return accept_; }
  QPushButton* rejectButton() const { return reject_; }

 private:
  void ShowOffer(int offer);

  screens::InvitationModel model_;
  std::vector<QRadioButton*> offers_;
  QTableWidget* squad_;
  StandingsTable* table_;
  QPushButton* accept_;
  QPushButton* reject_;
  int answer_ = -1;
};

}  // namespace tornelio::ui
