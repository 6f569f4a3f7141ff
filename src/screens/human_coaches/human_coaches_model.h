#pragma once
// The human coaches screen ("Técnicos Humanos:") without its widgets: one row
// per human coach, and the adding and removing of coaches through commands.
#include <string>
#include <vector>

#include "career/human_coaches.h"
#include "screens/common/command_runner.h"

namespace tornelio::screens {

struct HumanCoachRow {
  int coach = -1;
  std::string number;  // "1", "2" …
  std::string name;
  std::string club;  // empty when he has none
};

class HumanCoachesModel {
 public:
  HumanCoachesModel(const World& w, CommandRunner run);

  std::vector<HumanCoachRow> Rows() const;
  // "Adicionar novo": while fewer than six coaches play.
  bool CanAdd() const;
  // The name screen's "OK": while the name is not empty.
  static bool NameAccepted(const std::string& utf8Name);
  // "Remover selecionado": once a row is selected.
  static bool CanRemove(int selectedRow) { return selectedRow >= 0; }

  // "" when done, else the message to show.
  std::string Add(const std::string& utf8Name);
  std::string Remove(int row);

  inline static constexpr const char* kTitle = "Técnicos Humanos:";
  inline static constexpr const char* kNamePrompt = "Nome do Técnico:";
  inline static constexpr int kNameLength = career::kCoachNameLength;

 private:
  const World& w_;
  CommandRunner run_;
};

}  // namespace tornelio::screens
