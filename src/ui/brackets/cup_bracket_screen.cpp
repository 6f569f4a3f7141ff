/*
 * Shows the national cup's bracket in a modal dialog, driven by a CupBracketModel built from the
 * world. The constructor fills the country combo from the model's countries and selects the
 * model's current country. It hides the combo whenever the model says the selector is not shown.
 * Picking a country passes the index to the model, then Fill retitles the window and redraws the
 * bracket boxes from the model. OpenCupBracket builds the dialog on the stack and runs it until it
 * is closed.
 */
#include "ui/brackets/cup_bracket_screen.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/brackets/bracket_view.h"
#include "ui/common/background.h"
#include "ui/common/close_button.h"
#include "ui/common/images.h"
#include "ui/common/utf8_text.h"

namespace tornelio::ui {

CupBracketScreen::CupBracketScreen(const World& w, const std::filesystem::path& dataDir,
                                   QWidget* parent)
    : QDialog(parent),
      model_(w),
      countries_(new QComboBox(this)),
      view_(new BracketView(w, screens::CupShape(), dataDir, this)) {
  setModal(true);
  ApplyBackground(this);
  countries_->setAccessibleName(QStringLiteral("País"));
  for (const screens::CupCountry& c : model_.Countries())
    countries_->addItem(FlagPixmap(c.country, dataDir), FromUtf8(c.name));
  // Set before the signal is connected below, so neither the items added above nor this initial
  // choice reach SelectCountry or cause an early Fill.
  countries_->setCurrentIndex(model_.SelectedCountry());
  countries_->setVisible(model_.CountrySelectorShown());
  connect(countries_, &QComboBox::currentIndexChanged, this, [this](int item) {
    model_.SelectCountry(item);
    Fill();
  });
  auto* close = MakeCloseButton(this);
  auto* top = new QHBoxLayout;
  top->addWidget(countries_);
  top->addStretch(1);
  top->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(view_, 1);
  // The one Fill made by hand; every later one comes from the combo's index change.
  Fill();
}

void CupBracketScreen::Fill() {
  setWindowTitle(FromUtf8(model_.Title()));
  view_->Show(model_.Boxes());
}

void OpenCupBracket(const World& w, const std::filesystem::path& dataDir, QWidget* parent) {
  CupBracketScreen screen(w, dataDir, parent);
  screen.exec();
}

}  // namespace tornelio::ui
