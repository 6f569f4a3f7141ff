#include "fuzz/seed_corpora.h"

#include <algorithm>
#include <fstream>
#include <string>

#include "files/saved_game_format.h"
#include "files/settings.h"
#include "files/team_file.h"
#include "flow/headless_play.h"
#include "fuzz/folder_bytes.h"
#include "fuzz/folder_game.h"
#include "fuzz/fuzz_support.h"
#include "setup/new_game.h"
#include "world/countries.h"

namespace tornelio::fuzz {
namespace fs = std::filesystem;
namespace {

constexpr int kSeedPlayers = 16;  // a goalkeeper and fifteen others: valid for both formats
constexpr byte kSeedLevel = 12;
constexpr byte kFirstAge = 19;
constexpr byte kOutfieldPositions = 4;
// The smallest database a game accepts (a league needs 22 valid club
// files), whose players pass the saved game's checks.
constexpr int kSeedDatabaseClubs = 22;
constexpr std::uint64_t kSeedGameSeed = 7;
constexpr int kSeedDaysPlayed = 3;

bool WriteBytes(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return out.good();
}

std::string SeedPlayerName(int slot) {
  return "Jogador " + std::to_string(slot + 1);
}

// A goalkeeper in the first slot, then outfield players of every position.
byte SeedPosition(int slot) {
  return slot == 0 ? 0 : static_cast<byte>(1 + slot % kOutfieldPositions);
}

ClubFile SeedClub(const std::string& name = "Semente", byte level = kSeedLevel) {
  ClubFile club = NewClubFile();
  ClubHeader& h = club.header;
  h.pais = kBrasil;
  h.nivel = level;
  h.nome.assignUtf8(name);
  h.nomecompleto.assignUtf8(name + " Futebol Clube");
  h.estadio.assignUtf8("Estádio da " + name);
  h.arquivo.assignUtf8(name);
  h.tecnico.assignUtf8("João Semente");
  h.estado = 1;
  h.reputacao = 50;
  ClubSquad& s = club.squad;
  for (int slot = 0; slot < kSeedPlayers; ++slot) {
    s.nome[slot].assignUtf8(SeedPlayerName(slot));
    s.nacionalidade[slot] = kBrasil;
    s.idade[slot] = static_cast<byte>(kFirstAge + slot);
    s.posicao[slot] = SeedPosition(slot);
    s.titular[slot] = slot < 11 ? 1 : 0;
    s.caracteristica1[slot] = static_cast<byte>(slot % 14);
    s.estrela[slot] = slot == 5 ? 1 : 0;
  }
  h.valido = ClubSquadValidity(s);
  return club;
}

NationalTeamFile SeedNationalTeam() {
  NationalTeamFile team = NewNationalTeamFile();
  team.pais = kBrasil;
  team.nivel = kSeedLevel;
  team.tecnico.assignUtf8("Técnico Semente");
  team.numjogadores = kSeedPlayers;
  team.reputacao = 80;
  for (int slot = 0; slot < kSeedPlayers; ++slot) {
    team.nome[slot].assignUtf8(SeedPlayerName(slot));
    team.idade[slot] = kFirstAge + slot;
    team.posicao[slot] = SeedPosition(slot);
    team.titular[slot] = slot < 11 ? 1 : 0;
  }
  team.valido = NationalTeamValidity(team);
  return team;
}

bool WriteTeamFiles(const fs::path& dir) {
  return WriteClubFile(dir / "Semente.t11", SeedClub()) &&
         WriteNationalTeamFile(dir / "29.s11", SeedNationalTeam());
}

// A database of the fewest Brazilian clubs a league takes, under `dir`.
bool WriteSeedDatabase(const fs::path& dir) {
  fs::create_directories(dir / "teams");
  for (int i = 1; i <= kSeedDatabaseClubs; ++i) {
    const std::string name = "Semente " + std::to_string(i);
    if (!WriteClubFile(dir / "teams" / (name + ".t11"),
                       SeedClub(name, static_cast<byte>(1 + i % 20))))
      return false;
  }
  return true;
}

// Real saves of a small game, so that the fuzzer starts from files the
// checks accept: the new game on its first day and the same game a few
// match days on. Beside them, the header of a new game and a file with
// every table empty, which the checks refuse.
bool WriteSavedGames(const fs::path& dir, const fs::path& scratch) {
  if (!WriteSeedDatabase(scratch)) return false;
  NewGameResult game = BuildNewGame(FolderGameOptions(scratch, kSeedGameSeed));
  if (!game.world) return false;
  World& w = *game.world;
  const std::string created = SerializeSavedGame(w);
  AutomaticCoach coach;
  GameSession session(w, coach.Decisions());
  session.Begin(game.first);
  PlayHeadless(w, session, coach, {.days = kSeedDaysPlayed});

  World empty(0);
  empty.gs.saveVersion = kSaveVersion;
  const std::string bytes = SerializeSavedGame(empty);
  const std::size_t header = sizeof(int32) + sizeof(GameState);
  return WriteBytes(dir / "novo.s11", created) &&
         WriteBytes(dir / "jogado.s11", SerializeSavedGame(w)) &&
         WriteBytes(dir / "cabecalho.s11", std::string_view(bytes).substr(0, header)) &&
         WriteBytes(dir / "vazio.s11", bytes);
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The seed database (written by WriteSeedDatabase under `scratch`) with
// the national team of Brasil, as a good folder; and the same folder with
// what users leave in theirs: a cut club file, a file without extension, a
// club file among the national teams, a second file for one national team.
bool WriteTeamFolders(const fs::path& dir, const fs::path& scratch) {
  std::vector<FolderFile> good;
  std::vector<fs::path> clubFiles;
  for (const auto& entry : fs::directory_iterator(scratch / "teams"))
    if (entry.path().extension() == ".t11") clubFiles.push_back(entry.path());
  std::sort(clubFiles.begin(), clubFiles.end());
  for (const fs::path& file : clubFiles)
    good.push_back({false, file.filename().string(), ReadBytes(file)});
  const fs::path team = scratch / "29.s11";
  if (good.size() < static_cast<std::size_t>(kSeedDatabaseClubs) ||
      !WriteNationalTeamFile(team, SeedNationalTeam()))
    return false;
  const std::string teamBytes = ReadBytes(team);
  good.push_back({true, "29.s11", teamBytes});

  std::vector<FolderFile> odd = good;
  const std::string& club = good.front().content;
  odd.push_back({false, "cortado.t11", club.substr(0, club.size() / 2)});
  odd.push_back({false, "sem extensao", club});
  odd.push_back({true, "30.s11", club});
  odd.push_back({true, "029.s11", teamBytes});
  return WriteBytes(dir / "pasta.bin", PackFolder(good)) &&
         WriteBytes(dir / "pasta-estranha.bin", PackFolder(odd));
}

struct SettingSeed {
  std::string_view key;
  std::string_view value;
};

constexpr SettingSeed kSettingSeeds[] = {
    {"opvelocidade", "3"}, {"opnhvelocidade", "5"}, {"opintervalo", "1"},  {"op_verpenalty", "1"},
    {"opsom", "0"},        {"opcontrato", "1"},     {"opcornalista", "1"}, {"opnegrito", "0"},
    {"opescalacao", "1"},  {"opsalvar", "2"},       {"opemails", "3"},     {"opver41", "1"},
    {"opver42", "0"},      {"opver61", "1"},        {"opver62", "0"},      {"cor0", "$00499494"},
    {"cor1", "clRed"},     {"cor2", "$0081C0C0"},   {"cor3", "clNavy"},    {"cor4", "$BCDEDE"},
};

// One file written key by key as the options screens do, and one a person
// might have edited: CRLF, comments, another section, odd case and values.
constexpr std::string_view kEditedSettings =
    "; editado à mão\r\n[outra]\r\nopsom=1\r\n\r\n[OPCOES]\r\n  OpVelocidade = 9 \r\n"
    "opsom=x\r\n# comentario\r\ncor0=$1000000\r\ncor1=CLBLUE\r\nopsalvar=-1\r\n[opcoes]\r\n"
    "opemails=2\r\n";

bool WriteSettings(const fs::path& dir) {
  const SettingsFile written({dir / "escrito.ini", {}});
  for (const SettingSeed& seed : kSettingSeeds)
    written.WriteSetting(seed.key, seed.value);
  return fs::exists(written.location().file) && WriteBytes(dir / "editado.ini", kEditedSettings);
}

}  // namespace

bool WriteSeedCorpora(const fs::path& root) {
  const auto folder = [&](std::string_view name) {
    const fs::path dir = root / name;
    std::error_code error;
    fs::create_directories(dir, error);
    return dir;
  };
  // The small game's database is not a seed: it goes beside the corpora
  // and is removed afterwards.
  const fs::path scratch = folder("base-das-sementes");
  const bool written = WriteSavedGames(folder(kSavedGameCorpus), scratch) &&
                       WriteTeamFolders(folder(kTeamFolderCorpus), scratch) &&
                       WriteTeamFiles(folder(kTeamFileCorpus)) &&
                       WriteSettings(folder(kSettingsCorpus));
  std::error_code error;
  fs::remove_all(scratch, error);
  return written;
}

}  // namespace tornelio::fuzz
