// The editor on the data folder's teams, a Brazilian club selected; the
// screens are built only, never asked to write.
#include "ui/editor/editor_screenshots.h"

#include <QListWidget>
#include <QTableWidget>
#include <memory>

#include "editor/player_edits.h"
#include "editor/team_edits.h"
#include "screens/editor/editor_model.h"
#include "ui/common/screenshots.h"
#include "ui/editor/club_dialog.h"
#include "ui/editor/crest_chooser.h"
#include "ui/editor/editor_loading_screen.h"
#include "ui/editor/editor_screen.h"
#include "ui/editor/national_team_dialog.h"
#include "ui/editor/player_dialog.h"
#include "ui/editor/transfer_dialog.h"
#include "world/countries.h"

namespace tornelio::ui {
namespace {

// This is a submit callback for screenshot dialogs that always refuses. Pressing Ok therefore
// never writes, and the dialog stays open. It is an abbreviated template, instantiated with each
// form type it is passed as.
editor::EditResult NoWrite(const auto&) {
  return editor::Refused();
}

// Read once for every editor screenshot.
const editor::EditorDatabase& Database(const ScreenshotEnv& env) {
  // The database is loaded on the first call and kept for the rest of the run. Later calls reuse
  // it even if their env names another data folder.
  static std::unique_ptr<editor::EditorDatabase> database;
  if (!database)
    database = std::make_unique<editor::EditorDatabase>(editor::LoadEditorDatabase(env.dataDir));
  return *database;
}

// The best Brazilian club, or the first club.
int ShownClub(const editor::EditorDatabase& database) {
  // This takes the first Brazilian row in country order. With no Brazilian club it falls back to
  // the first row, and with no clubs at all it returns -1.
  const auto rows = screens::ClubRows(database, screens::ClubListSort::kCountry);
  for (const screens::EditorTeamRow& row : rows)
    if (row.country == kBrasil) return row.team.index;
  return rows.empty() ? -1 : rows.front().team.index;
}

}  // namespace

void AddEditorScreenshots() {
  RegisterScreenshot(QStringLiteral("editor_carregando"), [](ScreenshotEnv& env) -> QWidget* {
    return new EditorLoadingScreen(env.dataDir);
  });
  RegisterScreenshot(QStringLiteral("editor"), [](ScreenshotEnv& env) -> QWidget* {
    const auto& database = Database(env);
    auto* screen = new EditorScreen(database);
    // With no clubs the screen is shown with no team selected.
    if (ShownClub(database) >= 0)
      screen->SelectTeam({editor::TeamKind::kClub, ShownClub(database)});
    // The third player row is highlighted, as the player dialog screenshot below also shows the
    // third used slot.
    screen->playerTable()->selectRow(2);
    return screen;
  });
  RegisterScreenshot(QStringLiteral("editor_selecoes"), [](ScreenshotEnv& env) -> QWidget* {
    auto* screen = new EditorScreen(Database(env));
    screen->SelectTeam({editor::TeamKind::kNationalTeam, kBrasil});
    return screen;
  });
  RegisterScreenshot(QStringLiteral("editor_adicionar_equipe"), [](ScreenshotEnv& env) {
    return new ClubDialog(env.dataDir, false, editor::ClubForm{}, NoWrite<editor::ClubForm>);
  });
  RegisterScreenshot(QStringLiteral("editor_editar_equipe"), [](ScreenshotEnv& env) -> QWidget* {
    const auto& database = Database(env);
    const int club = ShownClub(database);
    // Dialogs that need a club return nullptr when the database has none.
    if (club < 0) return nullptr;
    return new ClubDialog(env.dataDir, true, editor::FormOfClub(database.clubs[club]),
                          NoWrite<editor::ClubForm>);
  });
  RegisterScreenshot(QStringLiteral("editor_jogador"), [](ScreenshotEnv& env) -> QWidget* {
    const auto& database = Database(env);
    const int club = ShownClub(database);
    if (club < 0) return nullptr;
    const auto players = editor::UsedSlots(database.clubs[club]);
    // players[2] is read, so at least three used slots are required.
    if (players.size() < 3) return nullptr;
    return new PlayerDialog(env.dataDir, editor::TeamKind::kClub, true, players[2],
                            NoWrite<editor::SlotPlayer>);
  });
  RegisterScreenshot(QStringLiteral("editor_transferir"), [](ScreenshotEnv& env) -> QWidget* {
    const auto& database = Database(env);
    const int club = ShownClub(database);
    if (club < 0) return nullptr;
    // "Jogador" is a placeholder name, and the fourth club in the list is preselected.
    auto* dialog = new TransferDialog(database, club, "Jogador", nullptr);
    dialog->clubList()->setCurrentRow(3);
    return dialog;
  });
  RegisterScreenshot(QStringLiteral("editor_selecao"), [](ScreenshotEnv& env) -> QWidget* {
    const auto& database = Database(env);
    // The Brazilian national team is looked up by country code, and its existence is checked
    // before the pointer is dereferenced.
    if (!editor::HasNationalTeam(database, kBrasil)) return nullptr;
    return new NationalTeamDialog(env.dataDir, true,
                                  editor::FormOfNationalTeam(*database.nationalTeams[kBrasil]),
                                  NoWrite<editor::NationalTeamForm>);
  });
  RegisterScreenshot(QStringLiteral("editor_escudo"), [](ScreenshotEnv& env) -> QWidget* {
    auto* chooser = new CrestChooser(env.dataDir, editor::TeamKind::kClub);
    // The second picture is preselected so the chooser is shown with a choice made.
    chooser->pictureList()->setCurrentRow(1);
    return chooser;
  });
}

}  // namespace tornelio::ui
