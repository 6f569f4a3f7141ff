/*
 * Prints the load screen's summary of a saved game. It checks three failures in this order: the
 * path is not a regular file, ReadSaveSummary returns nothing, or the summary is marked invalid.
 * Each failure ends the command through Fail with its own message.
 */
#include "cli/info_command.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <memory>

#include "cli/command_support.h"
#include "files/saved_game.h"
#include "files/saved_game_summary.h"

namespace tornelio::cli {
namespace {

void PrintInfo(const std::filesystem::path& file) {
  std::error_code error;
  // Checking the path first means a missing file or a directory gets the load-failure message
  // before any reading is tried.
  if (!std::filesystem::is_regular_file(file, error)) {
    Fail(std::string(kLoadFailedMessage) + ": " + file.string());
  }
  const std::optional<SaveSummary> summary = ReadSaveSummary(file);
  if (!summary) Fail(std::string(kInvalidSaveMessage) + ": " + file.string());
  if (!summary->valid) Fail(std::string(kInvalidSummaryText) + ": " + file.string());
  PrintJson(SummaryJson(*summary));
}

}  // namespace

void AddInfoCommand(CLI::App& app) {
  CLI::App* command =
      app.add_subcommand("info", "Mostra o resumo de um jogo salvo, como a tela de carregar");
  auto file = std::make_shared<std::string>();
  command->add_option("FILE", *file, "Jogo salvo (.s11 da pasta sav)")->required();
  command->callback([file] { PrintInfo(*file); });
}

}  // namespace tornelio::cli
