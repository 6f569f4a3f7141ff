/*
 * Implements the `team` subcommand, which reads one club or national-team file and prints it as
 * JSON. The file's lower-cased extension selects an entry in kFormats, and that entry's loader
 * reads the file and converts it. PrintTeamFile checks in a fixed order: the extension, then
 * whether the file exists, then whether it loads, then its version. The first failure ends the
 * command through Fail. Each loader returns the file's version separately from the JSON, so the
 * version check does not depend on the JSON layout.
 */
#include "cli/team_command.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "cli/command_support.h"
#include "files/team_file.h"

namespace tornelio::cli {
namespace {

// Copies every header field, then one object per occupied squad slot.
Json ClubJson(const ClubFile& club) {
  const ClubHeader& h = club.header;
  Json json = {
      {"tipo", "clube"},
      {"pais", h.pais},
      {"valido", h.valido},
      {"versao", h.versao},
      {"nivel", h.nivel},
      {"nome", h.nome.utf8()},
      {"nomecompleto", h.nomecompleto.utf8()},
      {"estadio", h.estadio.utf8()},
      {"arquivo", h.arquivo.utf8()},
      {"escudo", h.escudo.utf8()},
      {"tecnico", h.tecnico.utf8()},
      {"corfundo", h.corfundo},
      {"cortexto", h.cortexto},
      {"estado", h.estado},
      {"reputacao", h.reputacao},
      {"jogadores", Json::array()},
  };
  const ClubSquad& s = club.squad;
  // Empty slots are skipped, but "slot" keeps the 1-based position in the file, so numbering can
  // have gaps.
  for (int i = 0; i < kClubSlots; ++i) {
    if (IsEmptySlot(s.nome[i])) continue;
    json["jogadores"].push_back({
        {"slot", i + 1},
        {"nome", s.nome[i].utf8()},
        {"estrela", s.estrela[i]},
        {"nacionalidade", s.nacionalidade[i]},
        {"idade", s.idade[i]},
        {"posicao", s.posicao[i]},
        {"titular", s.titular[i]},
        {"caracteristica1", s.caracteristica1[i]},
        {"caracteristica2", s.caracteristica2[i]},
        {"lado", s.lado[i]},
        {"extra", s.extra[i]},
    });
  }
  return json;
}

Json NationalTeamJson(const NationalTeamFile& t) {
  Json json = {
      {"tipo", "selecao"},           {"pais", t.pais},
      {"continente", t.continente},  {"escudo", t.escudo.utf8()},
      {"tecnico", t.tecnico.utf8()}, {"nivel", t.nivel},
      {"valido", t.valido},          {"cortexto", t.cortexto},
      {"corfundo", t.corfundo},      {"numjogadores", t.numjogadores},
      {"versao", t.versao},          {"reputacao", t.reputacao},
      {"jogadores", Json::array()},
  };
  // Uses the same slot rules as ClubJson, but national-team players carry no nationality or
  // "extra" field.
  for (int i = 0; i < kNationalTeamSlots; ++i) {
    if (IsEmptySlot(t.nome[i])) continue;
    json["jogadores"].push_back({
        {"slot", i + 1},
        {"nome", t.nome[i].utf8()},
        {"estrela", t.estrela[i]},
        {"idade", t.idade[i]},
        {"posicao", t.posicao[i]},
        {"titular", t.titular[i]},
        {"caracteristica1", t.caracteristica1[i]},
        {"caracteristica2", t.caracteristica2[i]},
        {"lado", t.lado[i]},
    });
  }
  return json;
}

// A loaded file's version plus its JSON form, filled in by the format's loader.
struct LoadedTeam {
  int version;
  Json json;
};

std::optional<LoadedTeam> LoadClub(const std::filesystem::path& file) {
  const auto club = ReadClubFile(file);
  if (!club) return std::nullopt;
  return LoadedTeam{club->header.versao, ClubJson(*club)};
}

std::optional<LoadedTeam> LoadNationalTeam(const std::filesystem::path& file) {
  const auto team = ReadNationalTeamFile(file);
  if (!team) return std::nullopt;
  return LoadedTeam{team->versao, NationalTeamJson(*team)};
}

struct TeamFormat {
  // Must be lower case, because FormatOf lowers the file's extension before comparing.
  std::string_view extension;  // lower case
  // Appears only in the error message for an unreadable file.
  std::size_t size;
  std::optional<LoadedTeam> (*load)(const std::filesystem::path&);
};

constexpr TeamFormat kFormats[] = {
    {".t11", kClubFileSize, LoadClub},
    {".s11", kNationalTeamFileSize, LoadNationalTeam},
};

const TeamFormat* FormatOf(const std::filesystem::path& file) {
  // Only the last extension is used, and it keeps its dot; "X.T11" becomes ".t11" and matches the
  // club format.
  std::string extension = file.extension().string();
  std::ranges::transform(extension, extension.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Searches by the extension member through a projection and returns a pointer into kFormats, or
  // nullptr when nothing matches.
  const auto found = std::ranges::find(kFormats, extension, &TeamFormat::extension);
  return found == std::end(kFormats) ? nullptr : found;
}

void PrintTeamFile(const std::string& name) {
  const std::filesystem::path file(name);
  const TeamFormat* format = FormatOf(file);
  if (format == nullptr) {
    Fail("Extensão desconhecida em " + name +
         ": use .t11 para arquivos de clube ou .s11 para arquivos de seleção.");
  }
  std::error_code error;
  // The error_code overload does not throw; when the check itself fails, it returns false and the
  // file is reported as not found.
  if (!std::filesystem::exists(file, error)) Fail("Arquivo não encontrado: " + name);
  const auto team = format->load(file);
  if (!team) {
    // The message gives the expected size from the format table, because a load failure is
    // reported as a short or unreadable file.
    Fail("Arquivo incompleto ou ilegível: " + name + " (o formato tem " +
         std::to_string(format->size) + " bytes).");
  }
  // A file that loads but has another version is rejected before anything is printed.
  if (team->version != kTeamFileVersion) {
    Fail("Versão de arquivo não suportada em " + name + ": " + std::to_string(team->version) +
         " (esperada " + std::to_string(kTeamFileVersion) + ").");
  }
  PrintJson(team->json);
}

}  // namespace

void AddTeamCommand(CLI::App& app) {
  CLI::App* command =
      app.add_subcommand("team", "Mostra um arquivo de clube (.t11) ou de seleção (.s11) em JSON");
  // The string is shared with the callback so that it outlives this function; CLI11 writes the
  // FILE argument into it during parsing, before the callback runs.
  auto file = std::make_shared<std::string>();
  command->add_option("FILE", *file, "Arquivo de clube (.t11) ou de seleção (.s11)")->required();
  command->callback([file] { PrintTeamFile(*file); });
}

}  // namespace tornelio::cli
