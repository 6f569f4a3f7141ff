/*
 * Lets the user order a human club's shootout takers. TakersOrderModel holds both lists, and the
 * screen only mirrors it. Load starts the model for a club and swaps in that club's header. Move
 * and MoveAll change the model and call Refresh, which refills both tables and enables each button
 * from the model's answers. Choose waits in a local event loop until "Próximo >>" emits listMade,
 * then returns the model's takers, so the same screen can be loaded again for another club.
 */
#include "ui/match/penalty_takers_screen.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/match/penalty_screen_parts.h"
#include "ui/match/penalty_taker_table.h"

namespace tornelio::ui {

PenaltyTakersScreen::PenaltyTakersScreen(const std::filesystem::path& dataDir, QWidget* parent)
    : PenaltyDialog(parent), dataDir_(dataDir) {
  setWindowTitle(QStringLiteral("Cobradores de pênaltis"));
  left_ = NewTakerTable(TakerColumns::kOrder, QStringLiteral("Jogadores"), this);
  right_ = NewTakerTable(TakerColumns::kOrder, QStringLiteral("Cobradores"), this);
  // The takers' list is for display only; only the left list's selection drives Move.
  right_->setSelectionMode(QAbstractItemView::NoSelection);
  right_->setFocusPolicy(Qt::NoFocus);
  move_ = new QPushButton(QStringLiteral(">>"), this);
  move_->setAccessibleName(QStringLiteral("Passar para os cobradores"));
  automatic_ = new QPushButton(QStringLiteral("Automático"), this);
  automatic_->setAccessibleName(QStringLiteral("Automático"));
  next_ = new QPushButton(QStringLiteral("Próximo >>"), this);
  next_->setAccessibleName(QStringLiteral("Próximo"));
  connect(move_, &QPushButton::clicked, this, &PenaltyTakersScreen::Move);
  connect(left_, &QTableWidget::cellDoubleClicked, this, &PenaltyTakersScreen::Move);
  connect(left_, &QTableWidget::itemSelectionChanged, this,
          [this] { move_->setEnabled(model_.CanMove(SelectedRow(left_))); });
  connect(automatic_, &QPushButton::clicked, this, &PenaltyTakersScreen::MoveAll);
  connect(next_, &QPushButton::clicked, this, &PenaltyTakersScreen::listMade);

  auto* middle = new QVBoxLayout;
  middle->addStretch(1);
  middle->addWidget(move_);
  middle->addWidget(automatic_);
  middle->addStretch(1);
  auto* lists = new QHBoxLayout;
  lists->addWidget(left_, 1);
  lists->addLayout(middle);
  lists->addWidget(right_, 1);

  // An empty slot at the top, where Load puts the current club's header.
  headerPlace_ = new QVBoxLayout;
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(headerPlace_);
  layout->addLayout(lists, 1);
  layout->addWidget(next_, 0, Qt::AlignRight);
  resize(900, 420);
}

void PenaltyTakersScreen::Load(const World& w, int club, std::span<const int> candidates) {
  model_.Begin(w, club, candidates);
  // Replaces the previous club's header when the screen is loaded again; on the first load header_
  // is null and the delete does nothing.
  delete header_;
  header_ = NewClubHeader(w, club, dataDir_, this);
  headerPlace_->addWidget(header_);
  Refresh(0);
  left_->setFocus();
}

std::vector<int> PenaltyTakersScreen::Choose(const World& w, int club,
                                             std::span<const int> candidates) {
  Load(w, club, candidates);
  ShowUntil(this, &PenaltyTakersScreen::listMade);
  return model_.Takers();
}

void PenaltyTakersScreen::Move() {
  const int row = SelectedRow(left_);
  model_.Move(row);
  // Reselecting the same row index puts the selection on the player that moved up into it, and
  // Refresh clamps it to the last row.
  Refresh(row);
}

void PenaltyTakersScreen::MoveAll() {
  model_.MoveAll();
  Refresh(0);
}

void PenaltyTakersScreen::Refresh(int select) {
  // With an empty left list last is -1, so the clamp passes -1 and nothing is selected.
  const int last = static_cast<int>(model_.Left().size()) - 1;
  FillTakerTable(left_, TakerColumns::kOrder, model_.Left(), std::min(select, last));
  FillTakerTable(right_, TakerColumns::kOrder, model_.Right(), -1);
  move_->setEnabled(model_.CanMove(SelectedRow(left_)));
  automatic_->setEnabled(model_.CanMoveAll());
  next_->setEnabled(model_.Complete());
  next_->setDefault(model_.Complete());
  if (model_.Complete()) next_->setFocus();
}

}  // namespace tornelio::ui
