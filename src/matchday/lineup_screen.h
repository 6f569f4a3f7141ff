#pragma once
// The rules behind the lineup screen "Escalar Time": the automatic formation,
// the saved lineups and committing a human club's lineup ("Jogar >>").
//
// The screen's eighteen shirts are held as a SavedLineup: shirts 1..11 start
// (shirt 1 is the goalkeeper, its code goes to slot 11), shirts 12..18 sit
// on the bench; an empty shirt holds 0.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/world.h"

namespace tornelio {

// Why the lineup screen cannot use a player today: "Jogador contundido",
// "Suspenso para este jogo" or "Disponível só no próximo jogo"; empty when
// he can play.
std::string_view UnavailableHint(const World& w, int player, int phase);

// "Contrato expirado" in club play when the player's contract has ended.
std::string_view ContractHint(const World& w, int player, bool clubPlay);

// The mark of a player out of position on a shirt of `code`: his position
// letter + " improvisado como " + the slot's letter; empty when he fits (a
// midfielder in codes 10 and 17 is not marked). Shown in kImprovisedColour.
std::string OutOfPositionHint(const World& w, int player, int code);
inline constexpr std::string_view kImprovisedColour = "#DFDF00";

// Fills the eighteen shirts of the club with its free, available players for
// the formation 1..10 (eleven by the formation, seven by the bench pattern).
SavedLineup AutoFormation(const World& w, int club, int formation, int phase);

// The club's saved shirts, when the lineup screen stored any.
std::optional<SavedLineup> FindSavedLineup(const World& w, int club);

// The saved shirts for a new visit of the screen: a shirt whose player has
// left the club or cannot play today is emptied.
std::optional<SavedLineup> RestoreSavedLineup(const World& w, int club, int phase);

// Stores the shirts as the club's saved lineup, replacing an older one.
void StoreSavedLineup(World& w, const SavedLineup& shirts);

struct CommitResult {
  bool committed = false;
  std::string message;             // shown when not committed (UTF-8 rich text)
  int lineup = -1;                 // MatchLineups index
  std::vector<int> tiredStarters;  // starters whose morale fell: a news item each
};

// The message shown when a starting shirt is empty.
extern const std::string_view kElevenPlayersMessage;

// Every starting shirt (1..11) holds a player.
bool HasElevenStarters(const SavedLineup& shirts);

// "Jogar >>": checks the eleven starting shirts and builds the club's lineup.
// `clubPlay` is false in national-team mode. With `opescalacao` on the shirts
// are saved first; a refused lineup changes nothing else.
CommitResult CommitLineup(World& w, const SavedLineup& shirts, bool clubPlay);

}  // namespace tornelio
