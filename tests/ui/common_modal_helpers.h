#pragma once
// Answers the modal boxes a screen opens: a timer waits for the box, records
// its title and text and presses the button with the given text.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <memory>

namespace tornelio::testing {

struct ModalSeen {
  QString title;
  QString text;
  QStringList buttons;
  bool answered = false;
};

// Presses `button` on the next modal widget; for a message box, the seen
// texts are recorded. A non-message dialog is rejected when `button` is
// empty.
inline std::shared_ptr<ModalSeen> AnswerNextModal(const QString& button, int tries = 200) {
  auto seen = std::make_shared<ModalSeen>();
  auto poll = std::make_shared<std::function<void(int)>>();
  // The pending timer owns the poll; the poll itself only refers to it, so
  // nothing is left behind once it stops.
  std::weak_ptr<std::function<void(int)>> self = poll;
  *poll = [seen, button, self](int left) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
      const auto again = self.lock();
      if (left > 0 && again) QTimer::singleShot(10, [again, left] { (*again)(left - 1); });
      return;
    }
    seen->title = modal->windowTitle();
    seen->answered = true;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      seen->text = box->text();
      for (QAbstractButton* b : box->buttons())
        seen->buttons << b->text();
      for (QAbstractButton* b : box->buttons()) {
        if (b->text() == button) {
          b->click();
          return;
        }
      }
    }
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
  };
  QTimer::singleShot(0, [poll, tries] { (*poll)(tries); });
  return seen;
}

}  // namespace tornelio::testing
