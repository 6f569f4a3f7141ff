#pragma once
// The generated world before it is written: clubs with their squads and
// looks, and national teams.

#include <string>
#include <vector>

#include "colour.h"

namespace tornelio::gendb {

struct GenPlayer {
  std::string name;  // UTF-8
  int nationality = 0;
  int age = 0;
  int position = 0;  // 0 G, 1 L, 2 Z, 3 M, 4 A
  int characteristic1 = 0;
  int characteristic2 = 0;
  int side = 0;  // 0 right, 1 left
  bool star = false;
  bool starter = false;
};

enum class CrestFormat { kPng, kGif, kBmp };

// How a crest, shirt and mini crest are drawn.
struct Look {
  Rgb primary;
  Rgb secondary;
  int shape = 0;    // crest outline
  int pattern = 0;  // stripes, band, halves …
  std::string initials;
  CrestFormat crestFormat = CrestFormat::kPng;
};

struct GenClub {
  int country = 0;
  int state = 0;  // Brazilian clubs only; 0 for the others
  int level = 0;  // 0..25
  int reputation = 0;
  std::string shortName;
  std::string fullName;
  std::string stadium;
  std::string coach;
  std::string fileBase;  // file and image name
  Look look;
  std::vector<GenPlayer> players;
};

struct GenNationalTeam {
  int country = 0;
  int level = 0;
  int reputation = 0;
  std::string coach;
  std::string imageName;
  Look look;
  std::vector<GenPlayer> players;
};

struct GenWorld {
  std::vector<GenClub> clubs;
  std::vector<GenNationalTeam> nationalTeams;
};

}  // namespace tornelio::gendb
