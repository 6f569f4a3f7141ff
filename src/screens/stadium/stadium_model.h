#pragma once
// The stadium screen and its expansion screen without their widgets: the
// sectors with their prices, arrows and reference prices, the running works,
// the budget of an expansion and its start, every change through commands.
#include <array>
#include <string>
#include <vector>

#include "club/stadium.h"
#include "club/stadium_works.h"
#include "screens/common/command_runner.h"

namespace tornelio::screens {

struct StadiumSectorRow {
  std::string label;      // "Ger.:", "Arq.:", "Cad.:", "Cam.:"
  std::string capacity;   // grouped
  std::string price;      // "$" + price
  bool canRaise = true;   // the up arrow: below the highest price
  bool canLower = true;   // the down arrow: above the lowest price
  std::string reference;  // "$" + the division's reference price
};

class StadiumModel {
 public:
  StadiumModel(const World& w, int club, CommandRunner run);

  // "<estadio> - <total> lugares".
  std::string Title() const;
  std::vector<StadiumSectorRow> Sectors() const;
  // "Expansão em andamento, previsão de término:<date>", "" without works.
  std::string RunningWorks() const;
  // "Expandir estádio": only while no work is running.
  bool ExpandShown() const;

  // One arrow click (delta +1 or -1); "" when done, else the refusal.
  std::string StepPrice(int sector, int delta);
  // Every price becomes the division's reference price.
  std::string UseReferencePrices();

  inline static constexpr const char* kExpandButton = "Expandir estádio";
  inline static constexpr const char* kReferenceHeading = "Preços de referência";
  inline static constexpr const char* kUseReferenceButton = "Usar preços de referência";

 private:
  const World& w_;
  int club_;
  CommandRunner run_;
};

using SeatFields = std::array<std::string, kSectorCount>;

class ExpansionModel {
 public:
  ExpansionModel(const World& w, int club, CommandRunner run);

  // "Capacidade atual:G:<G> A:<A> C:<C> Cm:<Cm>".
  std::string CapacityLine() const;
  // "(máximo + <headroom>)" beside the sector's field.
  std::string HeadroomText(int sector) const;

  // "Pedir orçamento" with the four fields G, A, C, Cm as typed.
  void RequestBudget(const SeatFields& fields);
  // The message line: the cost and date of the budget, the engineers'
  // refusal, or nothing.
  const std::string& Message() const { return quote_.message; }
  // "Iniciar construção": shown once a budget is offered.
  bool StartShown() const { return quote_.status == StadiumQuote::Status::kOffered; }
  // "Iniciar construção": "" when the works started, else the refusal
  // ("Dinheiro insuficiente para esta obra.").
  std::string Start();

  inline static constexpr const char* kTitle = "Expandir estádio";
  inline static constexpr const char* kBudgetButton = "Pedir orçamento";
  inline static constexpr const char* kStartButton = "Iniciar construção";
  inline static constexpr std::array<const char*, kSectorCount> kFieldLabels = {
      "G:", "A:", "C:", "Cm:"};

 private:
  const World& w_;
  int club_;
  CommandRunner run_;
  StadiumQuote quote_;
};

}  // namespace tornelio::screens
