/*
 * Compares the display's usable area with kLargestScreenSize and shows the warning at most once
 * per run, however many windows ask for it.
 */
#include "ui/menu/screen_fit_warning.h"

#include <QMessageBox>

namespace tornelio::ui {

bool ScreenTooSmall(const QSize& available) {
  // Falling short on either side is enough: 1024 by 576 fails on height alone.
  return available.width() < kLargestScreenSize.width() ||
         available.height() < kLargestScreenSize.height();
}

void ShowScreenFitWarningOnce(QWidget* parent) {
  static bool shown = false;
  if (shown) return;
  // The flag is set before exec, so a call made while the warning is open returns at once.
  shown = true;
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Tornelio 2010"),
                  QStringLiteral("O seu sistema está usando fontes grandes, o que deixará as "
                                 "telas do jogo cortadas."),
                  QMessageBox::NoButton, parent);
  box.setInformativeText(
      QStringLiteral("Vá em propriedades de vídeo do Windows e mude a fonte para normal 96 DPI, "
                     "e reinicie o computador para jogar."));
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.exec();
}

}  // namespace tornelio::ui
