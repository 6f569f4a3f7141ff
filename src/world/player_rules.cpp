/*
 * Derives player facts from record fields. It gives a default role from position and the two
 * characteristics, availability for a competition from cards, suspension and injury date, and the
 * "a/b" characteristic label. Positions other than lateral, midfielder and forward always get role
 * 0.
 */
#include "world/player_rules.h"

#include "world/player_tables.h"

namespace tornelio {
namespace {

bool OneOf(int value, std::initializer_list<int> options) {
  for (int o : options)
    if (value == o) return true;
  return false;
}

// Characteristics of a playmaker, a dribbler, a finisher or a passer.
constexpr std::initializer_list<int> kCreative = {4, 8, 9, 11};
// Characteristics of a tackler or a marker.
constexpr std::initializer_list<int> kDefensive = {7, 10};

// c1 decides first; c2 only matters when c1 is neither in {6, 13} nor defensive. Example: c1 = 8
// and c2 = 7 gives 0, because a defensive c2 overrides a creative c1.
int LateralRole(int c1, int c2) {
  if (OneOf(c1, {6, 13})) return 1;
  if (OneOf(c1, kDefensive)) return 0;
  if (c2 == 13 || c1 == 6) return 1;
  if (!OneOf(c2, kDefensive) && OneOf(c1, kCreative)) return 1;
  return 0;
}

int MidfielderRole(int c1, int c2) {
  if (OneOf(c1, kCreative)) return 1;
  if (OneOf(c1, kDefensive)) return 0;
  if (OneOf(c2, kDefensive)) return 0;
  return 1;
}

int ForwardRole(int c1) {
  // Only forwards can get role 2, through c1 alone; c2 is ignored.
  if (OneOf(c1, {6, 8, 13})) return 2;
  if (OneOf(c1, kDefensive)) return 0;
  return 1;
}

std::string_view CharacteristicName(int code) {
  return code >= 0 && code < kCharacteristicCount ? kCharacteristicNames[code] : "";
}

}  // namespace

int DefaultRole(const Player& player) {
  const int c1 = player.caracteristica1;
  const int c2 = player.caracteristica2;
  switch (player.posicao) {
    case kLateral: return LateralRole(c1, c2);
    case kMeioCampo: return MidfielderRole(c1, c2);
    case kAtacante: return ForwardRole(c1);
    default: return 0;
  }
}

bool IsAvailable(const Player& player, int competitionCode, Date today) {
  // Cards and suspension are only checked for codes inside the per-competition arrays. Other codes
  // check only the injury return date.
  if (competitionCode >= 0 && competitionCode < kCompetitionCodes) {
    if (player.amarelos[competitionCode] >= 3) return false;
    if (player.suspensao[competitionCode] > 0) return false;
  }
  return player.voltacontusao <= today;
}

std::string CharacteristicText(const Player& player) {
  std::string text(CharacteristicName(player.caracteristica1));
  // Equal characteristics are written once, with no slash.
  if (player.caracteristica2 != player.caracteristica1) {
    text += '/';
    text += CharacteristicName(player.caracteristica2);
  }
  return text;
}

}  // namespace tornelio
