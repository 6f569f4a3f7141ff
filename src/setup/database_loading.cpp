/*
 * Builds the playable world from the team files once the league clubs and human clubs are chosen.
 * SelectExtraClubs first appends clubs from countries without a league, so `w.clubs` and
 * `files.clubFiles` grow together and club i always matches file i. LoadDatabase then reads every
 * file whole, sets up clubs, coaches and players in that order, and derives strengths, captains,
 * wages and surplus lists from the per-club squads. League clubs hold the first numclubesliga
 * indices and extra clubs follow them, a split that StartingDivision and the surplus step rely on.
 * Progress is reported at 10, 20, 30 and 40.
 */
#include "setup/database_loading.h"

#include <algorithm>

#include "club/accounts.h"
#include "competitions/state_groups.h"
#include "files/team_mapping.h"
#include "world/club_tables.h"
#include "world/countries.h"
#include "world/market_list.h"
#include "world/squad.h"

namespace tornelio {
namespace {

constexpr std::array<int, kExtraCountryCount> kExtraCountries = {
    29,  11,  195, 150, 46,  42, 60, 26,  151, 198, 131, 104, 65,  3,  72,  97, 154, 162, 107,
    192, 159, 21,  160, 171, 78, 9,  51,  38,  68,  14,  57,  129, 1,  190, 43, 49,  143, 141,
    62,  193, 85,  15,  52,  31, 88, 179, 76,  142, 180, 27,  152, 54, 157, 59, 148};

constexpr int kFullConfidence = 100;

void Report(const ProgressCallback& progress, int percent) {
  if (progress) progress(percent);
}

int ClubCount(const World& w) {
  return w.gs.numclubesliga + w.gs.numclubesextra;
}

bool IsCustomChampionship(const World& w) {
  return w.gs.countryCode >= kCustomChampionship;
}

// The extra-club index: highest level first, then lowest country code;
// equal entries keep their file-name order.
std::vector<TeamFileIndexEntry> SortedExtraIndex(const std::filesystem::path& dataDir) {
  std::vector<TeamFileIndexEntry> index = ReadClubFolder(dataDir);
  std::stable_sort(index.begin(), index.end(), [](const auto& a, const auto& b) {
    if (a.header.nivel != b.header.nivel) return a.header.nivel > b.header.nivel;
    return a.header.pais < b.header.pais;
  });
  return index;
}

void AppendExtraClubs(World& w, NewGameFiles& files, const std::vector<TeamFileIndexEntry>& index,
                      int country, int quota) {
  for (const TeamFileIndexEntry& entry : index) {
    // The index is sorted highest level first, so a quota of 10 takes the ten strongest usable
    // clubs of the country.
    if (quota == 0) return;
    if (entry.header.pais != country || !UsableAsExtraClub(entry.header)) continue;
    // A file removed since the folder scan is skipped without using up the quota.
    if (!std::filesystem::exists(entry.file)) continue;
    Club club{};
    club.nome.assign(entry.header.nome.view());
    club.pais = entry.header.pais;
    w.clubs.push_back(club);
    // Pushed together with the club so that clubFiles[i] stays the file of clubs[i].
    files.clubFiles.push_back(entry);
    ++w.gs.numclubesextra;
    --quota;
  }
}

// Step 4: every league and extra club's file, read whole. A file that has
// gone since the scan leaves the club with an empty squad.
void ReadClubFiles(NewGameFiles& files) {
  files.clubSquads.clear();
  // clubSquads gets exactly one entry per clubFiles entry, in the same order, so index i keeps
  // meaning club i.
  for (TeamFileIndexEntry& entry : files.clubFiles) {
    std::optional<ClubFile> file = ReadClubFile(entry.file);
    if (file) entry.header = file->header;
    files.clubSquads.push_back(file ? file->squad : NewClubFile().squad);
  }
}

int32 StartingDivision(const World& w, int club) {
  const Club& c = w.clubs[club];
  // League clubs keep the division set by seeding, and extra clubs take one from their level. For
  // example, nivel 17 gives division 2.
  return club < w.gs.numclubesliga ? c.divisao : NominalDivision(c.nivel);
}

// Step 6: identity from the header, confidence, division, stadium and cash.
void SetUpClub(World& w, const NewGameFiles& files, int club) {
  Club& c = w.clubs[club];
  // StartingDivision reads the club as it stands after this call, so the header has to be applied
  // first.
  ApplyClubHeader(c, files.clubFiles[club].header, IsCustomChampionship(w));
  c.confiancadiretoria = kFullConfidence;
  c.confiancatorcida = kFullConfidence;
  c.divisao = StartingDivision(w, club);
  // Clamped so that division 0 or any out-of-range division still picks a valid row of the price
  // and capacity tables.
  const int row = std::clamp(c.divisao, 0, kDivisionRows - 1);
  std::copy(std::begin(w.ticketPrices[row].setor), std::end(w.ticketPrices[row].setor), c.preco);
  std::copy(kStartCapacities[row].begin(), kStartCapacities[row].end(), c.capacidade);
  const std::int64_t units = StartMoney(c.divisao, w.gs.stateChampsEnabled != 0);
  // A random number of hundreds drawn from w.rng is added to the division's starting money.
  c.dinheiro = UnitsToMoney(units) + (1 + w.rng.Random(99)) * 100;
}

// The coach slot (0..5) of the human coach who chose the club.
int HumanSlotOf(const World& w, int club) {
  for (int n = 0; n < kMaxHumanCoaches; ++n)
    if (w.gs.humanClubs[n] == club) return n;
  // No slot holds the club. The caller then leaves the coach's name as it is.
  return -1;
}

// Step 7: the file's coaches; a human club's file coach moves to a spare
// record after the clubs' own.
void SetUpCoaches(World& w, const NewGameFiles& files, const HumanCoachNames& names) {
  const int clubs = ClubCount(w);
  int humansMet = 0;
  for (int i = 0; i < clubs; ++i) {
    Club& club = w.clubs[i];
    Coach& coach = w.coaches[i];
    const FixedString<25>& fileCoach = files.clubFiles[i].header.tecnico;
    // The cap keeps the spare records within clubs..clubs+5, the part of `coaches` sized clubs +
    // kMaxHumanCoaches.
    if (club.humano != 0 && humansMet < kMaxHumanCoaches) {
      Coach& displaced = w.coaches[clubs + humansMet];
      displaced.nome.assign(fileCoach.view());
      displaced.pais = club.pais;
      displaced.divisao = club.divisao;
      // The file's coach keeps his name, country and division but has no club.
      displaced.clube = -1;
      const int slot = HumanSlotOf(w, i);
      if (slot >= 0) coach.nome = names[slot];
      coach.humano = 1;
      // humanCoachIds fills in club order, not coach-slot order. Its unused entries keep the -1
      // set in LoadDatabase.
      w.gs.humanCoachIds[humansMet++] = i;
    } else {
      coach.nome.assign(fileCoach.view());
    }
    coach.pais = club.pais;
    coach.clube = i;
    coach.divisao = club.divisao;
    coach.empregado = 1;
    club.tecnico = i;
  }
}

// Step 8: the squads' players, club by club, slot by slot.
void CreatePlayers(World& w, const NewGameFiles& files) {
  const int clubs = ClubCount(w);
  for (int i = 0; i < clubs; ++i) {
    const ClubFile file{files.clubFiles[i].header, files.clubSquads[i]};
    for (int slot = 0; slot < kClubSlots; ++slot) {
      if (IsEmptySlot(file.squad.nome[slot])) continue;
      // Players are appended after any already in `w.players`, so index 0 stays the placeholder
      // that LoadDatabase adds.
      w.players.push_back(PlayerFromClubSlot(file, slot, i, w.rng));
    }
  }
}

void RecountCountryLeagues(World& w) {
  const int clubs = ClubCount(w);
  // This counts league and extra clubs alike by country.
  for (CountryLeague& league : w.countryLeagues) {
    league.clubCount = 0;
    for (int i = 0; i < clubs; ++i)
      if (w.clubs[i].pais == league.countryCode) ++league.clubCount;
  }
}

bool AnyNationalTeamTournament(const GameState& gs) {
  return gs.worldCupEnabled != 0 || gs.copaAmericaEnabled != 0 || gs.euroEnabled != 0;
}

}  // namespace

const std::array<int, kExtraCountryCount>& ExtraCountries() {
  return kExtraCountries;
}

int ExtraClubQuota(int position) {
  // Position 1 gets 14 clubs, positions 2 to 11 get 12 each, and positions 12 to 55 get 10 each.
  if (position == 1) return 14;
  return position <= 11 ? 12 : 10;
}

int NominalDivision(int nivel) {
  // Levels up to 11 give 4, 12 to 16 give 3, 17 and 18 give 2, and 19 or more give 1.
  if (nivel < 12) return 4;
  if (nivel <= 16) return 3;
  if (nivel <= 18) return 2;
  return 1;
}

void SelectExtraClubs(World& w, NewGameFiles& files, const std::filesystem::path& dataDir) {
  if (IsCustomChampionship(w)) return;
  const std::vector<TeamFileIndexEntry> index = SortedExtraIndex(dataDir);
  // position is 1-based because ExtraClubQuota takes it that way. Countries that already have a
  // league get no extra clubs.
  for (int position = 1; position <= kExtraCountryCount; ++position) {
    const int country = kExtraCountries[position - 1];
    if (FindCountryLeague(w, country) >= 0) continue;
    AppendExtraClubs(w, files, index, country, ExtraClubQuota(position));
  }
}

void LoadDatabase(World& w, NewGameFiles& files, const std::filesystem::path& dataDir,
                  const HumanCoachNames& names, const ProgressCallback& progress) {
  Report(progress, 10);
  // Every slot starts at -1, so a slot that no human coach fills reads as empty.
  std::fill(std::begin(w.gs.humanCoachIds), std::end(w.gs.humanCoachIds), -1);
  // SetUpClub reads these prices, so they must be copied before the club loop.
  std::copy(kTicketPrices.begin(), kTicketPrices.end(), w.ticketPrices.begin());
  // Index 0 is kept as a placeholder. Real players start at 1, where the captain fallback starts
  // its search.
  if (w.players.empty()) w.players.emplace_back();

  SelectExtraClubs(w, files, dataDir);
  const int clubs = ClubCount(w);
  // Sized after SelectExtraClubs so that the extra clubs and the displaced human-club coaches both
  // have records.
  w.coaches.assign(static_cast<std::size_t>(clubs + kMaxHumanCoaches), Coach{});
  CreateClubAccounts(w);
  ReadClubFiles(files);
  Report(progress, 20);

  for (int i = 0; i < clubs; ++i)
    SetUpClub(w, files, i);
  SetUpCoaches(w, files, names);
  CreatePlayers(w, files);
  // Built once after all players exist, then shared by the strength, captain, wage, recount and
  // surplus steps.
  std::vector<std::vector<int>> squads = SquadsByClub(w);
  for (int i = 0; i < clubs; ++i) {
    GeneratePlayerStrengths(w, i, squads[i]);
    ChooseCaptainAndTaker(w, i, squads[i]);
  }
  Report(progress, 30);

  RecountCountryLeagues(w);
  InitialiseWageBills(w, squads);
  for (int i = 0; i < clubs; ++i)
    RecountSquad(w, i, squads[i]);
  // Only computer-run league clubs with more than 15 players list surplus players. Extra clubs
  // never do.
  for (int i = 0; i < w.gs.numclubesliga; ++i) {
    const Club& club = w.clubs[i];
    if (club.humano == 0 && club.numjogadores > 15) ListSurplus(w, i, squads[i]);
  }
  RebuildMarketList(w);
  // National teams are appended after every league and extra club, so they fall outside ClubCount
  // and the loops above.
  if (AnyNationalTeamTournament(w.gs)) LoadNationalTeams(w, dataDir);
  if (w.gs.stateChampsEnabled != 0) MarkStateHumans(w);
  Report(progress, 40);
}

}  // namespace tornelio
