/*
 * Builds the data that the team database editor displays from an EditorDatabase: sorted club and
 * national-team rows, the selected team's panel texts and pictures, and its player grid. Rows
 * carry a TeamRef, which is a club index or a country code. TeamPanel and PlayerRows take that ref
 * back, so a sorted list still leads to the right team. Names are compared through a folded
 * Windows-1252 key, which ignores accents and case. Every function only reads the database.
 */
#include "screens/editor/editor_model.h"

#include <algorithm>
#include <tuple>

#include "editor/squad_slots.h"
#include "files/image_paths.h"
#include "world/brazil_states.h"
#include "world/club_tables.h"
#include "world/cp1252.h"
#include "world/player_tables.h"

namespace tornelio::screens {
namespace {

using editor::TeamKind;
using editor::TeamRef;

constexpr std::string_view kEmptyCrest = "nullescudo.gif";

// The index is the club's position in database.clubs, so the TeamRef stays correct after the rows
// are re-sorted.
EditorTeamRow ClubRow(const ClubFile& club, int index) {
  const ClubHeader& h = club.header;
  return {
      {TeamKind::kClub, index}, h.nome.utf8(), h.pais, std::string(CountryName(h.pais)), h.nivel};
}

// A name as the lists order it: accents and case ignored, so "Águia" sorts
// among the A's.
std::string NameOrder(std::string_view utf8) {
  // Windows-1252 0xC0..0xFF without their accents, lower case.
  constexpr char kFolded[] =
      "aaaaaaaceeeeiiii"
      "dnooooo\x00ouuuuyts"
      "aaaaaaaceeeeiiii"
      "dnooooo\x00ouuuuyty";
  // The key is built in Windows-1252 so that each accented letter is one byte that the table below
  // can replace.
  std::string key = Utf8ToCp1252(utf8);
  for (char& c : key) {
    const auto b = static_cast<unsigned char>(c);
    // Only bytes from 0xC0 up are looked up. A zero table entry leaves the byte as it is, and the
    // case test below cannot change it either.
    if (b >= 0xC0 && kFolded[b - 0xC0] != '\0') {
      c = kFolded[b - 0xC0];
    } else if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return key;
}

// The sort keys of each column; a higher level comes first.
auto SortKey(const EditorTeamRow& row, ClubListSort sort) {
  // All three branches return the same int, int, string tuple, which the deduced return type
  // requires. A constant 0 fills the places a column does not use, so those places never decide.
  // The level is negated so that a higher level sorts first: levels 5 and 3 give keys -5 and -3,
  // and -5 < -3 puts level 5 first.
  switch (sort) {
    case ClubListSort::kCountry:
      return std::make_tuple(row.country, -row.level, NameOrder(row.name));
    case ClubListSort::kLevel:
      return std::make_tuple(0, -row.level, NameOrder(row.name));
    case ClubListSort::kName:
      break;
  }
  return std::make_tuple(0, 0, NameOrder(row.name));
}

std::string CharacteristicsText(int first, int second) {
  const auto name = [](int code) {
    return code >= 0 && code < kCharacteristicCount ? std::string(kCharacteristicNames[code])
                                                    : std::string();
  };
  // Equal codes show one name, so 2 and 2 give a single name while 2 and 4 give both joined by
  // "/". A code outside the table contributes an empty name.
  return first == second ? name(first) : name(first) + "/" + name(second);
}

EditorTeamPanel ClubPanel(const editor::EditorDatabase& database, const ClubFile& club) {
  const ClubHeader& h = club.header;
  EditorTeamPanel panel;
  panel.fullName = h.nomecompleto.utf8();
  panel.shortName = h.nome.utf8();
  panel.coach = "Técnico: " + h.tecnico.utf8();
  panel.stadium = "Estádio: " + h.estadio.utf8();
  panel.country = h.pais;
  panel.countryName = std::string(CountryName(h.pais));
  // The state line is set only for clubs of Brazil, and only the low byte of estado is used for
  // the lookup. Other clubs leave it empty.
  if (h.pais == kBrasil) panel.state = "Estado: " + std::string(StateName(h.estado & 0xFF));
  panel.level = "Nível inicial: " + std::to_string(h.nivel);
  panel.reputation = "Reputação: " + std::string(ReputationName(h.reputacao));
  panel.background = FromStoredColour(h.corfundo);
  panel.text = FromStoredColour(h.cortexto);
  const TeamImagePaths pictures = TeamPicturePaths(database.dataRoot, h.escudo.view(), false);
  // A club with no crest picture falls back to the empty crest in the club folder's escudos
  // directory. National teams get no such fallback, so their crest can stay empty.
  panel.crest = pictures.crest.empty()
                    ? editor::ClubFolder(database.dataRoot) / "escudos" / std::string(kEmptyCrest)
                    : pictures.crest;
  panel.shirt = pictures.shirt;
  return panel;
}

// A national team has no stadium, state or reputation, so those panel fields stay empty. Its full
// name, short name and country name are all the country's name.
EditorTeamPanel NationalPanel(const editor::EditorDatabase& database,
                              const NationalTeamFile& team) {
  EditorTeamPanel panel;
  panel.fullName = std::string(CountryName(team.pais));
  panel.shortName = panel.fullName;
  panel.coach = "Técnico: " + team.tecnico.utf8();
  panel.country = team.pais;
  panel.countryName = panel.fullName;
  panel.level = "Nível: " + std::to_string(team.nivel);
  panel.background = FromStoredColour(team.corfundo);
  panel.text = FromStoredColour(team.cortexto);
  const TeamImagePaths pictures = TeamPicturePaths(database.dataRoot, team.escudo.view(), true);
  panel.crest = pictures.crest;
  panel.shirt = pictures.shirt;
  return panel;
}

}  // namespace

std::vector<EditorTeamRow> ClubRows(const editor::EditorDatabase& database, ClubListSort sort,
                                    bool reversed) {
  std::vector<EditorTeamRow> rows;
  for (int i = 0; i < static_cast<int>(database.clubs.size()); ++i)
    rows.push_back(ClubRow(database.clubs[i], i));
  // The stable sort keeps database order among rows whose whole key is equal. Reversing swaps the
  // arguments, so the name tie-break is reversed too, while equal keys still keep database order.
  std::ranges::stable_sort(rows, [&](const EditorTeamRow& a, const EditorTeamRow& b) {
    return reversed ? SortKey(b, sort) < SortKey(a, sort) : SortKey(a, sort) < SortKey(b, sort);
  });
  return rows;
}

std::vector<EditorTeamRow> NationalTeamRows(const editor::EditorDatabase& database) {
  std::vector<EditorTeamRow> rows;
  // Every country code is tried, and only codes with a national team become rows. The TeamRef
  // index is the country code, which is also the index into nationalTeams.
  for (int code = 0; code < kCountryCount; ++code) {
    if (!editor::HasNationalTeam(database, code)) continue;
    const std::string name(CountryName(code));
    rows.push_back(
        {{TeamKind::kNationalTeam, code}, name, code, name, database.nationalTeams[code]->nivel});
  }
  // The projection sorts by the folded name. The stable sort keeps code order between names that
  // fold to the same key.
  std::ranges::stable_sort(rows, {}, [](const EditorTeamRow& row) { return NameOrder(row.name); });
  return rows;
}

// A ref that names no club or no national team yields an empty panel instead of an indexed lookup.
EditorTeamPanel TeamPanel(const editor::EditorDatabase& database, TeamRef team) {
  if (team.kind == TeamKind::kClub)
    return editor::IsValidClub(database, team.index)
               ? ClubPanel(database, database.clubs[team.index])
               : EditorTeamPanel{};
  return editor::HasNationalTeam(database, team.index)
             ? NationalPanel(database, *database.nationalTeams[team.index])
             : EditorTeamPanel{};
}

std::vector<EditorPlayerRow> PlayerRows(const editor::EditorDatabase& database, TeamRef team) {
  std::vector<EditorPlayerRow> rows;
  for (const editor::SlotPlayer& p : editor::UsedSlots(database, team)) {
    // A position code outside the table shows as an empty text.
    const std::string_view position =
        p.posicao >= 0 && p.posicao < kPositionCount ? kPositionNames[p.posicao] : "";
    // Side code 1 shows "E"; every other value shows "D".
    rows.push_back({p.slot, p.titular, p.estrela, p.nome, std::string(position), p.nacionalidade,
                    std::string(CountryName(p.nacionalidade)), p.idade,
                    CharacteristicsText(p.caracteristica1, p.caracteristica2),
                    p.lado == 1 ? "E" : "D"});
  }
  return rows;
}

std::string PlayerCountText(int players) {
  return "Total: " + std::to_string(players) + " jogadores";
}

std::string StarterCountText(int starters) {
  return "Titulares: " + std::to_string(starters);
}

}  // namespace tornelio::screens
