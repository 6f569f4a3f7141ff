/*
 * Lays out a club's finance rows from screens::FinanceRows in a two-column grid. Headings span
 * both columns; every other row puts its label on the left and a right-aligned amount on the
 * right. Account rows are plain and indented, and the other non-heading rows are bold. An empty
 * grid row of fixed height opens each section. The same rows are collected as text in lines_,
 * which Lines() returns.
 */
#include "ui/finances/finances_screen.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "club/finances_screen.h"
#include "screens/finances/finance_model.h"
#include "ui/common/background.h"
#include "ui/common/named_button.h"
#include "ui/common/utf8_text.h"

namespace tornelio::ui {
namespace {

using screens::FinanceRowKind;

constexpr int kFinanceAmountColumn = 1;
constexpr int kFinanceGapBefore = 10;

QLabel* FinanceLabel(const QString& text, bool bold, QWidget* parent) {
  // Bold text is HTML-escaped before it goes into <b>, so a label containing & or < still shows
  // those characters.
  auto* label =
      new QLabel(bold ? QStringLiteral("<b>%1</b>").arg(text.toHtmlEscaped()) : text, parent);
  label->setTextFormat(Qt::RichText);
  return label;
}

// A gap opens each section: the headings and the first summary line.
bool OpensSection(const std::vector<screens::FinanceRow>& rows, std::size_t i) {
  // The first row never gets a gap, so the grid never starts with an empty row.
  if (i == 0) return false;
  if (rows[i].kind == FinanceRowKind::kHeading) return true;
  // Only the first of a run of summary rows opens a section. For example, the kinds account,
  // summary, summary give a gap before index 1 only.
  return rows[i].kind == FinanceRowKind::kSummary && rows[i - 1].kind != FinanceRowKind::kSummary;
}

}  // namespace

FinancesScreen::FinancesScreen(const World& w, int club, QWidget* parent) : QDialog(parent) {
  auto* grid = new QGridLayout;
  const QString title = FromUtf8(kFinanceTitle);
  setWindowTitle(title);
  setModal(true);
  ApplyBackground(this);

  const std::vector<screens::FinanceRow> rows = screens::FinanceRows(w, club);
  QString section;
  int line = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const screens::FinanceRow& row = rows[i];
    // line counts grid rows apart from i, because each gap takes a grid row of its own.
    if (OpensSection(rows, i)) grid->setRowMinimumHeight(line++, kFinanceGapBefore);
    const QString label = FromUtf8(row.label);
    if (row.kind == FinanceRowKind::kHeading) {
      // Keeps the latest heading for the accessible names of the account and sub-total rows under
      // it.
      section = label;
      grid->addWidget(FinanceLabel(label, true, this), line++, 0, 1, 2);
      lines_ << label;
      continue;
    }
    // Summary and sub-total rows are bold, and only account rows are plain.
    const bool bold = row.kind != FinanceRowKind::kAccount;
    const bool indented = row.kind == FinanceRowKind::kAccount;
    QLabel* name = FinanceLabel(label, bold, this);
    name->setIndent(indented ? 16 : 0);
    QLabel* amount = FinanceLabel(FromUtf8(row.amount), bold, this);
    amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Both sub-totals read "Sub-total:": the section tells them apart.
    const bool inSection =
        row.kind == FinanceRowKind::kAccount || row.kind == FinanceRowKind::kSubtotal;
    amount->setAccessibleName(inSection ? section + QLatin1Char(' ') + label : label);
    amount->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    grid->addWidget(name, line, 0);
    grid->addWidget(amount, line++, kFinanceAmountColumn);
    lines_ << label + QLatin1Char(' ') + FromUtf8(row.amount);
  }
  // A minimum width keeps the amount column from collapsing when the amounts are short.
  grid->setColumnMinimumWidth(kFinanceAmountColumn, 120);
  grid->setHorizontalSpacing(24);

  auto* close = NamedButton(QStringLiteral("Fechar"), this);
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FinanceLabel(title, true, this));
  layout->addLayout(grid);
  layout->addStretch(1);
  layout->addWidget(close, 0, Qt::AlignRight);
  setMinimumWidth(340);
}

void OpenFinances(const World& w, int club, QWidget* parent) {
  FinancesScreen(w, club, parent).exec();
}

}  // namespace tornelio::ui
