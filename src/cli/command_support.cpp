/*
 * Implements the helpers the subcommands share. The --threads option hands its value to
 * SetMatchThreads, and Fail writes to standard error and then throws CLI::RuntimeError(1), so
 * CLI11 ends the command with exit code 1. ParseCountry first reads the text as a whole-number
 * code and only then tries a name, ignoring letter case.
 */
#include "cli/command_support.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <iostream>

#include "matchday/match_threads.h"
#include "world/countries.h"

namespace tornelio::cli {

void AddThreadsOption(CLI::App& command) {
  // CLI11 calls SetMatchThreads when it parses the value, and the check refuses negative counts.
  command
      .add_option_function<int>(
          "--threads", [](int threads) { SetMatchThreads(threads); },
          "Linhas de execução que jogam as partidas de cada dia (padrão: uma por núcleo)")
      ->check(CLI::NonNegativeNumber);
}
namespace {

std::optional<int> CountryCode(std::string_view text) {
  int code = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
  // Every character must belong to one int. "29" gives 29, while "29x" or an empty text gives
  // nullopt and is then tried as a name.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // A number outside 0..kCountryCount-1 also gives nullopt, so ParseCountry goes on to compare it
  // with the names.
  if (code < 0 || code >= kCountryCount) return std::nullopt;
  return code;
}

std::optional<int> CountryByName(std::string_view text) {
  // Both sides go through Lower, so only letter case may differ; every other character must match
  // exactly.
  const std::string wanted = Lower(text);
  for (int code = 0; code < kCountryCount; ++code) {
    if (Lower(CountryName(code)) == wanted) return code;
  }
  return std::nullopt;
}

}  // namespace

std::string Lower(std::string_view text) {
  std::string out(text);
  std::ranges::transform(out, out.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

void Fail(const std::string& message) {
  std::cerr << message << '\n';
  // The throw leaves the command callback, and CLI11_PARSE in Run turns it into the return value
  // 1.
  throw CLI::RuntimeError(1);
}

void RequireTeamsFolder(const std::filesystem::path& dataDir) {
  std::error_code error;
  // With the error_code overload, a missing or unreadable path gives false instead of throwing.
  if (!std::filesystem::is_directory(dataDir / "teams", error)) {
    Fail("Pasta de times não encontrada: " + (dataDir / "teams").string());
  }
}

void PrintJson(const Json& json) {
  std::cout << json.dump(2) << '\n';
}

std::optional<int> ParseCountry(std::string_view text) {
  if (const auto code = CountryCode(text)) return code;
  return CountryByName(text);
}

Json SummaryJson(const SaveSummary& summary) {
  return {
      {"saveCoachName", summary.coach},
      {"saveClubText", summary.club},
      {"year", summary.year},
      {"nextGame", summary.nextGame},
  };
}

}  // namespace tornelio::cli
