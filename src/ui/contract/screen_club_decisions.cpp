/*
 * Puts the club economy's contract-demand question on screen as a modal message box.
 * AcceptContractDemand picks where the box opens: the active modal dialog, or else the widget that
 * parent_ yields. It then hands off to AskContractDemand, which builds the box with
 * NewContractDemandBox, runs it modally and reports whether the accept button was the one clicked.
 */
#include "ui/contract/screen_club_decisions.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "club/contracts.h"
#include "screens/contract/contract_model.h"
#include "ui/common/utf8_text.h"
#include "world/money_format.h"

namespace tornelio::ui {

ScreenClubDecisions::ScreenClubDecisions(std::function<QWidget*()> parent)
    : parent_(std::move(parent)) {}

bool ScreenClubDecisions::AcceptContractDemand(const World&, int, std::int64_t demand) {
  // The contract screen is the active dialog while the player answers.
  QWidget* over = QApplication::activeModalWidget();
  // parent_ is only called when no modal dialog is open, so the contract screen itself normally
  // becomes the box's parent.
  return AskContractDemand(over != nullptr ? over : parent_(), demand);
}

QMessageBox* NewContractDemandBox(QWidget* parent, std::int64_t demand) {
  auto* box = new QMessageBox(
      QMessageBox::Question, FromUtf8(screens::kContractTitle),
      FromUtf8(kContractRefusedText) + QStringLiteral("\n$") + FromUtf8(FormatMoneyGrouped(demand)),
      QMessageBox::NoButton, parent);
  QPushButton* accept = box->addButton(kAcceptDemandButton, QMessageBox::AcceptRole);
  QPushButton* refuse = box->addButton(kRefuseDemandButton, QMessageBox::RejectRole);
  // Enter accepts the demand and Escape refuses it.
  box->setDefaultButton(accept);
  box->setEscapeButton(refuse);
  return box;
}

bool AskContractDemand(QWidget* parent, std::int64_t demand) {
  std::unique_ptr<QMessageBox> box(NewContractDemandBox(parent, demand));
  box->exec();
  // The default button is the accept button, so Escape, the refuse button or closing the box all
  // return false.
  return box->clickedButton() == box->defaultButton();
}

}  // namespace tornelio::ui
