/*
 * Shows a coach's job invitation. Each offer from an InvitationModel gets a radio button, with the
 * chosen club's squad and the standings shown beside the list. Clicking an offer calls ShowOffer
 * with the button id, which selects that offer in the model and refills both tables. Assumir time
 * stores the model's Accept result in answer_ before closing. Rejecting or closing leaves answer_
 * at -1, and Choose returns answer_ once exec ends.
 */
#include "ui/career/invitation_screen.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "career/job_offers.h"
#include "ui/common/background.h"
#include "ui/common/images.h"
#include "ui/common/named_button.h"
#include "ui/common/table_cells.h"
#include "ui/common/utf8_text.h"
#include "ui/tables/standings_table.h"

namespace tornelio::ui {
namespace {

constexpr int kCrestSize = 32;
// Column headings of the squad table; ShowOffer writes its cells in this same order, so both must
// change together.
const QStringList kSquadColumns = {QStringLiteral("P"),
                                   QStringLiteral("Nome"),
                                   QStringLiteral("Força"),
                                   QStringLiteral("Energia"),
                                   QStringLiteral("Salário"),
                                   QStringLiteral("Passe"),
                                   QStringLiteral("Característica"),
                                   QStringLiteral("Idade")};

QTableWidget* SquadTableWidget(QWidget* parent) {
  auto* table = new QTableWidget(0, static_cast<int>(kSquadColumns.size()), parent);
  table->setAccessibleName(QStringLiteral("Plantel do time:"));
  table->setHorizontalHeaderLabels(kSquadColumns);
  table->verticalHeader()->hide();
  table->verticalHeader()->setDefaultSectionSize(20);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setTabKeyNavigation(false);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The name column takes the spare width while the other columns fit their contents.
  table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  return table;
}

}  // namespace

InvitationScreen::InvitationScreen(const World& w, int coach,
                                   const std::array<int, kInvitationSlots>& clubs,
                                   const std::filesystem::path& dataDir, QWidget* parent)
    : QDialog(parent),
      model_(w, coach, clubs),
      squad_(SquadTableWidget(this)),
      table_(new StandingsTable(w, dataDir, this)),
      accept_(NamedButton(QStringLiteral("Assumir time"), this)),
      reject_(NamedButton(QStringLiteral("Rejeitar todos"), this)) {
  setWindowTitle(FromUtf8(kInvitationTitle));
  setModal(true);
  ApplyBackground(this);

  auto* name = new QLabel(
      QStringLiteral("<b>%1</b>").arg(FromUtf8(model_.CoachName()).toHtmlEscaped()), this);
  name->setAccessibleName(QStringLiteral("Técnico"));
  auto* question = new QLabel(FromUtf8(kInvitationQuestion), this);
  question->setWordWrap(true);

  auto* choices = new QVBoxLayout;
  auto* group = new QButtonGroup(this);
  const auto& offers = model_.Offers();
  for (int i = 0; i < static_cast<int>(offers.size()); ++i) {
    const QString text = FromUtf8(offers[i].text);
    auto* button = new QRadioButton(text, this);
    button->setAccessibleName(text);
    button->setIcon(QIcon(CrestPixmap(w, offers[i].club, dataDir)));
    button->setIconSize(QSize(kCrestSize, kCrestSize));
    // The button id is the offer's index in the model's list, which idClicked hands to ShowOffer
    // and from there to Select.
    group->addButton(button, i);
    choices->addWidget(button);
    offers_.push_back(button);
  }
  connect(group, &QButtonGroup::idClicked, this, &InvitationScreen::ShowOffer);
  connect(accept_, &QPushButton::clicked, this, [this] {
    // The model's Accept is called only from this button, so answer_ keeps -1 unless the coach
    // takes a club.
    answer_ = model_.Accept();
    accept();
  });
  connect(reject_, &QPushButton::clicked, this, &QDialog::reject);

  auto* left = new QVBoxLayout;
  left->addWidget(name);
  left->addWidget(question);
  left->addLayout(choices);
  left->addWidget(new QLabel(QStringLiteral("Classificação"), this));
  left->addWidget(table_);
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(new QLabel(QStringLiteral("Plantel do time:"), this));
  right->addWidget(squad_, 1);
  auto* middle = new QHBoxLayout;
  middle->addLayout(left, 1);
  middle->addLayout(right, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(accept_);
  buttons->addWidget(reject_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(middle, 1);
  layout->addLayout(buttons);

  accept_->setDefault(true);
  accept_->setEnabled(!offers.empty());
  // Checking a button from code does not emit idClicked, so the tables are filled by calling
  // ShowOffer(0) directly.
  if (!offers_.empty()) offers_.front()->setChecked(true);
  ShowOffer(0);
  resize(1100, 640);
}

void InvitationScreen::ShowOffer(int offer) {
  model_.Select(offer);
  const std::vector<screens::SquadRow> rows = model_.Squad();
  squad_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const screens::SquadRow& p = rows[r];
    const QString cells[] = {
        FromUtf8(p.position),        FromUtf8(p.name),      QString::number(p.forca),
        QString::number(p.energia),  FromUtf8(p.wage),      FromUtf8(p.value),
        FromUtf8(p.characteristics), QString::number(p.age)};
    for (int c = 0; c < static_cast<int>(std::size(cells)); ++c)
      squad_->setItem(r, c, TextCell(cells[c], c == 1 || c == 6 ? Qt::AlignLeft : Qt::AlignRight));
  }
  table_->Show(model_.Table());
}

int InvitationScreen::Choose() {
  // exec's own result is ignored because answer_ already tells a taken slot from a rejection or a
  // closed window.
  exec();
  return answer_;
}

}  // namespace tornelio::ui
