/*
 * Builds the game's modal boxes on QMessageBox with buttons that carry its own texts. Inform and
 * ShowError show an OK box and wait. NewQuestionBox builds the two-button question box, which Ask
 * shows and then reads back.
 */
#include "ui/common/message_box.h"

#include <QMessageBox>
#include <QPushButton>
#include <memory>

namespace tornelio::ui {
namespace {

void ShowWithOk(QWidget* parent, const QString& text, const QString& title,
                QMessageBox::Icon icon) {
  // NoButton leaves the box without standard buttons, so the one added next is its only button.
  QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.exec();
}

}  // namespace

void Inform(QWidget* parent, const QString& text, const QString& title) {
  ShowWithOk(parent, text, title, QMessageBox::Information);
}

void ShowError(QWidget* parent, const QString& text) {
  ShowWithOk(parent, text, kErrorTitle, QMessageBox::Critical);
}

QMessageBox* NewQuestionBox(QWidget* parent, const QString& text, const QString& title) {
  auto* box = new QMessageBox(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
  QPushButton* yes = box->addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
  QPushButton* no = box->addButton(QStringLiteral("Não"), QMessageBox::NoRole);
  // Enter picks the first button, while Escape or closing the box picks the second.
  box->setDefaultButton(yes);
  box->setEscapeButton(no);
  return box;
}

bool Ask(QWidget* parent, const QString& text, const QString& title) {
  // The box is deleted when Ask returns, even though it has a parent.
  std::unique_ptr<QMessageBox> box(NewQuestionBox(parent, text, title));
  box->exec();
  // Closing the box without a button answers with its escape button, "Não".
  return box->clickedButton() == box->defaultButton();
}

}  // namespace tornelio::ui
