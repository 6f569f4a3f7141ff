#pragma once
// The club economy's question asked on screen: the player's refusal of the
// offered wage, "Jogador recusou, exige um mínimo de: ", with "Aceitar" and
// "Recusar".

#include <QWidget>
#include <functional>

class QMessageBox;

#include "club/club_decisions.h"

namespace tornelio::ui {

inline const QString kAcceptDemandButton = QStringLiteral("Aceitar");
inline const QString kRefuseDemandButton = QStringLiteral("Recusar");

class ScreenClubDecisions final : public ClubDecisions {
 public:
  // The question opens over the widget `parent` gives when it is asked.
  explicit ScreenClubDecisions(std::function<QWidget*()> parent);

  bool AcceptContractDemand(const World& w, int player, std::int64_t demand) override;

 private:
  std::function<QWidget*()> parent_;
};

// The refusal question, not yet shown; the caller owns it.
QMessageBox* NewContractDemandBox(QWidget* parent, std::int64_t demand);
// Asks the refusal question over `parent`; true for "Aceitar".
bool AskContractDemand(QWidget* parent, std::int64_t demand);

}  // namespace tornelio::ui
