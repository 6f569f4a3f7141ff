#pragma once
// The e-mail box ("Sua caixa de emails") without its widgets: the club's
// e-mails newest first, unread ones in bold on alternating white and light
// yellow rows, the body of the selected one, the fine question, and the
// unread label the main screen shows once the box is closed.
#include <string>
#include <vector>

#include "screens/common/command_runner.h"
#include "screens/common/rgb.h"
#include "world/world.h"

namespace tornelio::screens {

struct MailboxLine {
  int email = -1;  // Emails index
  bool read = false;
  std::string subject;
  std::string sender;
  std::string date;  // dd/mm/yyyy
  Rgb background;    // white and light yellow in turn
};

class MailboxModel {
 public:
  MailboxModel(const World& w, int club, CommandRunner run);

  const std::vector<MailboxLine>& Lines() const { return lines_; }

  // Selecting a row shows its body and marks it read.
  void Select(int row);
  int Selected() const { return selected_; }
  std::string Body() const;

  // The panel "Deseja multar o jogador em 30% do salário?" while the
  // selected e-mail's question is open.
  bool FineQuestionShown() const;
  // "Sim" or "Não": either closes the question.
  void AnswerFine();

  // The main screen's label once the box is closed.
  std::string UnreadLabel() const;

  inline static constexpr const char* kTitle = "Sua caixa de emails";
  inline static constexpr const char* kFineQuestion = "Deseja multar o jogador em 30% do salário?";
  inline static constexpr Rgb kLightYellow{255, 255, 210};

 private:
  void Fill();
  const Email* SelectedEmail() const;

  const World& w_;
  int club_;
  CommandRunner run_;
  std::vector<MailboxLine> lines_;
  int selected_ = -1;
};

}  // namespace tornelio::screens
