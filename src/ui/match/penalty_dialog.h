#pragma once
// The base of the screens a match stops for: modal, and closed only by their
// own buttons or when they are done (Escape and the window's close button do
// nothing, as the question must be answered).
#include <QDialog>
#include <QEventLoop>

namespace tornelio::ui {

class PenaltyDialog : public QDialog {
  Q_OBJECT
 public:
  explicit PenaltyDialog(QWidget* parent = nullptr);

  void reject() override {}

  // Shows the screen modal when hidden, without waiting.
  void ShowModal();

 protected:
  // Shows the screen modal when hidden and handles events until `signal`
  // of `sender` is emitted.
  template <typename Sender, typename Signal>
  void ShowUntil(const Sender* sender, Signal signal) {
    ShowModal();
    QEventLoop loop;
    connect(sender, signal, &loop, &QEventLoop::quit);
    loop.exec();
  }
};

}  // namespace tornelio::ui
