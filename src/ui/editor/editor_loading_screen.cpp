/*
 * Shows the loading progress while the editor's files are read in small batches on the event loop.
 * The first batch starts after a fixed delay. Each batch reads up to 20 files, updates the bar and
 * the count text, and schedules the next batch with a zero-delay timer, so the window repaints
 * between batches. When loading finishes the dialog is accepted, and the caller takes the database
 * out with takeDatabase.
 */
#include "ui/editor/editor_loading_screen.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/common/utf8_text.h"

namespace tornelio::ui {
namespace {

// Files read between two repaints of the running count.
constexpr int kFilesPerStep = 20;

// The path goes through u16string, so a data folder with non-ASCII characters still loads. If the
// picture is missing, the default background stays. Auto-fill is needed for the window brush to be
// painted at all.
void ApplyLoadingBackground(QWidget* widget, const std::filesystem::path& dataDir) {
  const QPixmap picture(QString::fromStdU16String((dataDir / "img" / "f02.bmp").u16string()));
  if (picture.isNull()) return;
  QPalette palette = widget->palette();
  palette.setBrush(QPalette::Window, QBrush(picture));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

}  // namespace

EditorLoadingScreen::EditorLoadingScreen(const std::filesystem::path& dataDir, QWidget* parent)
    : QDialog(parent),
      loading_(dataDir),
      progress_(new QProgressBar(this)),
      count_(new QLabel(this)) {
  setWindowTitle(QStringLiteral("Editor Equipes"));
  ApplyLoadingBackground(this, dataDir);
  // The bar's maximum is the club file count, so its value is readCount from the loader.
  progress_->setRange(0, loading_.clubFileCount());
  progress_->setValue(0);
  progress_->setAccessibleName(QStringLiteral("Progresso da leitura dos times"));
  count_->setText(FromUtf8(loading_.ProgressText()));
  count_->setAlignment(Qt::AlignCenter);
  count_->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
  auto* layout = new QVBoxLayout(this);
  layout->addStretch(1);
  layout->addWidget(count_);
  layout->addWidget(progress_);
  layout->addStretch(1);
  resize(420, 140);
  // Delaying the first batch lets the screen appear before any file is read.
  QTimer::singleShot(screens::kEditorLoadingDelayMs, this, &EditorLoadingScreen::ReadSome);
}

void EditorLoadingScreen::ReadSome() {
  // The loop stops as soon as loading finishes, so the last batch may be short. For example, 45
  // remaining reads take three calls of 20, 20 and 5.
  for (int i = 0; i < kFilesPerStep && !loading_.finished(); ++i)
    loading_.ReadNext();
  progress_->setValue(loading_.readCount());
  count_->setText(FromUtf8(loading_.ProgressText()));
  if (loading_.finished()) {
    accept();
    return;
  }
  // A zero timer returns to the event loop between batches, so paint and input events are handled.
  QTimer::singleShot(0, this, &EditorLoadingScreen::ReadSome);
}

}  // namespace tornelio::ui
