/*
 * Runs the main menu window: it paints its own pitch, title band, ball and title, lays out the
 * three entries in a row below the band, and sends each click to its flow. The "carregando..."
 * label is shown only while StartNewGame is running. The first time the window is shown it checks
 * the display's usable area and, when that is too small, queues the once-per-run warning.
 * CentreOnScreen moves any window to the middle of its screen's usable area.
 */
#include "ui/menu/main_menu.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "files/settings.h"
#include "ui/editor/editor_loading_screen.h"
#include "ui/editor/editor_screen.h"
#include "ui/game/game_window.h"
#include "ui/menu/menu_entry.h"
#include "ui/menu/screen_fit_warning.h"
#include "ui/new_game/new_game_flow.h"
#include "ui/saved_games/load_screen.h"

namespace tornelio::ui {
namespace {

constexpr const char* kTitle = "Tornelio 2011";
// Height of the painted title band, also used as the layout's top margin so the entries start
// below it.
constexpr int kTitleBand = 92;

void DrawTitle(QPainter& painter, const QRectF& area) {
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setPointSize(26);
  font.setBold(true);
  font.setItalic(true);
  painter.setFont(font);
  painter.setPen(QColor(0, 0, 0, 150));
  // The shadow is the same text offset by 2,2 in translucent black, drawn first so the white text
  // lies on top.
  painter.drawText(area.translated(2, 2), Qt::AlignCenter, QString::fromLatin1(kTitle));
  painter.setPen(Qt::white);
  painter.drawText(area, Qt::AlignCenter, QString::fromLatin1(kTitle));
}

}  // namespace

MainMenu::MainMenu(std::filesystem::path dataDir, QWidget* parent)
    : QWidget(parent),
      dataDir_(std::move(dataDir)),
      newGame_(new MenuEntry(MenuPicture::kNewGame, QStringLiteral("Novo Jogo"), this)),
      loadGame_(new MenuEntry(MenuPicture::kLoadGame, QStringLiteral("Carregar Jogo"), this)),
      editor_(new MenuEntry(MenuPicture::kEditor, QStringLiteral("Editor Equipes"), this)),
      loading_(new QLabel(QStringLiteral("carregando..."), this)) {
  setWindowTitle(QString::fromLatin1(kTitle));
  setFixedSize(kSize);

  loading_->setAlignment(Qt::AlignCenter);
  loading_->setStyleSheet(QStringLiteral("color: #ffe082; font-weight: bold; font-size: 11pt;"));
  loading_->hide();

  auto* entries = new QHBoxLayout;
  entries->setSpacing(18);
  for (MenuEntry* entry : {newGame_, loadGame_, editor_})
    entries->addWidget(entry);
  auto* layout = new QVBoxLayout(this);
  // The top margin equals the band, so the entries never cover the painted title.
  layout->setContentsMargins(24, kTitleBand, 24, 12);
  layout->addStretch(1);
  layout->addLayout(entries);
  layout->addStretch(1);
  layout->addWidget(loading_);

  connect(newGame_, &MenuEntry::clicked, this, &MainMenu::StartNewGame);
  connect(loadGame_, &MenuEntry::clicked, this, &MainMenu::OpenLoadScreen);
  connect(editor_, &MenuEntry::clicked, this, &MainMenu::OpenEditor);
}

void MainMenu::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawPitch(painter, rect());
  painter.setRenderHint(QPainter::Antialiasing);
  // The darker strip leaves 14 pixels above and below inside the band: with 92 it spans y 14 to
  // 78.
  painter.fillRect(QRectF(0, 14, width(), kTitleBand - 28), QColor(0, 0, 0, 70));
  // The ball is centred vertically in the band, at x 50 and y 46.
  DrawBall(painter, QPointF(50, kTitleBand / 2.0), 24);
  DrawTitle(painter, QRectF(0, 0, width(), kTitleBand));
}

void MainMenu::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only the first show checks the display; later shows skip it.
  if (checkedScreenFit_) return;
  checkedScreenFit_ = true;
  const QScreen* display = screen();
  if (display && ScreenTooSmall(display->availableGeometry().size())) {
    // A zero-delay timer runs the modal warning after this show event returns, so the menu is
    // already on screen behind it.
    QTimer::singleShot(0, this, [this] { ShowScreenFitWarningOnce(this); });
  }
}

void MainMenu::StartNewGame() {
  loading_->show();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Paint "carregando..." before the game-mode screen reads the database.
  repaint();
  OpenNewGame(this);
  // Restored once OpenNewGame returns, pairing with the override set above.
  QApplication::restoreOverrideCursor();
  loading_->hide();
}

void MainMenu::OpenLoadScreen() {
  LoadScreen screen(dataDir_, this);
  if (screen.exec() != QDialog::Accepted) return;
  // The menu is hidden only after the load screen was accepted, just before the loaded game's
  // window opens.
  hide();
  OpenLoadedGameWindow(screen.takeLoadedWorld(),
                       {dataDir_, SettingsFile::ForProgram(dataDir_).location()}, this);
}

void MainMenu::OpenEditor() {
  EditorLoadingScreen loading(dataDir_, this);
  if (loading.exec() != QDialog::Accepted) return;
  // The editor opens only when loading was accepted, and takes over the database the loading
  // screen read.
  EditorScreen(loading.takeDatabase(), this).exec();
}

void CentreOnScreen(QWidget& window) {
  const QScreen* display = window.screen();
  if (!display) return;
  QRect frame = window.frameGeometry();
  // frameGeometry includes the window frame, so the whole decorated window, not just its contents,
  // is centred.
  frame.moveCenter(display->availableGeometry().center());
  window.move(frame.topLeft());
}

}  // namespace tornelio::ui
