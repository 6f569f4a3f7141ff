/*
 * Draws the coach's header in the club's colours. The constructor builds the fixed layout once.
 * Show fills that layout from a MainHeader for one club and remembers its colours, which
 * paintEvent then uses for the vertical gradient. The links are flat QPushButtons exposed through
 * accessors, and the widget connects none of them itself. Before the first Show, shades_ is
 * value-initialized, so the gradient is painted from its default colours.
 */
#include "ui/game/main_screen_header.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/images.h"
#include "ui/common/qt_colour.h"
#include "ui/common/utf8_text.h"

namespace tornelio::ui {
namespace {

// A clickable text drawn like a label; a real button, so it takes focus.
QPushButton* Link(const QString& text, const QString& hint, QWidget* parent) {
  // Flat with a pointing cursor, so it reads as text but stays keyboard-focusable; the hint
  // doubles as the accessible description.
  auto* link = new QPushButton(text, parent);
  link->setFlat(true);
  link->setCursor(Qt::PointingHandCursor);
  link->setToolTip(hint);
  link->setAccessibleDescription(hint);
  return link;
}

// A 0–100 bar whose text reads, for example, "Diretoria: 75".
QProgressBar* ConfidenceBar(const QString& name, QWidget* parent) {
  auto* bar = new QProgressBar(parent);
  bar->setRange(0, 100);
  bar->setFixedWidth(120);
  bar->setAccessibleName(name);
  bar->setToolTip(name);
  bar->setFormat(name + QStringLiteral(": %v"));
  return bar;
}

// A small framed swatch of the team morale: red, yellow or green.
QPixmap MoralePicture(int moraltime) {
  // Index 0, 1 and 2 are red, yellow and green, for morale 1, 2 and 3.
  static const QColor kColours[] = {QColor(200, 0, 0), QColor(230, 180, 0), QColor(0, 160, 0)};
  QPixmap pixmap(22, 22);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Clamping maps out-of-range morale to an end colour: 0 or less is red, 4 or more is green.
  p.setBrush(kColours[std::clamp(moraltime, 1, 3) - 1]);
  p.setPen(QPen(Qt::white, 2));
  // An 18-pixel circle inset by 2, so the 2-pixel white pen fits inside the 22-pixel pixmap.
  p.drawEllipse(2, 2, 18, 18);
  return pixmap;
}

}  // namespace

// Every child is parented to this widget, so Qt deletes them with the header.
MainScreenHeader::MainScreenHeader(QWidget* parent)
    : QWidget(parent),
      crest_(new QLabel(this)),
      name_(new QLabel(this)),
      coach_(Link(QString(), QStringLiteral("Ranking de técnicos"), this)),
      date_(new QLabel(this)),
      division_(new QLabel(this)),
      cash_(Link(QString(), QStringLiteral("Finanças do Time"), this)),
      board_(ConfidenceBar(QStringLiteral("Diretoria"), this)),
      fans_(ConfidenceBar(QStringLiteral("Torcida"), this)),
      morale_(new QLabel(this)),
      news_(Link(QString(), QStringLiteral("Abrir caixa de emails (F7)"), this)),
      mail_(Link(QStringLiteral("✉"), QStringLiteral("Abrir caixa de emails (F7)"), this)),
      colours_(Link(QStringLiteral("Cores do time"), QStringLiteral("Cores do time"), this)) {
  // The background comes from paintEvent's gradient, not from the palette.
  setAutoFillBackground(false);
  crest_->setFixedSize(72, 72);
  crest_->setAlignment(Qt::AlignCenter);
  QFont big = name_->font();
  big.setPointSize(20);
  big.setBold(true);
  name_->setFont(big);
  mail_->setAccessibleName(QStringLiteral("Abrir caixa de emails"));

  auto* left = new QVBoxLayout;
  left->setSpacing(0);
  left->addWidget(name_);
  auto* line = new QHBoxLayout;
  line->addWidget(coach_);
  line->addWidget(date_);
  line->addStretch(1);
  left->addLayout(line);
  left->addWidget(division_);
  auto* cashLine = new QHBoxLayout;
  auto* cashCaption = new QLabel(QStringLiteral("Dinheiro:"), this);
  cashLine->addWidget(cashCaption);
  cashLine->addWidget(cash_);
  cashLine->addStretch(1);
  left->addLayout(cashLine);

  auto* right = new QGridLayout;
  right->addWidget(board_, 0, 0);
  right->addWidget(fans_, 1, 0);
  // The morale swatch spans both bar rows, to the right of them.
  right->addWidget(morale_, 0, 1, 2, 1);
  auto* newsLine = new QHBoxLayout;
  newsLine->addWidget(mail_);
  newsLine->addWidget(news_);
  right->addLayout(newsLine, 2, 0, 1, 2);
  // The colours link spans both columns and sits at the right edge.
  right->addWidget(colours_, 3, 0, 1, 2, Qt::AlignRight);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(10, 6, 10, 6);
  layout->addWidget(crest_);
  layout->addLayout(left, 1);
  layout->addLayout(right);
}

void MainScreenHeader::Show(const screens::MainHeader& header, const World& w, int club,
                            const std::filesystem::path& dataDir) {
  // Kept for paintEvent, which runs later and has no access to `header`.
  shades_ = header.colours;
  const QString text = ToQColor(header.colours.text).name();
  // One text colour for every label and flat button. Disabled buttons keep that colour instead of
  // greying out, and a focused button is underlined because flat buttons draw no frame.
  setStyleSheet(QStringLiteral("QLabel, QPushButton { color: %1; background: transparent; "
                               "border: none; text-align: left; }"
                               "QPushButton:focus { text-decoration: underline; }"
                               "QPushButton:disabled { color: %1; }")
                    .arg(text));
  const QPixmap crest = CrestPixmap(w, club, dataDir);
  // A null crest is passed through unchanged; otherwise it is scaled to fit 72×72, keeping its
  // aspect ratio.
  crest_->setPixmap(
      crest.isNull() ? crest
                     : crest.scaled(crest_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  name_->setText(FromUtf8(header.clubName));
  coach_->setText(FromUtf8(header.texts.coach));
  date_->setText(FromUtf8(header.texts.date));
  division_->setText(FromUtf8(header.texts.division));
  cash_->setText(FromUtf8(header.texts.cash));
  // The caption "Dinheiro:" is a separate label, so it is prefixed to the link's accessible name.
  cash_->setAccessibleName(QStringLiteral("Dinheiro: ") + cash_->text());
  // Clamped to the bar's 0–100 range; for example, 130 shows as 100.
  board_->setValue(std::clamp(header.texts.boardConfidence, 0, 100));
  fans_->setValue(std::clamp(header.texts.fansConfidence, 0, 100));
  // `club` indexes w.clubs directly and is not range-checked here.
  morale_->setPixmap(MoralePicture(w.clubs[club].moraltime));
  morale_->setToolTip(FromUtf8(header.texts.moraleHint));
  morale_->setAccessibleName(FromUtf8(header.texts.moraleHint));
  news_->setText(FromUtf8(header.texts.unread));
  // Repaints the gradient with the new shades.
  update();
}

void MainScreenHeader::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Top-to-bottom gradient from the background colour to gradientEnd.
  QLinearGradient gradient(rect().topLeft(), rect().bottomLeft());
  gradient.setColorAt(0, ToQColor(shades_.background));
  gradient.setColorAt(1, ToQColor(shades_.gradientEnd));
  painter.fillRect(rect(), gradient);
}

}  // namespace tornelio::ui
