#pragma once
// Runs the command-line tool inside the test process and builds the small
// club database the game commands are tried on.

#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "files/team_file.h"

namespace tornelio::testing {

struct CliRun {
  int exitCode;
  std::string out;
  std::string err;
  nlohmann::json json() const { return nlohmann::json::parse(out); }
};

inline CliRun RunTool(std::vector<std::string> args) {
  args.insert(args.begin(), "tornelio-cli");
  std::vector<char*> argv;
  for (std::string& arg : args)
    argv.push_back(arg.data());
  std::ostringstream out;
  std::ostringstream err;
  std::streambuf* oldOut = std::cout.rdbuf(out.rdbuf());
  std::streambuf* oldErr = std::cerr.rdbuf(err.rdbuf());
  const int code = cli::Run(static_cast<int>(argv.size()), argv.data());
  std::cout.rdbuf(oldOut);
  std::cerr.rdbuf(oldErr);
  return {code, out.str(), err.str()};
}

// A valid club file of `country` named `name`, with a goalkeeper and
// fourteen outfield players.
inline ClubFile SmallClub(int country, const std::string& name, int level) {
  ClubFile club = NewClubFile();
  ClubHeader& h = club.header;
  h.pais = static_cast<byte>(country);
  h.nivel = static_cast<byte>(level);
  h.nome.assign(name);
  h.nomecompleto.assign(name + " Futebol Clube");
  h.estadio.assign("Estadio " + name);
  h.arquivo.assign(name);
  h.tecnico.assign("Tecnico " + name);
  h.estado = 18;
  h.reputacao = 2;
  ClubSquad& s = club.squad;
  for (int i = 0; i < 15; ++i) {
    s.nome[i].assign(name + " Jogador " + std::to_string(i));
    s.nacionalidade[i] = static_cast<byte>(country);
    s.idade[i] = static_cast<byte>(20 + i % 12);
    s.posicao[i] = static_cast<byte>(i == 0 ? 0 : 1 + i % 4);
    s.titular[i] = i < 11;
    s.caracteristica1[i] = static_cast<byte>(i % 14);
    s.caracteristica2[i] = static_cast<byte>((i + 3) % 14);
  }
  h.valido = ClubSquadValidity(s);
  return club;
}

// `count` clubs of Brasil, "Clube 01" .. , in "teams/" of `dataDir`.
inline void WriteSmallDatabase(const std::filesystem::path& dataDir, int count) {
  std::filesystem::create_directories(dataDir / "teams");
  for (int i = 1; i <= count; ++i) {
    const std::string name = "Clube " + std::string(i < 10 ? "0" : "") + std::to_string(i);
    const std::string file = "clube" + std::to_string(i) + ".t11";
    WriteClubFile(dataDir / "teams" / file, SmallClub(29, name, 5 + i % 10));
  }
}

}  // namespace tornelio::testing
