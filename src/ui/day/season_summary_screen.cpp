/*
 * Shows the finished season's national champions for one country beside the international winners.
 * The summary is held by value and rebuilt from the world whenever another country is chosen, and
 * then both lists are refilled. Continue hands control back through the done callback exactly once
 * and closes the window.
 */
#include "ui/day/season_summary_screen.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "screens/season_summary/summary_lines.h"
#include "ui/common/background.h"
#include "ui/common/images.h"
#include "ui/common/markup_label.h"
#include "ui/common/utf8_text.h"

namespace tornelio::ui {
namespace {

// A title line is bold and orange, and any other line has its bold explicitly turned off.
void FillList(QListWidget* list, const std::vector<screens::SummaryLine>& lines) {
  list->clear();
  for (const screens::SummaryLine& line : lines) {
    auto* item = new QListWidgetItem(FromUtf8(line.text), list);
    QFont font = item->font();
    font.setBold(line.title);
    item->setFont(font);
    if (line.title) item->setForeground(QColor(0xf9, 0xa8, 0x25));
  }
}

}  // namespace

SeasonSummaryScreen::SeasonSummaryScreen(const World& w, SeasonSummary summary,
                                         std::function<void()> done,
                                         const std::filesystem::path& dataDir, QWidget* parent)
    : QWidget(parent),
      w_(w),
      summary_(std::move(summary)),
      done_(std::move(done)),
      country_(new QComboBox(this)),
      national_(new QListWidget(this)),
      international_(new QListWidget(this)),
      continue_(new QPushButton(QStringLiteral("Continuar >>"), this)) {
  const QString title = QString::fromUtf8(screens::kSummaryTitle) + " " +
                        QString::number(2010 + summary_.finishedSeason);
  setWindowTitle(title);
  ApplyBackground(this);
  auto* heading =
      new MarkupLabel("<shad><FONT size=\"16\"><b>" + title + "</b></FONT></shad>", this);

  auto* countryLabel = new QLabel(QStringLiteral("País:"), this);
  countryLabel->setBuddy(country_);
  for (const screens::SummaryCountry& c : screens::SummaryCountries(w))
    country_->addItem(QIcon(FlagPixmap(c.code, dataDir)), FromUtf8(c.name), c.code);
  // If the summary's country is not in the list, findData returns -1 and the box shows no
  // selection.
  country_->setCurrentIndex(country_->findData(summary_.country));
  const bool selector = SummaryShowsCountrySelector(w);
  countryLabel->setVisible(selector);
  country_->setVisible(selector);
  // activated fires only on a choice made by the user, so setting the index above does not rebuild
  // the summary.
  connect(country_, &QComboBox::activated, this, [this](int i) {
    summary_ = BuildSeasonSummary(w_, summary_.finishedSeason, country_->itemData(i).toInt());
    Fill();
  });
  national_->setAccessibleName(QStringLiteral("Campeões nacionais"));
  international_->setAccessibleName(QStringLiteral("Campeões internacionais"));
  international_->setVisible(!summary_.international.empty());

  auto* top = new QHBoxLayout;
  top->addWidget(heading, 1);
  top->addWidget(countryLabel);
  top->addWidget(country_);
  auto* lists = new QHBoxLayout;
  lists->addWidget(national_);
  lists->addWidget(international_);
  continue_->setDefault(true);
  connect(continue_, &QPushButton::clicked, this, &SeasonSummaryScreen::Continue);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(lists, 1);
  layout->addWidget(continue_, 0, Qt::AlignRight);
  resize(1000, 600);
  Fill();
}

void SeasonSummaryScreen::Fill() {
  FillList(national_, screens::NationalLines(summary_));
  FillList(international_, screens::InternationalLines(summary_));
}

void SeasonSummaryScreen::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Continue();
    return;
  }
  QWidget::keyPressEvent(event);
}

void SeasonSummaryScreen::Continue() {
  if (!done_) return;
  // The callback is moved out and done_ is cleared before it runs. A second Continue, even one
  // made from inside the callback, then stops at the guard.
  const std::function<void()> done = std::move(done_);
  done_ = nullptr;
  done();
  close();
}

}  // namespace tornelio::ui
