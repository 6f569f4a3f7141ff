/*
 * Shows a club's loan lines from screens::BankLoanModel and runs its take and repay moves. Each
 * button hands Run a pointer to the model's move. Run refreshes the amounts and buttons, shows any
 * refusal, and emits changed only when the move went through. OpenBankLoan connects changed to the
 * caller's refresh callback and runs the screen modally.
 */
#include "ui/finances/bank_loan_screen.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/common/background.h"
#include "ui/common/message_box.h"
#include "ui/common/named_button.h"
#include "ui/common/utf8_text.h"

namespace tornelio::ui {

BankLoanScreen::BankLoanScreen(const World& w, int club, screens::CommandRunner run,
                               QWidget* parent)
    : QDialog(parent),
      model_(w, club, std::move(run)),
      take_(NamedButton(FromUtf8(kBankLoanTakeButton), this)),
      repay_(NamedButton(FromUtf8(kBankLoanRepayButton), this)) {
  const QString title = FromUtf8(kBankLoanTitle);
  setWindowTitle(title);
  setModal(true);
  ApplyBackground(this);

  auto* form = new QFormLayout;
  form->setHorizontalSpacing(16);
  const std::vector<screens::LoanLine> lines = model_.Lines();
  // amounts_ has room for three labels, so the model must give at most three lines. Each amount
  // label is named after its line for screen readers.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const QString label = FromUtf8(lines[i].label);
    amounts_[i] = new QLabel(this);
    amounts_[i]->setAccessibleName(label);
    amounts_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    form->addRow(new QLabel(label, this), amounts_[i]);
  }
  connect(take_, &QPushButton::clicked, this, [this] { Run(&screens::BankLoanModel::Take); });
  connect(repay_, &QPushButton::clicked, this, [this] { Run(&screens::BankLoanModel::Repay); });
  auto* close = NamedButton(QStringLiteral("Fechar"), this);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(take_);
  buttons->addWidget(repay_);
  buttons->addStretch(1);
  buttons->addWidget(close);
  auto* heading = new QLabel(QStringLiteral("<b>%1</b>").arg(title), this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addLayout(form);
  layout->addStretch(1);
  layout->addLayout(buttons);
  // Fills the amounts and the button states only after every label exists.
  Refresh();
}

void BankLoanScreen::Refresh() {
  const std::vector<screens::LoanLine> lines = model_.Lines();
  for (std::size_t i = 0; i < lines.size(); ++i)
    amounts_[i]->setText(FromUtf8(lines[i].amount));
  take_->setEnabled(model_.CanTake());
  repay_->setEnabled(model_.CanRepay());
}

void BankLoanScreen::Run(std::string (screens::BankLoanModel::*move)()) {
  // An empty string means the move went through; any other text is the refusal to show.
  const std::string refusal = (model_.*move)();
  // Refresh comes before the message, so the screen behind the message box already shows the
  // model's new state.
  Refresh();
  if (!refusal.empty()) return Inform(this, FromUtf8(refusal));
  emit changed();
}

void OpenBankLoan(const World& w, int club, screens::CommandRunner run,
                  const std::function<void()>& refresh, QWidget* parent) {
  BankLoanScreen screen(w, club, std::move(run), parent);
  // The connection ends with the screen on the stack, so refresh cannot be called after exec
  // returns.
  QObject::connect(&screen, &BankLoanScreen::changed, parent, refresh);
  screen.exec();
}

}  // namespace tornelio::ui
