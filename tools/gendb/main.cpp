// tornelio-gendb: writes the default team database of the game.

#include <CLI/CLI.hpp>
#include <QGuiApplication>
#include <chrono>
#include <exception>
#include <iostream>

#include "generator.h"
#include "world/countries.h"

namespace {

void PrintSummary(const tornelio::gendb::GenerationSummary& summary) {
  for (const auto& [country, clubs] : summary.clubsPerCountry) {
    std::cout << tornelio::CountryName(country) << " (" << country << "): " << clubs << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Gera a base de times padrão do Tornelio: clubes, seleções, imagens e sons."};
  std::string out;
  // The default seed is shown in the help text through capture_default_str.
  std::uint64_t seed = 2010;
  bool summary = false;
  app.add_option("--out", out, "Pasta de dados a gerar (teams, img, sons, sav)")->required();
  app.add_option("--seed", seed, "Semente: a mesma semente gera os mesmos arquivos")
      ->capture_default_str();
  app.add_flag("--summary", summary, "Lista o número de clubes por país");
  // On a parse error or --help, this macro returns from main before any file is touched.
  CLI11_PARSE(app, argc, argv);

  // Pictures are drawn off screen; no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);

  try {
    const auto start = std::chrono::steady_clock::now();
    const auto result = tornelio::gendb::GenerateDatabase(out, seed);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    int clubs = 0;
    // The total is summed from the per-country counts, so it equals the number of clubs generated.
    for (const auto& entry : result.clubsPerCountry)
      clubs += entry.second;
    if (summary) PrintSummary(result);
    std::cout << clubs << " clubes de " << result.clubsPerCountry.size() << " países e "
              << result.nationalTeams << " seleções gerados em " << out << " (" << elapsed.count()
              << " s)\n";
  } catch (const std::exception& error) {
    std::cerr << "tornelio-gendb: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
