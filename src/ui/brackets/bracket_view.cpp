/*
 * Lays out a knockout as a grid: one column per round, and each tie box spans enough rows to sit
 * centred between the two ties that feed it. The champion label occupies the column after the last
 * round and spans every row. Boxes are stored by their 1-based bracket number, so Show can fill
 * box i from entry i of the model's bracket, blanking any box the bracket does not supply, and can
 * colour the champion in its club's colours.
 */
#include "ui/brackets/bracket_view.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

#include "ui/common/images.h"
#include "ui/common/qt_colour.h"
#include "ui/common/utf8_text.h"

namespace tornelio::ui {
namespace {

constexpr int kBracketCrestSize = 18;

QString BoxName(int number) {
  return QStringLiteral("Jogo %1").arg(number);
}

}  // namespace

BracketView::BracketView(const World& w, const screens::BracketShape& shape,
                         const std::filesystem::path& dataDir, QWidget* parent)
    : QWidget(parent), w_(w), dataDir_(dataDir), champion_(new QLabel(this)) {
  auto* grid = new QGridLayout(this);
  grid->setSpacing(4);
  // The grid has as many rows as the first round has ties. Each round's box spans rows / ties. For
  // example, with 8 ties the rounds of 8, 4, 2 and 1 ties span 1, 2, 4 and 8 rows.
  const int rows = shape.TiesIn(shape.firstRound);
  for (int round = shape.firstRound; round < shape.firstRound + shape.Rounds(); ++round) {
    const int ties = shape.TiesIn(round);
    const int span = rows / ties;
    for (int tie = 1; tie <= ties; ++tie) {
      const int number = shape.BoxOf(round, tie);
      // The box list grows to the highest bracket number seen, so boxes can be placed in any
      // numbering order.
      if (static_cast<int>(boxes_.size()) < number) boxes_.resize(number);
      boxes_[number - 1] = MakeBox(number);
      grid->addWidget(boxes_[number - 1].frame, (tie - 1) * span, round - shape.firstRound, span, 1,
                      Qt::AlignVCenter);
    }
  }
  champion_->setAccessibleName(QStringLiteral("Campeão"));
  champion_->setAlignment(Qt::AlignCenter);
  champion_->setFrameShape(QFrame::Box);
  champion_->setMinimumSize(150, 40);
  champion_->setAutoFillBackground(true);
  QFont bold = champion_->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  champion_->setFont(bold);
  // The champion goes in column Rounds(), which is one past the last round's column, spanning all
  // rows.
  grid->addWidget(champion_, 0, shape.Rounds(), rows, 1, Qt::AlignVCenter);
}

BracketView::Box BracketView::MakeBox(int number) {
  Box box{};
  box.frame = new QFrame(this);
  box.frame->setFrameShape(QFrame::Box);
  box.frame->setAccessibleName(BoxName(number));
  box.frame->setAutoFillBackground(true);
  box.frame->setBackgroundRole(QPalette::Base);
  QFont small = box.frame->font();
  small.setPointSizeF(small.pointSizeF() * 0.9);
  box.frame->setFont(small);
  auto* layout = new QGridLayout(box.frame);
  layout->setContentsMargins(3, 1, 3, 1);
  layout->setVerticalSpacing(0);
  for (int side = 0; side < 2; ++side) {
    box.crests[side] = new QLabel(box.frame);
    box.crests[side]->setFixedSize(kBracketCrestSize, kBracketCrestSize);
    box.names[side] = new QLabel(box.frame);
    box.names[side]->setMinimumWidth(130);
    layout->addWidget(box.crests[side], side, 0);
    layout->addWidget(box.names[side], side, 1);
  }
  box.score = new QLabel(box.frame);
  box.score->setAccessibleName(BoxName(number) + QStringLiteral(" - placar"));
  box.score->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  layout->addWidget(box.score, 0, 2, 2, 1);
  layout->setColumnStretch(1, 1);
  return box;
}

void BracketView::ShowClub(const Box& box, int side, const screens::BracketClub& club) {
  box.names[side]->setText(FromUtf8(club.name));
  // Only a club index of 0 or more gets a crest. Otherwise the null pixmap clears the old one.
  const QPixmap crest = club.club >= 0 ? MiniCrestPixmap(w_, club.club, dataDir_) : QPixmap();
  // Crests are scaled to the fixed label size while keeping their aspect ratio; a null pixmap is
  // passed on unscaled.
  box.crests[side]->setPixmap(crest.isNull()
                                  ? crest
                                  : crest.scaled(kBracketCrestSize, kBracketCrestSize,
                                                 Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void BracketView::Show(const screens::Bracket& bracket) {
  for (int i = 0; i < static_cast<int>(boxes_.size()); ++i) {
    const screens::BracketBox empty;
    // Boxes beyond the bracket's list are filled from an empty box, which clears any text left
    // from an earlier Show.
    const screens::BracketBox& b =
        i < static_cast<int>(bracket.boxes.size()) ? bracket.boxes[i] : empty;
    ShowClub(boxes_[i], 0, b.first);
    ShowClub(boxes_[i], 1, b.second);
    boxes_[i].score->setText(FromUtf8(b.score));
  }
  const screens::BracketChampion& c = bracket.champion;
  champion_->setText(FromUtf8(c.name));
  // The champion label is hidden while no club holds the title (negative index).
  champion_->setVisible(c.club >= 0);
  QPalette palette = champion_->palette();
  // The colours take effect because the constructor enabled background filling on the label.
  palette.setColor(QPalette::Window, ToQColor(c.background));
  palette.setColor(QPalette::WindowText, ToQColor(c.text));
  champion_->setPalette(palette);
}

}  // namespace tornelio::ui
