/*
 * Waits by running a local event loop until a single-shot timer quits it, so the screens keep
 * repainting meanwhile.
 */
#include "ui/match/penalty_pace.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace tornelio::ui {

void WaitFor(int ms) {
  if (ms <= 0) {
    QCoreApplication::processEvents();
    return;
  }
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace tornelio::ui
