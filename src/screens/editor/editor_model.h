#pragma once
// What the team database editor shows: the club and national-team lists
// with their sorts, the selected team's panel, its player grid and counts.

#include <filesystem>
#include <string>
#include <vector>

#include "editor/editor_database.h"
#include "screens/common/rgb.h"

namespace tornelio::screens {

// The club list's sortable columns; the flag and "País" both sort by country.
enum class ClubListSort { kName, kCountry, kLevel };

struct EditorTeamRow {
  editor::TeamRef team;
  std::string name;
  int country = 0;  // for the flag
  std::string countryName;
  int level = 0;
};

// Clubs: by name, or by country code, then level descending, then name; or
// by level descending, then name. `reversed` turns the order round.
std::vector<EditorTeamRow> ClubRows(const editor::EditorDatabase& database, ClubListSort sort,
                                    bool reversed = false);
// National teams ("Seleção Nacional", "Nível") by country name.
std::vector<EditorTeamRow> NationalTeamRows(const editor::EditorDatabase& database);

struct EditorTeamPanel {
  std::string fullName;
  std::string shortName;
  std::string coach;    // "Técnico: " + name
  std::string stadium;  // "Estádio: " + name
  int country = 0;
  std::string countryName;
  std::string state;       // "Estado: " + name, clubs of Brazil only
  std::string level;       // "Nível inicial: " + n, national teams "Nível: " + n
  std::string reputation;  // "Reputação: " + name, clubs only
  Rgb background;
  Rgb text;
  std::filesystem::path crest;  // the crest picture, or the empty crest for clubs
  std::filesystem::path shirt;  // empty when missing
};

EditorTeamPanel TeamPanel(const editor::EditorDatabase& database, editor::TeamRef team);

struct EditorPlayerRow {
  int slot = -1;
  bool starter = false;
  bool star = false;
  std::string name;
  std::string position;
  int country = 0;
  std::string countryName;
  int age = 0;
  std::string characteristics;  // names joined by "/"
  std::string side;             // "E" or "D"
};

std::vector<EditorPlayerRow> PlayerRows(const editor::EditorDatabase& database,
                                        editor::TeamRef team);

// "Total: " + n + " jogadores" and "Titulares: " + n.
std::string PlayerCountText(int players);
std::string StarterCountText(int starters);

}  // namespace tornelio::screens
