/*
 * Draws one match's panel on the match-day screen: a top row with both crests, both names and the
 * two goal counts around an "X", and below it the event icon, the latest line and the attendance.
 * The constructor lays the widgets out once and then calls Show, which the screen calls again for
 * each panel the model marks changed. Show replaces only the goals, line, colour, icon and
 * accessible name; crests, names and attendance stay as built. A human club's match gets a green
 * frame with a gold border, the others a translucent black one.
 */
#include "ui/match/match_day_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>

#include "ui/common/event_icons.h"
#include "ui/common/images.h"
#include "ui/common/qt_colour.h"
#include "ui/common/utf8_text.h"

namespace tornelio::ui {

namespace {

constexpr int kCrestSize = 24;
constexpr int kIconSize = 14;

// The label keeps its fixed 24-pixel square even when no crest pixmap is found, so the grid's
// columns stay aligned.
QLabel* Crest(const World& w, int club, const std::filesystem::path& dataDir, QWidget* parent) {
  auto* crest = new QLabel(parent);
  crest->setFixedSize(kCrestSize, kCrestSize);
  const QPixmap pixmap = CrestPixmap(w, club, dataDir);
  if (!pixmap.isNull())
    crest->setPixmap(
        pixmap.scaled(kCrestSize, kCrestSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  return crest;
}

// A club's name, cut with an ellipsis when the panel is narrow.
class ClubName : public QLabel {
 public:
  ClubName(const QString& text, Qt::Alignment align, QWidget* parent) : QLabel(text, parent) {
    setAlignment(align | Qt::AlignVCenter);
    setMinimumWidth(50);
    // The ignored horizontal policy lets the layout shrink the name below its text width;
    // paintEvent then elides it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
  }

 protected:
  // Paints the text itself instead of letting QLabel do it, so a name wider than the label ends in
  // an ellipsis rather than being clipped; the pen is always white and the label's alignment is
  // kept.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(Qt::white);
    painter.drawText(contentsRect(), static_cast<int>(alignment()),
                     fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width()));
  }
};

// Starts at "0"; Show writes the real count right after construction.
QLabel* Goals(QWidget* parent) {
  auto* goals = new QLabel(QStringLiteral("0"), parent);
  goals->setAlignment(Qt::AlignCenter);
  goals->setFixedWidth(24);
  goals->setStyleSheet(
      QStringLiteral("color: white; background: #10305a; font-weight: bold; font-size: 13pt; "
                     "border-radius: 3px;"));
  return goals;
}

}  // namespace

MatchDayPanelWidget::MatchDayPanelWidget(const World& w, const screens::MatchDayPanel& panel,
                                         const std::filesystem::path& dataDir, QWidget* parent)
    : QFrame(parent),
      icon_(new QLabel(this)),
      line_(new QLabel(this)),
      attendance_(new QLabel(FromUtf8(panel.attendance), this)),
      names_{FromUtf8(panel.homeName), FromUtf8(panel.awayName)} {
  setObjectName(QStringLiteral("matchPanel"));
  setStyleSheet(panel.human ? QStringLiteral("#matchPanel { background: rgba(30, 60, 20, 200); "
                                             "border: 1px solid #c8b040; border-radius: 4px; }")
                            : QStringLiteral("#matchPanel { background: rgba(0, 0, 0, 150); "
                                             "border: 1px solid #506070; border-radius: 4px; }"));
  goals_[0] = Goals(this);
  goals_[1] = Goals(this);
  auto* cross = new QLabel(QStringLiteral("X"), this);
  cross->setStyleSheet(QStringLiteral("color: #c0c0c0; font-weight: bold;"));
  icon_->setFixedSize(kIconSize, kIconSize);
  line_->setTextFormat(Qt::PlainText);
  // Ignored horizontally so a long event line cannot widen the panel.
  line_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  attendance_->setStyleSheet(QStringLiteral("color: #b0b8c0; font-size: 8pt;"));

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(5, 2, 5, 2);
  grid->setHorizontalSpacing(5);
  grid->setVerticalSpacing(1);
  grid->addWidget(Crest(w, panel.home, dataDir, this), 0, 0);
  grid->addWidget(new ClubName(names_[0], Qt::AlignRight, this), 0, 1);
  grid->addWidget(goals_[0], 0, 2);
  grid->addWidget(cross, 0, 3);
  grid->addWidget(goals_[1], 0, 4);
  grid->addWidget(new ClubName(names_[1], Qt::AlignLeft, this), 0, 5);
  grid->addWidget(Crest(w, panel.away, dataDir, this), 0, 6);
  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(4);
  bottom->addWidget(icon_);
  bottom->addWidget(line_, 1);
  bottom->addWidget(attendance_);
  // The bottom row spans all seven columns of the top row.
  grid->addLayout(bottom, 1, 0, 1, 7);
  // The two name columns share the spare width equally, which keeps the score centred between
  // them.
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(5, 1);
  Show(panel);
}

void MatchDayPanelWidget::Show(const screens::MatchDayPanel& panel) {
  goals_[0]->setText(QString::number(panel.goals[0]));
  goals_[1]->setText(QString::number(panel.goals[1]));
  // While the panel has shootout text, it replaces the event line and is drawn in white; the
  // model's line colour applies only otherwise.
  const QString line = panel.penalties.empty() ? FromUtf8(panel.line) : FromUtf8(panel.penalties);
  line_->setText(line);
  const QColor colour = panel.penalties.empty() ? ToQColor(panel.lineColour) : QColor(Qt::white);
  line_->setStyleSheet(
      QStringLiteral("color: %1; font-weight: %2;")
          .arg(colour.name(), panel.lineBold ? QStringLiteral("bold") : QStringLiteral("normal")));
  icon_->setPixmap(EventIconPixmap(panel.icon, kIconSize));
  // Reads as, for example, "Home 2 x 1 Away: <line>", with no colon when the line is empty.
  setAccessibleName(names_[0] + QLatin1Char(' ') + scoreText() + QLatin1Char(' ') + names_[1] +
                    (line.isEmpty() ? QString() : QStringLiteral(": ") + line));
}

QString MatchDayPanelWidget::scoreText() const {
  return goals_[0]->text() + QStringLiteral(" x ") + goals_[1]->text();
}

QString MatchDayPanelWidget::lineText() const {
  return line_->text();
}

}  // namespace tornelio::ui
