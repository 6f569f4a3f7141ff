/*
 * Lists the crest picture names of the club or national-team folder and previews the current one.
 * Each change of current row runs ShowSelected. It loads the picture, records in shown_ whether
 * that worked, and enables "OK" once a row is current. chosenName relies on shown_, so a file that
 * cannot be drawn yields an empty name. A double-click accepts just like "OK".
 */
#include "ui/editor/crest_chooser.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/crest_choices.h"
#include "ui/common/utf8_text.h"
#include "ui/editor/editor_widgets.h"

namespace tornelio::ui {
namespace {

constexpr QSize kPreviewSize(128, 128);

// Builds the path from the UTF-8 bytes through std::u8string, so the file name keeps its
// characters instead of going through the system's narrow encoding.
std::filesystem::path Utf8Path(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace

CrestChooser::CrestChooser(const std::filesystem::path& dataDir, editor::TeamKind kind,
                           QWidget* parent)
    : QDialog(parent),
      folder_(editor::CrestFolder(dataDir, kind)),
      list_(new QListWidget(this)),
      preview_(new QLabel(this)),
      ok_(new QPushButton(QStringLiteral("OK"), this)) {
  setWindowTitle(QStringLiteral("Escolha o escudo"));
  StyleEditorDialog(this);
  list_->setAccessibleName(QStringLiteral("Escudos"));
  for (const std::string& name : editor::ListCrestPictures(dataDir, kind))
    list_->addItem(FromUtf8(name));
  // Leaves a few pixels around the preview picture so the border does not cover it.
  preview_->setFixedSize(kPreviewSize + QSize(8, 8));
  preview_->setAlignment(Qt::AlignCenter);
  preview_->setAccessibleName(QStringLiteral("Escudo escolhido"));
  preview_->setStyleSheet(
      QStringLiteral("background: white; color: black; border: 1px solid #777;"));

  auto* cancel = new QPushButton(QStringLiteral("Cancelar"), this);
  ok_->setAccessibleName(QStringLiteral("OK"));
  cancel->setAccessibleName(QStringLiteral("Cancelar"));
  ok_->setDefault(true);
  // "OK" stays disabled until ShowSelected sees a current item; with an empty folder it never
  // becomes enabled.
  ok_->setEnabled(false);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(list_, &QListWidget::currentRowChanged, this, &CrestChooser::ShowSelected);
  connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

  auto* side = new QVBoxLayout;
  side->addWidget(preview_);
  side->addStretch(1);
  side->addWidget(ok_);
  side->addWidget(cancel);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addLayout(side);
  resize(420, 360);
}

// A null pixmap clears the preview. Then "(sem imagem)" is shown when a row is current but its
// file did not load, and the label is left blank when no row is current.
void CrestChooser::ShowSelected() {
  const QListWidgetItem* item = list_->currentItem();
  const QPixmap picture =
      item ? PicturePixmap(folder_ / Utf8Path(item->text()), kPreviewSize) : QPixmap();
  shown_ = !picture.isNull();
  preview_->setPixmap(picture);
  if (!shown_) preview_->setText(item ? QStringLiteral("(sem imagem)") : QString());
  ok_->setEnabled(item != nullptr);
}

// Gives an empty name both with no current row and when the preview failed. Otherwise the listed
// file name goes through CrestNameOf.
std::string CrestChooser::chosenName() const {
  const QListWidgetItem* item = list_->currentItem();
  if (!item || !shown_) return {};
  return editor::CrestNameOf(item->text().toStdString());
}

}  // namespace tornelio::ui
