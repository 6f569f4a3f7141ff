/*
 * Builds a modal card from a screens::RefereeCard: the name in large shadowed bold markup, then a
 * grid with one row per grade bar (tecnica first, then rigor) holding its label, its number and
 * its row of boxes, then a default "Fechar" button that accepts the dialog. ShowRefereeCard first
 * checks the number with HasRefereeCard, then builds the card and runs it with exec, so it returns
 * only after the card is closed.
 */
#include "ui/match/referee_card.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/background.h"
#include "ui/common/markup_label.h"
#include "ui/common/utf8_text.h"

namespace tornelio::ui {
namespace {

// Five boxes, the first `filled` of them lit.
QWidget* NewGradeBar(const screens::GradeBar& bar, QWidget* parent) {
  auto* widget = new QWidget(parent);
  // The spoken name carries the label and the grade as text, since the boxes show the grade only
  // by colour.
  widget->setAccessibleName(FromUtf8(bar.label) + " " + QString::number(bar.grade) +
                            QStringLiteral(" de 5"));
  auto* layout = new QHBoxLayout(widget);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(3);
  for (int step = 0; step < screens::kGradeSteps; ++step) {
    auto* box = new QFrame(widget);
    box->setFixedSize(22, 14);
    // A step is lit when its index is below bar.filled: filled 3 lights steps 0, 1 and 2 and
    // leaves the rest grey; zero or less lights none, and a value past the step count lights all.
    box->setStyleSheet(step < bar.filled
                           ? QStringLiteral("background: #30C030; border: 1px solid #105010;")
                           : QStringLiteral("background: #505050; border: 1px solid #202020;"));
    layout->addWidget(box);
  }
  // The stretch keeps the boxes packed to the left when the grid column grows wider than they are.
  layout->addStretch(1);
  return widget;
}

QLabel* NewShadowLabel(const QString& text, QWidget* parent) {
  return new MarkupLabel("<shad><b>" + text + "</b></shad>", parent);
}

}  // namespace

RefereeCardScreen::RefereeCardScreen(const screens::RefereeCard& card, QWidget* parent)
    : QDialog(parent), close_(new QPushButton(QStringLiteral("Fechar"), this)) {
  setWindowTitle(FromUtf8(card.title));
  ApplyBackground(this);
  auto* name = new MarkupLabel(
      "<shad><FONT size=\"14\"><b>" + FromUtf8(card.name) + "</b></FONT></shad>", this);
  name->setAccessibleName(FromUtf8(card.name));

  auto* grades = new QGridLayout;
  int row = 0;
  // Taking pointers lets both bars share one loop without copying them; the list fixes the row
  // order, tecnica in row 0 and rigor in row 1.
  for (const screens::GradeBar* bar : {&card.tecnica, &card.rigor}) {
    grades->addWidget(NewShadowLabel(FromUtf8(bar->label), this), row, 0);
    grades->addWidget(NewShadowLabel(QString::number(bar->grade), this), row, 1);
    grades->addWidget(NewGradeBar(*bar, this), row, 2);
    ++row;
  }
  // Only the bar column takes spare width, so labels and numbers stay tight.
  grades->setColumnStretch(2, 1);
  grades->setHorizontalSpacing(12);
  grades->setVerticalSpacing(8);

  // As the default button it is pressed by Enter.
  close_->setDefault(true);
  close_->setAccessibleName(QStringLiteral("Fechar"));
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(name);
  layout->addLayout(grades);
  layout->addSpacing(6);
  layout->addWidget(close_, 0, Qt::AlignRight);
  layout->setSpacing(10);
  layout->setContentsMargins(16, 12, 16, 12);
  setMinimumWidth(380);
}

void ShowRefereeCard(int number, QWidget* parent) {
  if (!screens::HasRefereeCard(number)) return;
  // The card lives on the stack and is destroyed as soon as exec returns.
  RefereeCardScreen card(screens::BuildRefereeCard(number), parent);
  card.exec();
}

}  // namespace tornelio::ui
