/*
 * Generates the test database once per program and reads it back. ScratchRoot makes one uniquely
 * named folder in the temporary directory on the first ScratchFolder call, and removes it with all
 * its contents when the program ends. Generate runs the generator into that folder's database
 * subfolder with kDatabaseSeed, then reads every club and national team file, counting the ones
 * the readers refuse. Database keeps the result in a function-local static, so the generator runs
 * on first use only and later calls share the result.
 */
#include "generated_database.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <random>

namespace tornelio::testing {
namespace fs = std::filesystem;
namespace {

class ScratchRoot {
 public:
  ScratchRoot() {
    std::random_device seed;
    // Two random draws in the name make a clash with another run's folder unlikely.
    path_ = fs::temp_directory_path() /
            ("tornelio-gendb-" + std::to_string(seed()) + std::to_string(seed()));
    fs::create_directories(path_);
  }
  ~ScratchRoot() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

GeneratedDatabase Generate() {
  GeneratedDatabase database;
  database.root = ScratchFolder("database");
  const int status = RunGenerator("--out \"" + database.root.string() + "\" --seed " +
                                  std::to_string(kDatabaseSeed));
  // A failed run marks the test as failed, but reading the folder still goes ahead.
  if (status != 0) ADD_FAILURE() << "the generator failed with status " << status;

  for (const auto& entry : fs::directory_iterator(database.root / "teams")) {
    if (entry.path().extension() != ".t11") continue;
    if (auto club = ReadClubFile(entry.path())) {
      database.clubs.push_back({entry.path(), *club});
    } else {
      ++database.unreadableClubFiles;
    }
  }
  for (const auto& entry : fs::directory_iterator(database.root / "teams" / "selecoes")) {
    if (entry.path().extension() != ".s11") continue;
    if (auto team = ReadNationalTeamFile(entry.path())) {
      // The map key is the file name's stem read as a number, so each national team file must be
      // named by its country code.
      database.nationalTeams.emplace(std::stoi(entry.path().stem().string()), *team);
    } else {
      ++database.unreadableNationalTeamFiles;
    }
  }
  return database;
}

}  // namespace

std::vector<const ClubEntry*> GeneratedDatabase::ValidClubsOf(int country) const {
  std::vector<const ClubEntry*> found;
  for (const ClubEntry& entry : clubs) {
    const ClubHeader& header = entry.club.header;
    // Clubs with a different file version are left out even when marked valid. The returned
    // pointers point into `clubs`, so they last as long as that vector is unchanged; for
    // Database() that is the whole program.
    if (header.pais == country && header.valido != 0 && header.versao == kTeamFileVersion)
      found.push_back(&entry);
  }
  return found;
}

std::map<int, int> GeneratedDatabase::ValidClubCounts() const {
  std::map<int, int> counts;
  for (const ClubEntry& entry : clubs) {
    const ClubHeader& header = entry.club.header;
    if (header.valido != 0 && header.versao == kTeamFileVersion) ++counts[header.pais];
  }
  return counts;
}

const GeneratedDatabase& Database() {
  static const GeneratedDatabase database = Generate();
  return database;
}

int RunGenerator(const std::string& arguments) {
  const std::string command =
      std::string("\"") + TORNELIO_GENDB + "\" " + arguments + " > /dev/null";
  const int status = std::system(command.c_str());
  // std::system returns a wait status; a generator that stops without exiting normally, for
  // example on a signal, gives -1 instead of an exit code.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

fs::path ScratchFolder(const std::string& name) {
  // The root is created on the first call and destroyed, with its folder, at program exit.
  static const ScratchRoot root;
  const fs::path folder = root.path() / name;
  fs::create_directories(folder);
  return folder;
}

}  // namespace tornelio::testing
