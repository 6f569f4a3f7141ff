#include "ui/tables/table_screen.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/background.h"
#include "ui/common/images.h"
#include "ui/common/utf8_text.h"
#include "ui/tables/standings_table.h"

namespace tornelio::ui {
TableScreen::TableScreen(const World& w, const std::filesystem::path& dataDir, QWidget* parent)
    : QDialog(parent),
      w_(w),
      dataDir_(dataDir),
      model_(w),
      countries_(new QComboBox(this)),
      heading_(new QLabel(this)),
      table_(new StandingsTable(w, dataDir, this)) {
  setWindowTitle(FromUtf8(screens::TableModel::kTitle));
  setModal(true);
  ApplyBackground(this);

  countries_->setAccessibleName(QStringLiteral("País"));
  for (const screens::CountryItem& c : model_.Countries())
    countries_->addItem(FlagPixmap(w.countryLeagues[c.league].countryCode, dataDir_),
                        FromUtf8(c.name));
  countries_->setCurrentIndex(model_.SelectedCountry());
  connect(countries_, &QComboBox::currentIndexChanged, this, [this](int item) {
    model_.SelectCountry(item);
    Fill();
  });

  auto* top = new QHBoxLayout;
  top->addWidget(countries_);
  for (int d = 1; d <= kMaxDivisions; ++d) {
    const QString text = FromUtf8(screens::TableModel::DivisionButtonText(d));
    auto* button = new QPushButton(text, this);
    button->setAccessibleName(text);
    connect(button, &QPushButton::clicked, this, [this, d] { ShowDivision(d); });
    divisions_.push_back(button);
    top->addWidget(button);
  }
  top->addStretch(1);
  auto* close = new QPushButton(FromUtf8(screens::TableModel::kClose), this);
  close->setAccessibleName(QStringLiteral("Fechar"));
  close->setToolTip(QStringLiteral("Fechar"));
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  top->addWidget(close);

  heading_->setAccessibleName(QStringLiteral("Competição"));
  heading_->setAlignment(Qt::AlignCenter);
  QFont font = heading_->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.4);
  heading_->setFont(font);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(heading_);
  layout->addWidget(table_);
  layout->addStretch(1);
  Fill();
  resize(720, sizeHint().height());
}

void TableScreen::ShowDivision(int division) {
  model_.SelectDivision(division);
  Fill();
}

void TableScreen::Fill() {
  for (int d = 1; d <= kMaxDivisions; ++d) {
    divisions_[d - 1]->setVisible(model_.DivisionCount() > 1 && d <= model_.DivisionCount());
    divisions_[d - 1]->setEnabled(d != model_.SelectedDivision());
  }
  heading_->setText(FromUtf8(model_.Heading()));
  table_->Show(model_.Rows());
}

void OpenTableScreen(const World& w, const std::filesystem::path& dataDir, QWidget* parent) {
  TableScreen screen(w, dataDir, parent);
  screen.exec();
}

}  // namespace tornelio::ui
