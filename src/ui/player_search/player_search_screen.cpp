/*
 * A player search dialog: a grid of filter fields feeding a screens::PlayerSearchModel, and a
 * table of results. Search reads the widgets into a SearchForm through Form(), runs the model,
 * shows its status text and redraws the table with FillFound. A click on the value header asks the
 * model to re-sort and then redraws. Each result row keeps its player index in its first cell,
 * which OpenClubOf uses to open that player's club view before searching again.
 */
#include "ui/player_search/player_search_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "market/player_search.h"
#include "ui/club_view/club_view_screen.h"
#include "ui/common/background.h"
#include "ui/common/close_button.h"
#include "ui/common/images.h"
#include "ui/common/named_button.h"
#include "ui/common/player_icons.h"
#include "ui/common/table_cells.h"
#include "ui/common/utf8_text.h"

namespace tornelio::ui {
namespace {

using screens::PlayerSearchModel;

// The data role on the first cell of each result row that holds the player's index into
// w_.players.
constexpr int kFoundPlayerRole = Qt::UserRole;
// Matches the position of the name cell in the cells array of FillFound; this column takes the
// spare width.
constexpr int kFoundNameColumn = 2;

struct SearchBoxSpec {
  const char* label;
  const std::vector<std::string>& choices;
};

// One item per choice, in order, so a box's currentIndex is the position in its choice list that
// Form() puts into the SearchForm.
QComboBox* SearchChoiceBox(const QString& label, const std::vector<std::string>& choices,
                           QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setAccessibleName(label);
  for (const std::string& choice : choices)
    box->addItem(FromUtf8(choice));
  return box;
}

QCheckBox* SearchCheck(const char* text, QWidget* parent) {
  auto* box = new QCheckBox(QString::fromUtf8(text), parent);
  box->setAccessibleName(box->text());
  return box;
}

// Icon-only cells pass empty text and a hint. The hint becomes the tooltip and, because the text
// is empty, also the accessible text; a star cell, for example, reads as "Estrela".
QTableWidgetItem* FoundCell(const QString& text, Qt::Alignment align, const QString& hint = {}) {
  QTableWidgetItem* item = TextCell(text, align);
  if (!hint.isEmpty()) {
    item->setToolTip(hint);
    if (text.isEmpty()) item->setData(Qt::AccessibleTextRole, hint);
  }
  return item;
}

}  // namespace

PlayerSearchScreen::PlayerSearchScreen(const World& w, screens::CommandRunner run,
                                       std::filesystem::path dataDir, std::function<void()> changed,
                                       QWidget* parent)
    : QDialog(parent),
      w_(w),
      run_(std::move(run)),
      dataDir_(std::move(dataDir)),
      changed_(std::move(changed)),
      model_(w),
      name_(new QLineEdit(this)),
      forSale_(SearchCheck("Só mostrar jogadores à venda", this)),
      forLoan_(SearchCheck("Só mostrar disponíveis para empréstimo", this)),
      stars_(SearchCheck("Só mostrar jogadores com estrela", this)),
      playingIn_(SearchCheck("Só mostrar jogadores atuando no(a):", this)),
      country_(SearchChoiceBox(QStringLiteral("País"), model_.LeagueCountryChoices(), this)),
      search_(NamedButton(QStringLiteral("Procurar"), this)),
      status_(new QLabel(this)),
      found_(new QTableWidget(this)) {
  setWindowTitle(FromUtf8(PlayerSearchModel::kTitle));
  setModal(true);
  ApplyBackground(this);
  name_->setAccessibleName(QStringLiteral("Nome:"));
  status_->setAccessibleName(QStringLiteral("Resultado da busca"));

  // The order of specs must match firstChoices below and the field pointers in Form(): entry f of
  // all three refers to the same filter.
  const SearchBoxSpec specs[kFilterBoxes] = {
      {"Posição:", PlayerSearchModel::PositionChoices()},
      {"Idade:", kSearchAgeChoices},
      {"Força:", kSearchStrengthChoices},
      {"Valor:", kSearchValueChoices},
      {"Característica 1:", PlayerSearchModel::CharacteristicChoices()},
      {"Característica 2:", PlayerSearchModel::CharacteristicChoices()},
      {"Nacionalidade:", PlayerSearchModel::NationalityChoices()},
      {"Lado:", PlayerSearchModel::SideChoices()},
  };
  // Every box starts at the model's default index for its filter.
  const screens::SearchForm defaults = PlayerSearchModel::DefaultForm();
  const int firstChoices[kFilterBoxes] = {defaults.position,        defaults.age,
                                          defaults.strength,        defaults.value,
                                          defaults.characteristic1, defaults.characteristic2,
                                          defaults.nationality,     defaults.side};

  auto* filters = new QGridLayout;
  // Each filter takes two grid columns: its caption at column * 2 and its field at column * 2 + 1,
  // with the caption as the field's buddy.
  const auto addFilter = [this, filters](int row, int column, const QString& label,
                                         QWidget* field) {
    auto* caption = new QLabel(label, this);
    caption->setBuddy(field);
    filters->addWidget(caption, row, column * 2);
    filters->addWidget(field, row, column * 2 + 1);
  };
  addFilter(0, 0, QStringLiteral("Nome:"), name_);
  for (int f = 0; f < kFilterBoxes; ++f) {
    const QString label = QString::fromUtf8(specs[f].label);
    boxes_[f] = SearchChoiceBox(label, specs[f].choices, this);
    boxes_[f]->setCurrentIndex(firstChoices[f]);
    // The name field takes slot 0, so filter f goes to slot f + 1. For example, f = 3 (Valor) is
    // slot 4, row 4, column 0, and f = 4 (Característica 1) is slot 5, which wraps to row 0 in the
    // second pair of grid columns.
    addFilter((f + 1) % 5, (f + 1) / 5, label, boxes_[f]);
  }
  auto* checks = new QVBoxLayout;
  for (QCheckBox* check : {forSale_, forLoan_, stars_})
    checks->addWidget(check);
  auto* inCountry = new QHBoxLayout;
  inCountry->addWidget(playingIn_);
  inCountry->addWidget(country_);
  inCountry->addStretch(1);
  checks->addLayout(inCountry);
  // The "playing in" check box and the country box are shown only when the model allows that
  // filter.
  playingIn_->setVisible(model_.PlayingInShown());
  country_->setVisible(model_.PlayingInShown());
  // The country box starts disabled to match the unchecked box and then follows its toggled
  // signal.
  country_->setEnabled(false);
  connect(playingIn_, &QCheckBox::toggled, country_, &QWidget::setEnabled);
  // The check boxes fill grid column 4 over rows 0 to 3 and the search button sits below them. The
  // stretch in column 5 keeps everything packed to the left.
  filters->addLayout(checks, 0, 4, 4, 1);
  filters->addWidget(search_, 4, 4, Qt::AlignLeft);
  filters->setColumnStretch(5, 1);

  found_->setAccessibleName(QStringLiteral("Jogadores encontrados"));
  QStringList headers;
  for (const char* caption : PlayerSearchModel::kColumns)
    headers << QString::fromUtf8(caption);
  found_->setColumnCount(static_cast<int>(headers.size()));
  found_->setHorizontalHeaderLabels(headers);
  found_->verticalHeader()->hide();
  found_->verticalHeader()->setDefaultSectionSize(20);
  found_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  found_->setSelectionBehavior(QAbstractItemView::SelectRows);
  found_->setSelectionMode(QAbstractItemView::SingleSelection);
  found_->setTabKeyNavigation(false);
  found_->setAlternatingRowColors(true);
  found_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  found_->horizontalHeader()->setSectionResizeMode(kFoundNameColumn, QHeaderView::Stretch);
  found_->horizontalHeader()->setSectionsClickable(true);
  // setHorizontalHeaderLabels has created the header items, so this item exists as long as
  // kValueColumn is below the number of kColumns.
  found_->horizontalHeaderItem(kValueColumn)->setToolTip(QStringLiteral("Ordenar pelo passe"));

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(MakeTitleRow(this));
  layout->addLayout(filters);
  layout->addWidget(status_);
  layout->addWidget(found_, 1);

  connect(search_, &QPushButton::clicked, this, &PlayerSearchScreen::Search);
  connect(name_, &QLineEdit::returnPressed, this, &PlayerSearchScreen::Search);
  // Only the value header sorts; clicks on other headers do nothing.
  connect(found_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    if (column == kValueColumn) SortByValue();
  });
  // Qt drops the column argument, so OpenClubOf receives only the row.
  connect(found_, &QTableWidget::cellDoubleClicked, this, &PlayerSearchScreen::OpenClubOf);
  // As the default button, Procurar is pressed by Enter anywhere in the dialog, as well as by the
  // name field's returnPressed.
  search_->setDefault(true);
  resize(1180, 720);
}

screens::SearchForm PlayerSearchScreen::Form() const {
  screens::SearchForm form;
  // The name is trimmed of surrounding spaces before it reaches the model.
  form.name = name_->text().trimmed().toStdString();
  int* choices[kFilterBoxes] = {
      &form.position,        &form.age,         &form.strength, &form.value, &form.characteristic1,
      &form.characteristic2, &form.nationality, &form.side};
  for (int f = 0; f < kFilterBoxes; ++f)
    *choices[f] = boxes_[f]->currentIndex();
  form.forSaleOnly = forSale_->isChecked();
  form.forLoanOnly = forLoan_->isChecked();
  form.starsOnly = stars_->isChecked();
  form.playingIn = playingIn_->isChecked();
  // The country index is always read; the checked state of playingIn_ sent with it decides whether
  // it matters.
  form.country = country_->currentIndex();
  return form;
}

void PlayerSearchScreen::Search() {
  status_->setText(FromUtf8(PlayerSearchModel::kSearching));
  // repaint() draws the "searching" text at once, before the model's search runs on this thread
  // and holds up the event loop.
  status_->repaint();
  model_.Search(Form());
  status_->setText(FromUtf8(model_.Status()));
  FillFound();
}

void PlayerSearchScreen::SortByValue() {
  model_.ClickValueHeader();
  FillFound();
}

void PlayerSearchScreen::FillFound() {
  const std::vector<screens::FoundPlayer>& rows = model_.Found();
  // clearContents deletes the old items before the new row count is set.
  found_->clearContents();
  found_->setRowCount(static_cast<int>(rows.size()));
  constexpr Qt::Alignment kLeft = Qt::AlignLeft;
  constexpr Qt::Alignment kRight = Qt::AlignRight;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const screens::FoundPlayer& p = rows[r];
    QTableWidgetItem* star = FoundCell({}, kLeft, p.star ? QStringLiteral("Estrela") : QString());
    star->setIcon(p.star ? StarIcon() : QIcon());
    // Only this first cell carries the player index that OpenClubOf reads back.
    star->setData(kFoundPlayerRole, p.player);
    QTableWidgetItem* flag = FoundCell({}, kLeft, FromUtf8(p.countryName));
    flag->setIcon(QIcon(FlagPixmap(p.country, dataDir_)));
    QTableWidgetItem* sale =
        FoundCell({}, kLeft, p.forSale ? QStringLiteral("A venda") : QString());
    sale->setIcon(p.forSale ? ForSaleIcon() : QIcon());
    // The cells must follow the order of kColumns; the table takes ownership of each item set
    // below.
    QTableWidgetItem* cells[] = {
        star,
        flag,
        FoundCell(FromUtf8(p.name), kLeft),
        FoundCell(FromUtf8(p.clubName), kLeft),
        FoundCell(FromUtf8(p.position), kLeft),
        FoundCell(FromUtf8(p.side), kLeft),
        FoundCell(QString::number(p.forca), kRight),
        FoundCell(QString::number(p.age), kRight),
        FoundCell(FromUtf8(p.wage), kRight),
        FoundCell(FromUtf8(p.value), kRight),
        FoundCell(FromUtf8(p.characteristics), kLeft, FromUtf8(p.characteristicsHint)),
        sale,
    };
    for (int c = 0; c < static_cast<int>(std::size(cells)); ++c)
      found_->setItem(r, c, cells[c]);
  }
}

void PlayerSearchScreen::OpenClubOf(int row) {
  const QTableWidgetItem* cell = found_->item(row, 0);
  // A row without a first cell is ignored.
  if (cell == nullptr) return;
  const int player = cell->data(kFoundPlayerRole).toInt();
  OpenClubView(w_, w_.players[player].clube, run_, dataDir_, changed_, this);
  // Form() reads the widgets as they are now, so this new search uses any filters edited since the
  // last search.
  Search();  // the players bought or borrowed there have moved
}

void OpenPlayerSearch(const World& w, screens::CommandRunner run,
                      const std::filesystem::path& dataDir, std::function<void()> changed,
                      QWidget* parent) {
  // A temporary dialog that lives until exec() returns.
  PlayerSearchScreen(w, std::move(run), dataDir, std::move(changed), parent).exec();
}

}  // namespace tornelio::ui
