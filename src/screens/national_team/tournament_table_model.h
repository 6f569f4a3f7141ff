#pragma once
// The national-team tournament's table without its widgets: one standings
// table per group, then the knockout games with their placeholders until the
// teams are known.
#include <string>
#include <vector>

#include "screens/tables/table_model.h"

namespace tornelio::screens {

struct NtGroupTable {
  std::string name;  // "Grupo A"
  std::vector<TableRow> rows;
};

struct NtBracketGame {
  std::string stage;   // "Oitavas de Final" … "Final", "Decisão 3º lugar"
  std::string number;  // "jogo 9", the number the placeholders of later games name
  std::string sideA;   // the team, else its placeholder ("1º Grupo A", "vencedor jogo 9")
  std::string sideB;
  std::string score;  // "2x1", "1x1;P:4x3"; empty until played
};

class TournamentTableModel {
 public:
  // `code`: the tournament's event code (World Cup, Copa América, Eurocopa).
  TournamentTableModel(const World& w, int code);

  std::string Title() const;
  std::vector<NtGroupTable> Groups() const;
  std::vector<NtBracketGame> Bracket() const;

 private:
  const World& w_;
  int code_;
};

}  // namespace tornelio::screens
