/*
 * Holds the rows of the club's mailbox and the index of the selected row. Each selection marks the
 * e-mail read through the runner and rebuilds the rows so the read flag follows. The body and the
 * fine question come from the world's e-mail at the selected row.
 */
#include "screens/mailbox/mailbox_model.h"

#include "chronicle/news.h"

namespace tornelio::screens {

MailboxModel::MailboxModel(const World& w, int club, CommandRunner run)
    : w_(w), club_(club), run_(std::move(run)) {
  Fill();
}

void MailboxModel::Fill() {
  lines_.clear();
  for (const MailRow& row : MailboxRows(w_, club_)) {
    // Colour goes by row position, starting white: rows 0, 2, … are white and rows 1, 3, … light
    // yellow.
    const bool odd = lines_.size() % 2 == 1;
    lines_.push_back({row.email, row.read, row.subject, row.sender, FormatDate(row.date),
                      odd ? kLightYellow : kWhite});
  }
}

void MailboxModel::Select(int row) {
  if (row < 0 || row >= static_cast<int>(lines_.size())) return;
  selected_ = row;
  // Only unread e-mails send ReadEmail; the rows are rebuilt either way.
  if (!lines_[row].read) run_(cmd::ReadEmail{lines_[row].email});
  Fill();
}

const Email* MailboxModel::SelectedEmail() const {
  // Until a row is selected there is no e-mail, so the body is empty and no fine question shows.
  if (selected_ < 0) return nullptr;
  return &w_.emails[lines_[selected_].email];
}

std::string MailboxModel::Body() const {
  const Email* email = SelectedEmail();
  return email ? NewsBody(*email) : "";
}

bool MailboxModel::FineQuestionShown() const {
  const Email* email = SelectedEmail();
  return email && email->perguntamulta != 0;
}

void MailboxModel::AnswerFine() {
  if (FineQuestionShown()) run_(cmd::AnswerFine{lines_[selected_].email});
}

std::string MailboxModel::UnreadLabel() const {
  return UnreadNewsLabel(UnreadNewsCount(w_, club_));
}

}  // namespace tornelio::screens
