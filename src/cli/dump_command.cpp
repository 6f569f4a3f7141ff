/*
 * Loads a saved game into a World and prints one of its tables as JSON. "gamestate" and "calendar"
 * are matched by name. Every other name is compared with the names ForEachSavedTable passes.
 * DumpTableNames runs the same visitor over an empty World, so the list it shows and the lookup
 * use one source of names.
 */
#include "cli/dump_command.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <memory>
#include <optional>

#include "cli/command_support.h"
#include "files/saved_game.h"
#include "world/saved_tables.h"

namespace tornelio::cli {
namespace {

constexpr std::string_view kGameStateName = "gamestate";
constexpr std::string_view kCalendarName = "calendar";

std::optional<Json> TableJson(const World& w, std::string_view name) {
  if (name == kGameStateName) return ToJson(w.gs);
  if (name == kCalendarName) return TableToJson(w.calendar);
  // found stays empty when no visited table has the name, and Dump reports that as an unknown
  // table. If two visited tables had the same name, the later one would overwrite the earlier.
  std::optional<Json> found;
  ForEachSavedTable(w, [&](std::string_view tableName, const auto& table) {
    if (tableName == name) found = TableToJson(table);
  });
  return found;
}

std::string JoinedNames() {
  std::string joined;
  for (const std::string& name : DumpTableNames())
    joined += (joined.empty() ? "" : ", ") + name;
  return joined;
}

void Dump(const std::filesystem::path& file, const std::string& table) {
  World world(0);
  const SaveOutcome outcome = LoadGameFromFile(world, file);
  // A failed load ends the command before the table name is checked.
  if (!outcome.ok) Fail(outcome.message + ": " + file.string());
  const std::optional<Json> json = TableJson(world, table);
  if (!json) Fail("Tabela desconhecida: " + table + ". Tabelas: " + JoinedNames() + ".");
  PrintJson(*json);
}

}  // namespace

std::vector<std::string> DumpTableNames() {
  std::vector<std::string> names{std::string(kGameStateName)};
  // The visitor only reads the names here and never the tables' contents, so an empty World is
  // enough.
  const World empty(0);
  ForEachSavedTable(empty, [&](std::string_view name, const auto&) { names.emplace_back(name); });
  names.emplace_back(kCalendarName);
  return names;
}

void AddDumpCommand(CLI::App& app) {
  CLI::App* command = app.add_subcommand("dump", "Mostra uma tabela de um jogo salvo em JSON");
  // The strings are held in shared_ptrs because CLI11 writes into them and the callback reads them
  // after AddDumpCommand has returned.
  auto file = std::make_shared<std::string>();
  auto table = std::make_shared<std::string>();
  command->add_option("FILE", *file, "Jogo salvo (.s11 da pasta sav)")->required();
  command->add_option("TABLE", *table, "Tabela: " + JoinedNames())->required();
  command->callback([file, table] { Dump(*file, *table); });
}

}  // namespace tornelio::cli
