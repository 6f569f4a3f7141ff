#pragma once
// The e-mail box ("Sua caixa de emails"): the club's e-mails with a read
// mark, unread ones in bold, the selected e-mail's body, the fine question
// with "Sim" and "Não", and "X" (also Escape).
#include <QDialog>

#include "screens/mailbox/mailbox_model.h"

class QFrame;
class QPushButton;
class QTableWidget;
class QTextEdit;

namespace tornelio::ui {

class MailboxScreen : public QDialog {
  Q_OBJECT
 public:
  MailboxScreen(const World& w, int club, screens::CommandRunner run, QWidget* parent = nullptr);

  const screens::MailboxModel& model() const { return model_; }
  QTableWidget* table() const { return table_; }
  QTextEdit* body() const { return body_; }
  QFrame* finePanel() const { return finePanel_; }
  QPushButton* fineYesButton() const { return fineYes_; }
  QPushButton* fineNoButton() const { return fineNo_; }

 private:
  QFrame* BuildFinePanel();
  void Fill();
  void ShowSelected();
  void AnswerFine();

  screens::MailboxModel model_;
  QTableWidget* table_;
  QTextEdit* body_;
  QFrame* finePanel_ = nullptr;
  QPushButton* fineYes_ = nullptr;
  QPushButton* fineNo_ = nullptr;
};

// Opens the box of the club and returns the unread label to show once it
// is closed.
QString OpenMailbox(const World& w, int club, screens::CommandRunner run, QWidget* parent);

}  // namespace tornelio::ui
