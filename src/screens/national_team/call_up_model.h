#pragma once
// The call-up search ("Busca de jogadores para convocação") without its
// widgets: the search with its filters and status, the players found, and
// the chosen squad within the human limit.
#include <string>
#include <vector>

#include "competitions/nt_call_ups.h"

namespace tornelio::screens {

class CallUpModel {
 public:
  CallUpModel(const World& w, int team);

  // "Procurar": the players of the team's country that match.
  void Search(const competitions::CallUpFilter& filter);
  const std::vector<competitions::CallUpRow>& Found() const { return found_; }
  // "Nenhum jogador encontrado" or "<n> jogadores encontrados"; empty before
  // the first search.
  std::string Status() const { return status_; }

  // ">>": adds a found player; "" when added (or already chosen), else why not.
  std::string Add(int foundRow);
  // "<<": takes a chosen player out.
  void Remove(int chosenRow);
  std::vector<competitions::CallUpRow> ChosenRows() const;
  const std::vector<int>& Chosen() const { return chosen_; }

  // "Continuar >>": "" when the squad can play (eleven players, a goalkeeper
  // among them), else why not.
  std::string CanConfirm() const;

  std::string TeamName() const;

  inline static constexpr const char* kTitle = "Busca de jogadores para convocação";
  inline static constexpr const char* kSearching = "Procurando ...";
  inline static constexpr const char* kHint =
      "Busque os jogadores e depois clique em \">>\" para adiciona-lo na seleção. Você pode "
      "convocar até 20 jogadores de linha e 3 goleiros";
  inline static constexpr const char* kLimitMessage =
      "Você pode convocar até 20 jogadores de linha e 3 goleiros.";
  inline static constexpr const char* kTooFewMessage =
      "Convoque pelo menos 11 jogadores, um deles goleiro, para a seleção poder jogar.";

 private:
  const World& w_;
  int team_;
  std::vector<competitions::CallUpRow> found_;
  std::vector<int> chosen_;
  std::string status_;
};

}  // namespace tornelio::screens
