/*
 * Shows a frameless modal progress window and, once it is shown, builds the game world on a worker
 * thread. showEvent starts a single-shot timer for startWork. The worker runs LoadDatabase and
 * then SetUpWorld, posting each percentage back to the user-interface thread as a queued call to
 * showProgress. When both are done, a final queued call joins the thread and emits built, after
 * which takeWorld hands the world over.
 */
#include "ui/new_game/loading_screen.h"

#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "setup/database_loading.h"

namespace tornelio::ui {
namespace {

constexpr int kStartDelayMs = 500;

}  // namespace

LoadingScreen::LoadingScreen(std::unique_ptr<World> world, NewGameFiles files,
                             const HumanCoachNames& names, const std::filesystem::path& dataDir,
                             SettingsLocation settings, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint),
      world_(std::move(world)),
      files_(std::move(files)),
      names_(names),
      dataDir_(dataDir),
      settings_(std::move(settings)),
      background_(QString::fromStdString((dataDir / "img" / "f02.bmp").string())) {
  setWindowModality(Qt::ApplicationModal);
  setWindowTitle(QStringLiteral("Inicializando o jogo..."));
  auto* label = new QLabel(QStringLiteral("Inicializando o jogo..."));
  QFont font = label->font();
  font.setPointSize(12);
  font.setBold(true);
  label->setFont(font);
  label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  bar_ = new QProgressBar;
  bar_->setRange(0, 100);
  bar_->setValue(0);
  bar_->setTextVisible(true);
  bar_->setStyleSheet(QStringLiteral(
      "QProgressBar { border: 1px solid #0d3b16; border-radius: 6px; background: #e8efe6;"
      " color: #102010; text-align: center; height: 20px; }"
      "QProgressBar::chunk { border-radius: 5px; background: qlineargradient(x1:0, y1:0, x2:0, "
      "y2:1, stop:0 #81c784, stop:0.5 #2e7d32, stop:1 #1b5e20); }"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 18, 24, 20);
  layout->setSpacing(12);
  layout->addWidget(label);
  layout->addWidget(bar_);
  resize(380, 110);
}

LoadingScreen::~LoadingScreen() {
  // Joins a worker that is still running when the screen is destroyed before built. After built
  // the thread is already joined and no longer joinable.
  if (worker_.joinable()) worker_.join();
}

int LoadingScreen::progress() const {
  return bar_->value();
}

void LoadingScreen::showProgress(int percent) {
  bar_->setValue(percent);
}

void LoadingScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // started_ keeps a second show from starting another worker. A screen made without a world, as
  // for the screenshots, only shows the bar.
  if (started_ || world_ == nullptr) return;
  started_ = true;
  QTimer::singleShot(kStartDelayMs, this, &LoadingScreen::startWork);
}

void LoadingScreen::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Without the background image, the window colour is filled instead; otherwise the image is
  // tiled over the whole widget.
  if (background_.isNull())
    painter.fillRect(rect(), palette().window());
  else
    painter.drawTiledPixmap(rect(), background_);
  painter.setPen(QPen(QColor(0x0d, 0x3b, 0x16), 2));
  // Adjusting by one pixel keeps the border of the 2-pixel pen inside the widget.
  painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

// The world and the club files are handed to the worker and touched by
// nobody else until the worker reports the end; progress reaches the bar
// through queued calls.
void LoadingScreen::startWork() {
  const ProgressCallback progress = [this](int percent) {
    QMetaObject::invokeMethod(
        this, [this, percent] { showProgress(percent); }, Qt::QueuedConnection);
  };
  worker_ = std::thread([this, progress] {
    LoadDatabase(*world_, files_, dataDir_, names_, progress);
    const FirstScreen first = SetUpWorld(*world_, SettingsFile(settings_), progress);
    QMetaObject::invokeMethod(
        this,
        [this, first] {
          // Runs on the user-interface thread after the worker has posted this call, so the join
          // only waits for the thread to return.
          worker_.join();
          emit built(first);
        },
        Qt::QueuedConnection);
  });
}

}  // namespace tornelio::ui
