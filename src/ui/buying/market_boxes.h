#pragma once
// The two boxes a purchase may ask a person: the player's wage demand
// ("Aceitar" / "Recusar") and another human coach's consent to sell ("Sim"
// / "Não"). Not yet shown; the caller owns them.
#include <QMessageBox>
#include <filesystem>

#include "market/market_decisions.h"

namespace tornelio::ui {

QMessageBox* NewWageDemandBox(const World& w, const WageDemand& demand, QWidget* parent);

// With the seller's crest beside the question.
QMessageBox* NewSaleQuestionBox(const World& w, const PurchaseOffer& offer,
                                const std::filesystem::path& dataDir, QWidget* parent);

// The answer of a shown box: its default button ("Aceitar", "Sim") pressed.
inline bool Accepted(const QMessageBox& box) {
  return box.clickedButton() == box.defaultButton();
}

}  // namespace tornelio::ui
