/*
 * Lists the human coaches with their clubs and adds or removes them through the command runner.
 * Each action returns an empty string on success or the command's message.
 */
#include "screens/human_coaches/human_coaches_model.h"

#include "career/human_coaches.h"

namespace tornelio::screens {

HumanCoachesModel::HumanCoachesModel(const World& w, CommandRunner run)
    : w_(w), run_(std::move(run)) {}

std::vector<HumanCoachRow> HumanCoachesModel::Rows() const {
  std::vector<HumanCoachRow> rows;
  for (int coach : career::HumanCoaches(w_)) {
    const Coach& c = w_.coaches[coach];
    const bool employed = c.clube >= 0 && c.clube < static_cast<int>(w_.clubs.size());
    // Row numbers count from 1 in list order. A coach without a valid club shows an empty club
    // name.
    rows.push_back({coach, std::to_string(rows.size() + 1), c.nome.utf8(),
                    employed ? w_.clubs[c.clube].nome.utf8() : ""});
  }
  return rows;
}

bool HumanCoachesModel::CanAdd() const {
  return career::CanAddHumanCoach(w_);
}

bool HumanCoachesModel::NameAccepted(const std::string& utf8Name) {
  return career::IsCoachName(utf8Name);
}

std::string HumanCoachesModel::Add(const std::string& utf8Name) {
  const CommandResult r = run_(cmd::AddCoach{utf8Name});
  return r.ok ? "" : r.message;
}

std::string HumanCoachesModel::Remove(int row) {
  // The rows are rebuilt so that the row index refers to the current list order. An index outside
  // that list does nothing and returns an empty string.
  const std::vector<HumanCoachRow> rows = Rows();
  if (row < 0 || row >= static_cast<int>(rows.size())) return "";
  const CommandResult r = run_(cmd::RemoveCoach{rows[row].coach});
  return r.ok ? "" : r.message;
}

}  // namespace tornelio::screens
