/*
 * Modal dialog that pairs a cup selector with a bracket view built on the fixed continental shape.
 * The selector lists the model's cups and starts on the model's selected cup. A change of
 * selection tells the model, and Fill then redraws the title and every box from the model. Fill
 * runs once at the end of construction so the dialog opens already filled.
 */
#include "ui/brackets/continental_bracket_screen.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/brackets/bracket_view.h"
#include "ui/common/background.h"
#include "ui/common/close_button.h"
#include "ui/common/utf8_text.h"

namespace tornelio::ui {

ContinentalBracketScreen::ContinentalBracketScreen(const World& w,
                                                   const std::filesystem::path& dataDir,
                                                   QWidget* parent)
    : QDialog(parent),
      model_(w),
      cups_(new QComboBox(this)),
      view_(new BracketView(w, screens::ContinentalShape(), dataDir, this)) {
  setModal(true);
  ApplyBackground(this);
  cups_->setAccessibleName(QStringLiteral("Competição"));
  for (const screens::ContinentalCupItem& cup : model_.Cups())
    cups_->addItem(FromUtf8(cup.name));
  // The starting index is set before the signal is connected, so it does not trigger a Fill before
  // the layout exists.
  cups_->setCurrentIndex(model_.SelectedCup());
  connect(cups_, &QComboBox::currentIndexChanged, this, [this](int item) {
    model_.SelectCup(item);
    Fill();
  });
  auto* close = MakeCloseButton(this);
  auto* top = new QHBoxLayout;
  top->addWidget(cups_);
  top->addStretch(1);
  top->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(view_, 1);
  Fill();
}

void ContinentalBracketScreen::Fill() {
  setWindowTitle(FromUtf8(model_.Title()));
  view_->Show(model_.Boxes());
}

void OpenContinentalBracket(const World& w, const std::filesystem::path& dataDir, QWidget* parent) {
  // exec blocks until the dialog closes, and the stack-allocated dialog is destroyed when the
  // function returns.
  ContinentalBracketScreen screen(w, dataDir, parent);
  screen.exec();
}

}  // namespace tornelio::ui
