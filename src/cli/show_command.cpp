/*
 * Registers "show", which looks up the sheet named by WHAT in kKinds and rejects options that
 * sheet does not read. It then loads the saved game, builds the sheet and prints it as aligned
 * text or as JSON. The name and option checks run before the file is loaded, so a bad command line
 * fails without reading the save.
 */
#include "cli/show_command.h"

#include <CLI/CLI.hpp>
#include <array>
#include <iostream>
#include <memory>

#include "cli/command_support.h"
#include "cli/show_sheets.h"
#include "files/saved_game.h"

namespace tornelio::cli {
namespace {

// What `show` can print and which of the selecting options it reads.
struct ShowKind {
  // This value is matched exactly against WHAT and is also listed by KindNames.
  std::string_view name;
  bool needsClub;    // --club is required
  bool readsLeague;  // --country and --division choose a division
  // The builder fills the sheet from the loaded world. Every builder in kKinds takes the world as
  // non-const.
  Sheet (*build)(World&, const ShowOptions&);
};

// The order here is the order in which KindNames lists the names in the help text and in error
// messages.
constexpr std::array<ShowKind, 6> kKinds = {{
    {"table", false, true, LeagueTableSheet},
    {"fixtures", true, false, ClubFixturesSheet},
    {"champions", false, false, ChampionsSheet},
    {"scorers", false, true, TopScorersSheet},
    {"transfers", false, false, TransfersSheet},
    {"squad", true, false, SquadSheet},
}};

// With the six kinds above, this gives "table, fixtures, champions, scorers, transfers, squad".
std::string KindNames() {
  std::string names;
  for (const ShowKind& kind : kKinds)
    names += (names.empty() ? "" : ", ") + std::string(kind.name);
  return names;
}

// The match is exact and case-sensitive. An unknown name reaches Fail, whose message lists every
// valid name.
const ShowKind& KindNamed(const std::string& name) {
  for (const ShowKind& kind : kKinds)
    if (kind.name == name) return kind;
  Fail("Tabela desconhecida: " + name + ". Tabelas: " + KindNames() + ".");
}

// Refuses a missing --club and the options the table does not read, so a
// mistyped command never prints a table the user did not ask for.
void CheckOptions(const ShowKind& kind, const ShowOptions& o) {
  const std::string what = std::string(kind.name);
  // The first two checks together make --club required for fixtures and squad and forbidden for
  // every other sheet.
  if (kind.needsClub && !o.club) Fail("Informe o clube com --club para " + what);
  if (!kind.needsClub && o.club) Fail("A opção --club não vale para " + what);
  if (!kind.readsLeague && o.country) Fail("A opção --country não vale para " + what);
  if (!kind.readsLeague && o.division) Fail("A opção --division não vale para " + what);
}

struct Options {
  std::string file;
  std::string what;
  ShowOptions select;
  bool json = false;
};

// The kind and the options are validated before the world is built, so a wrong name or option
// fails before the file is loaded.
void RunShowCommand(const Options& o) {
  const ShowKind& kind = KindNamed(o.what);
  CheckOptions(kind, o.select);
  World w(0);
  const SaveOutcome loaded = LoadGameFromFile(w, o.file);
  if (!loaded.ok) Fail(loaded.message + ": " + o.file);
  const Sheet sheet = kind.build(w, o.select);
  if (o.json) {
    PrintJson(SheetJson(sheet));
  } else {
    std::cout << SheetText(sheet);
  }
}

}  // namespace

void AddShowCommand(CLI::App& app) {
  CLI::App* command = app.add_subcommand(
      "show", "Mostra uma tabela de um jogo salvo como texto alinhado ou em JSON");
  auto o = std::make_shared<Options>();
  command->add_option("FILE", o->file, "Jogo salvo (.s11)")->required();
  command->add_option("WHAT", o->what, "O que mostrar: " + KindNames())->required();
  // club is optional, so CheckOptions can tell an option that was never given from one that was.
  command->add_option("--club", o->select.club, "Clube (fixtures, squad)");
  command->add_option("--country", o->select.country,
                      "País por código ou nome (table, scorers); sem ele, o primeiro país jogado");
  command->add_option("--division", o->select.division, "Divisão (table, scorers); padrão 1");
  // --json changes only the printing. The same Sheet goes to SheetJson instead of SheetText.
  command->add_flag("--json", o->json, "Mostra os mesmos dados em JSON");
  command->callback([o] { RunShowCommand(*o); });
}

}  // namespace tornelio::cli
