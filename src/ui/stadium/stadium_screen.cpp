/*
 * Stadium dialog and its expansion dialog, both views over StadiumModel and ExpansionModel.
 * BuildSectors creates one grid row per sector once, and Refresh then rewrites every label and the
 * enabled state of every arrow from model_.Sectors(). Each arrow or the reference button calls a
 * model step and passes its refusal text to Apply, which refreshes and then either informs the
 * user or emits changed. OpenExpansion runs ExpansionScreen on the same world, club and runner,
 * and on acceptance refreshes and emits changed. OpenStadium forwards changed to the caller's
 * refresh callback.
 */
#include "ui/stadium/stadium_screen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/common/background.h"
#include "ui/common/message_box.h"
#include "ui/common/named_button.h"
#include "ui/common/utf8_text.h"

namespace tornelio::ui {
namespace {

using screens::ExpansionModel;
using screens::StadiumModel;

// Grid column indices. Row 0 holds the headings and sector s sits in row s + 1; the arrows column
// has no heading.
enum StadiumColumn { kSectorColumn, kSeatsColumn, kPriceColumn, kArrowsColumn, kReferenceColumn };

QLabel* StadiumHeading(const QString& text, QWidget* parent) {
  // The text is HTML-escaped so that any < or & in it shows literally inside the bold markup.
  return new QLabel(QStringLiteral("<b>%1</b>").arg(text.toHtmlEscaped()), parent);
}

QToolButton* PriceArrow(Qt::ArrowType arrow, const QString& name, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setAccessibleName(name);
  button->setToolTip(name);
  button->setFocusPolicy(Qt::StrongFocus);
  // Auto-repeat turns a held arrow into repeated clicks, and each click steps the price once
  // through the model. StrongFocus lets Tab reach the arrow.
  button->setAutoRepeat(true);
  return button;
}

}  // namespace

// run_ is copied from run before model_ takes run with std::move. This relies on run_ being
// declared before model_ in the class, since members initialise in declaration order.
StadiumScreen::StadiumScreen(const World& w, int club, screens::CommandRunner run, QWidget* parent)
    : QDialog(parent),
      w_(w),
      club_(club),
      run_(run),
      model_(w, club, std::move(run)),
      title_(new QLabel(this)),
      works_(new QLabel(this)),
      expand_(NamedButton(FromUtf8(StadiumModel::kExpandButton), this)) {
  setWindowTitle(QStringLiteral("Estádio"));
  setModal(true);
  ApplyBackground(this);
  QFont big = title_->font();
  big.setPointSize(big.pointSize() + 3);
  big.setBold(true);
  title_->setFont(big);
  title_->setAccessibleName(QStringLiteral("Estádio"));
  works_->setAccessibleName(QStringLiteral("Obras"));
  works_->setWordWrap(true);
  connect(expand_, &QPushButton::clicked, this, &StadiumScreen::OpenExpansion);
  auto* close = NamedButton(QStringLiteral("Fechar"), this);
  // "Fechar" accepts, but OpenStadium ignores the dialog's result.
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(works_, 1);
  bottom->addStretch();
  bottom->addWidget(expand_);
  bottom->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title_);
  // BuildSectors must run before Refresh, because Refresh writes into the per-sector arrays that
  // it fills.
  layout->addWidget(BuildSectors());
  layout->addStretch(1);
  layout->addLayout(bottom);
  setMinimumWidth(480);
  Refresh();
}

QWidget* StadiumScreen::BuildSectors() {
  auto* box = new QWidget(this);
  auto* grid = new QGridLayout(box);
  grid->setHorizontalSpacing(14);
  grid->addWidget(StadiumHeading(QStringLiteral("Lugares"), box), 0, kSeatsColumn, Qt::AlignRight);
  grid->addWidget(StadiumHeading(QStringLiteral("Preço"), box), 0, kPriceColumn, Qt::AlignRight);
  grid->addWidget(StadiumHeading(FromUtf8(StadiumModel::kReferenceHeading), box), 0,
                  kReferenceColumn, Qt::AlignRight);
  // Rows are indexed by s without a size check, so Sectors() must return at least kSectorCount
  // rows.
  const std::vector<screens::StadiumSectorRow> rows = model_.Sectors();
  for (int s = 0; s < kSectorCount; ++s) {
    const QString sector = FromUtf8(rows[s].label);
    // Drops the label's last character. A label "X:" gives "X", used in the accessible names
    // below.
    const QString named = sector.chopped(1);  // without the colon
    capacities_[s] = new QLabel(box);
    prices_[s] = new QLabel(box);
    references_[s] = new QLabel(box);
    capacities_[s]->setAccessibleName(QStringLiteral("Lugares ") + named);
    prices_[s]->setAccessibleName(QStringLiteral("Preço ") + named);
    references_[s]->setAccessibleName(FromUtf8(StadiumModel::kReferenceHeading) + ' ' + named);
    raise_[s] = PriceArrow(Qt::UpArrow, QStringLiteral("Aumentar preço ") + named, box);
    lower_[s] = PriceArrow(Qt::DownArrow, QStringLiteral("Baixar preço ") + named, box);
    // s is captured by value, so each arrow steps its own sector. StepPrice returns a refusal
    // text, and an empty text means the change was made.
    connect(raise_[s], &QToolButton::clicked, this, [this, s] { Apply(model_.StepPrice(s, 1)); });
    connect(lower_[s], &QToolButton::clicked, this, [this, s] { Apply(model_.StepPrice(s, -1)); });
    auto* arrows = new QHBoxLayout;
    arrows->setSpacing(2);
    arrows->addWidget(raise_[s]);
    arrows->addWidget(lower_[s]);
    const int row = s + 1;
    grid->addWidget(new QLabel(sector, box), row, kSectorColumn);
    grid->addWidget(capacities_[s], row, kSeatsColumn, Qt::AlignRight);
    grid->addWidget(prices_[s], row, kPriceColumn, Qt::AlignRight);
    grid->addLayout(arrows, row, kArrowsColumn);
    grid->addWidget(references_[s], row, kReferenceColumn, Qt::AlignRight);
  }
  reference_ = NamedButton(FromUtf8(StadiumModel::kUseReferenceButton), box);
  connect(reference_, &QPushButton::clicked, this, [this] { Apply(model_.UseReferencePrices()); });
  // Placed in the row after the last sector, spanning three columns from the price column: price,
  // arrows and reference.
  grid->addWidget(reference_, kSectorCount + 1, kPriceColumn, 1, 3, Qt::AlignRight);
  return box;
}

// Every row is re-read from the model, so the view stays right whichever button caused the change.
void StadiumScreen::Refresh() {
  title_->setText(FromUtf8(model_.Title()));
  const std::vector<screens::StadiumSectorRow> rows = model_.Sectors();
  for (int s = 0; s < kSectorCount; ++s) {
    capacities_[s]->setText(FromUtf8(rows[s].capacity));
    prices_[s]->setText(FromUtf8(rows[s].price));
    references_[s]->setText(FromUtf8(rows[s].reference));
    raise_[s]->setEnabled(rows[s].canRaise);
    lower_[s]->setEnabled(rows[s].canLower);
  }
  const QString works = FromUtf8(model_.RunningWorks());
  works_->setText(works);
  // An empty works line is hidden so it takes no room beside the buttons.
  works_->setVisible(!works.isEmpty());
  expand_->setVisible(model_.ExpandShown());
}

// Refresh runs first, so the prices shown match the model even after a refusal. A refused step
// informs the user and emits no changed.
void StadiumScreen::Apply(const std::string& refusal) {
  Refresh();
  if (!refusal.empty()) return Inform(this, FromUtf8(refusal));
  emit changed();
}

// This is why w_, club_ and run_ are kept: the expansion needs its own model built on them. A
// rejected or closed expansion changes nothing here.
void StadiumScreen::OpenExpansion() {
  ExpansionScreen expansion(w_, club_, run_, this);
  if (expansion.exec() != QDialog::Accepted) return;
  Refresh();
  emit changed();
}

ExpansionScreen::ExpansionScreen(const World& w, int club, screens::CommandRunner run,
                                 QWidget* parent)
    : QDialog(parent),
      model_(w, club, std::move(run)),
      budget_(NamedButton(FromUtf8(ExpansionModel::kBudgetButton), this)),
      message_(new QLabel(this)),
      start_(NamedButton(FromUtf8(ExpansionModel::kStartButton), this)) {
  setWindowTitle(FromUtf8(ExpansionModel::kTitle));
  setModal(true);
  ApplyBackground(this);
  // The capacity line and the headroom texts are set only here and are not refreshed later.
  auto* capacity = new QLabel(FromUtf8(model_.CapacityLine()), this);
  capacity->setAccessibleName(QStringLiteral("Capacidade atual"));

  auto* grid = new QGridLayout;
  for (int s = 0; s < kSectorCount; ++s) {
    const QString label = FromUtf8(ExpansionModel::kFieldLabels[s]);
    fields_[s] = new QLineEdit(this);
    fields_[s]->setAccessibleName(label.chopped(1));
    fields_[s]->setMaximumWidth(110);
    auto* name = new QLabel(label, this);
    name->setBuddy(fields_[s]);
    grid->addWidget(name, s, 0);
    grid->addWidget(fields_[s], s, 1);
    // Column 2 holds each sector's headroom text. The stretch on column 3 keeps the three used
    // columns packed to the left.
    grid->addWidget(new QLabel(FromUtf8(model_.HeadroomText(s)), this), s, 2);
  }
  grid->setColumnStretch(3, 1);

  message_->setAccessibleName(QStringLiteral("Mensagem"));
  message_->setWordWrap(true);
  message_->setMinimumHeight(48);
  message_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  message_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Start stays hidden until a budget request makes the model's StartShown true.
  start_->setVisible(false);
  // Being the default button, the budget request runs when Enter is pressed in a field.
  budget_->setDefault(true);
  connect(budget_, &QPushButton::clicked, this, &ExpansionScreen::RequestBudget);
  connect(start_, &QPushButton::clicked, this, &ExpansionScreen::Start);
  auto* close = NamedButton(QStringLiteral("Fechar"), this);
  // "Fechar" rejects, so OpenExpansion neither refreshes nor emits changed.
  connect(close, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(budget_);
  buttons->addWidget(start_);
  buttons->addStretch(1);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(capacity);
  layout->addLayout(grid);
  layout->addWidget(message_);
  layout->addLayout(buttons);
  setMinimumWidth(460);
}

// The raw text of each field goes to the model, which does the parsing. The message and Start's
// visibility then follow the model, so a new request after editing can hide Start again.
void ExpansionScreen::RequestBudget() {
  screens::SeatFields fields;
  for (int s = 0; s < kSectorCount; ++s)
    fields[s] = fields_[s]->text().toStdString();
  model_.RequestBudget(fields);
  message_->setText(FromUtf8(model_.Message()));
  start_->setVisible(model_.StartShown());
}

// A refusal is shown and the dialog stays open. Success accepts it, which makes the stadium screen
// refresh and emit changed.
void ExpansionScreen::Start() {
  const std::string refusal = model_.Start();
  if (!refusal.empty()) return Inform(this, FromUtf8(refusal));
  accept();
}

void OpenStadium(const World& w, int club, screens::CommandRunner run,
                 const std::function<void()>& refresh, QWidget* parent) {
  StadiumScreen screen(w, club, std::move(run), parent);
  // The parent is the context object, and refresh runs for each changed emitted while exec runs.
  QObject::connect(&screen, &StadiumScreen::changed, parent, refresh);
  screen.exec();
}

}  // namespace tornelio::ui
