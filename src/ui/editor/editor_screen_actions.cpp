// The editor screen's actions: the grid's menu and the team, player,
// transfer and crest dialogs, each change written through the editor's
// operations.
#include <QMenu>
#include <QTableWidget>

#include "editor/player_choices.h"
#include "editor/player_edits.h"
#include "editor/team_edits.h"
#include "ui/common/message_box.h"
#include "ui/common/utf8_text.h"
#include "ui/editor/club_dialog.h"
#include "ui/editor/crest_chooser.h"
#include "ui/editor/editor_grid.h"
#include "ui/editor/editor_screen.h"
#include "ui/editor/national_team_dialog.h"
#include "ui/editor/player_dialog.h"
#include "ui/editor/transfer_dialog.h"
#include "world/countries.h"

namespace tornelio::ui {
namespace {

using editor::TeamKind;
using editor::TeamRef;

// A new club starts white on dark green (stored as 0x00BBGGRR).
constexpr int32 kNewClubBackground = 0x00205020;
constexpr int32 kNewClubText = 0x00FFFFFF;

}  // namespace

// Each action's enabled state is computed once, when the menu opens. Adding a player is always
// offered. Delete and edit need a selected player slot (SelectedSlot() >= 0), and transfer and
// call-up also need the selected team to be a club. The click point is in viewport coordinates, so
// it is mapped to global ones for exec, which blocks until an action runs or the menu closes.
void EditorScreen::ShowGridMenu(const QPoint& at) {
  QMenu menu(this);
  menu.addAction(QStringLiteral("Adicionar jogador"), this, &EditorScreen::AddPlayer);
  const bool player = SelectedSlot() >= 0;
  const bool club = selected_.kind == TeamKind::kClub;
  menu.addAction(QStringLiteral("Deletar Jogador"), this, &EditorScreen::DeletePlayer)
      ->setEnabled(player);
  menu.addAction(QStringLiteral("Editar Jogador"), this, &EditorScreen::EditPlayer)
      ->setEnabled(player);
  menu.addAction(QStringLiteral("Transferir jogador"), this, &EditorScreen::TransferPlayer)
      ->setEnabled(player && club);
  menu.addAction(QStringLiteral("Convocar para a seleção"), this, &EditorScreen::CallUpPlayer)
      ->setEnabled(player && club);
  menu.exec(players_->viewport()->mapToGlobal(at));
}

// Which kind of team is added follows the visible list (view_), not the selected team's kind. On
// cancel nothing is refilled or selected.
void EditorScreen::AddTeam() {
  if (view_ == TeamKind::kNationalTeam) {
    editor::NationalTeamForm form;
    NationalTeamDialog dialog(
        database_.dataRoot, false, form,
        [this, &form](const editor::NationalTeamForm& typed) {
          // The callback runs on every Ok and holds `form` by reference. The dialog only closes
          // after a submit that is done, so after acceptance `form.pais` is the accepted country.
          // That country is used as the new team's index in SelectTeam.
          form = typed;
          return editor::AddNationalTeam(database_, typed);
        },
        this);
    if (dialog.exec() != QDialog::Accepted) return;
    FillLists();
    SelectTeam({TeamKind::kNationalTeam, form.pais});
    return;
  }
  int added = -1;
  ClubDialog dialog(
      database_.dataRoot, false, editor::ClubForm{},
      [this, &added](const editor::ClubForm& form) {
        // AddClub reports the new club's index through `added`, and the new club is selected by
        // that index once the dialog is accepted.
        return editor::AddClub(database_, form, &added);
      },
      this);
  if (dialog.exec() != QDialog::Accepted) return;
  FillLists();
  SelectTeam({TeamKind::kClub, added});
}

void EditorScreen::EditTeam() {
  if (selected_.index < 0) return;
  // The index is copied into the callbacks, so every Ok edits the team that was selected when the
  // dialog opened.
  const int index = selected_.index;
  if (selected_.kind == TeamKind::kNationalTeam) {
    NationalTeamDialog dialog(
        database_.dataRoot, true, editor::FormOfNationalTeam(*database_.nationalTeams[index]),
        [this, index](const editor::NationalTeamForm& form) {
          return editor::EditNationalTeam(database_, index, form);
        },
        this);
    if (dialog.exec() == QDialog::Accepted) Refresh();
    return;
  }
  ClubDialog dialog(
      database_.dataRoot, true, editor::FormOfClub(database_.clubs[index]),
      [this, index](const editor::ClubForm& form) {
        return editor::EditClub(database_, index, form);
      },
      this);
  if (dialog.exec() == QDialog::Accepted) Refresh();
}

// Only clubs can be deleted, and only after the confirmation question is answered yes.
void EditorScreen::DeleteTeam() {
  if (selected_.kind != TeamKind::kClub || selected_.index < 0) return;
  if (!Ask(this, FromUtf8(editor::DeleteClubQuestion(database_, selected_.index)))) return;
  const editor::EditResult result = editor::DeleteClub(database_, selected_.index);
  // The selection is cleared only when the delete succeeded. A refused delete keeps the team
  // selected for the refresh that Report does.
  if (result.done()) selected_ = {TeamKind::kClub, -1};
  Report(result);
}

void EditorScreen::AddPlayer() {
  const TeamRef team = selected_;
  // The room check runs before the dialog opens, so a full squad is refused without showing it.
  if (!Report(editor::CheckRoomForPlayer(database_, team))) return;
  editor::SlotPlayer player;
  player.idade = editor::kDefaultPlayerAge;
  // A new player defaults to the standard age and to the country shown in the selected team's
  // panel.
  player.nacionalidade = screens::TeamPanel(database_, team).country;
  PlayerDialog dialog(
      database_.dataRoot, team.kind, false, player,
      [this, team](const editor::SlotPlayer& typed) {
        return editor::AddPlayer(database_, team, typed);
      },
      this);
  if (dialog.exec() == QDialog::Accepted) Refresh();
}

void EditorScreen::EditPlayer() {
  const TeamRef team = selected_;
  const int slot = SelectedSlot();
  if (slot < 0) return;
  // The dialog is filled from the used slot whose number matches the selection. If no used slot
  // matches, nothing opens.
  for (const editor::SlotPlayer& player : editor::UsedSlots(database_, team)) {
    if (player.slot != slot) continue;
    PlayerDialog dialog(
        database_.dataRoot, team.kind, true, player,
        [this, team, slot](const editor::SlotPlayer& typed) {
          return editor::EditPlayer(database_, team, slot, typed);
        },
        this);
    if (dialog.exec() == QDialog::Accepted) Refresh();
    return;
  }
}

void EditorScreen::DeletePlayer() {
  const int slot = SelectedSlot();
  if (slot >= 0) Report(editor::DeletePlayer(database_, selected_, slot));
}

void EditorScreen::TransferPlayer() {
  const int slot = SelectedSlot();
  if (slot < 0 || selected_.kind != TeamKind::kClub) return;
  // The player's name is read from the club's squad in UTF-8 for the transfer dialog.
  const std::string name = database_.clubs[selected_.index].squad.nome[slot].utf8();
  TransferDialog dialog(database_, selected_.index, name, this);
  if (dialog.exec() != QDialog::Accepted) return;
  Report(editor::TransferPlayer(database_, selected_.index, slot, dialog.chosenClub()));
}

void EditorScreen::CallUpPlayer() {
  const int slot = SelectedSlot();
  if (slot >= 0 && selected_.kind == TeamKind::kClub)
    Report(editor::CallUpToNationalTeam(database_, selected_.index, slot));
}

void EditorScreen::ToggleStarter(int row) {
  const QTableWidgetItem* name = players_->item(row, kEditorNameColumn);
  if (!name) return;
  players_->selectRow(row);
  // The slot comes from the name cell's Qt::UserRole data, not from the row number. A row without
  // a name cell does nothing.
  Report(editor::ToggleStarter(database_, selected_, name->data(Qt::UserRole).toInt()));
}

void EditorScreen::ChooseCrest() {
  if (selected_.index < 0) return;
  // The chooser is given the team kind, and an accepted choice is stored by its chosen name.
  CrestChooser chooser(database_.dataRoot, selected_.kind, this);
  if (chooser.exec() == QDialog::Accepted)
    Report(editor::SetCrest(database_, selected_, chooser.chosenName()));
}

void EditorScreen::RewriteClubFile() {
  if (selected_.kind == TeamKind::kClub && selected_.index >= 0)
    Report(editor::WriteClubFile(database_, selected_.index));
}

}  // namespace tornelio::ui
