/*
 * Turns the lineup screen's eighteen shirts into a match lineup for a human club. AutoFormation
 * fills the shirts from the club's players who may play today. It ranks them once with
 * SortCandidates, then picks one per formation code and one per bench class. Find, Restore and
 * Store keep at most one SavedLineup per club in w.savedLineups, and Restore empties shirts that
 * no longer hold a usable player. CommitLineup stores the shirts when opescalacao is set and
 * refuses unless every starting shirt is filled; it then clears the squad's match flags, appends a
 * MatchLineup, marks starters and substitutes, and ends with RecountSquad and RateLineup.
 */
#include "matchday/lineup_screen.h"

#include <algorithm>
#include <span>

#include "club/contracts.h"
#include "engine/position_codes.h"
#include "engine/rating.h"
#include "matchday/lineup.h"
#include "world/player_rules.h"
#include "world/player_tables.h"
#include "world/squad.h"

namespace tornelio {

const std::string_view kElevenPlayersMessage =
    "<P align=\"center\"><FONT color=\"#FFFFFF\"><B>"
    "Selecione 11 jogadores, arrastando-os da lista   sobre  as camisas.<BR>"
    "Ou selecionando uma tática  automática.</B></FONT></P>";

namespace {

// The first kLineupSlots shirts are the starters; the shirts from there up to kSavedLineupShirts
// are the bench.
constexpr int kStarterShirts = kLineupSlots;
// Values written to Player::escalacao by CommitLineup.
constexpr int kStatusOut = 0;
constexpr int kStatusStarter = 1;
constexpr int kStatusSubstitute = 2;

// A human club's player may play today: the usual rules, and not one who
// may play only from the next match day.
bool HumanMayPlay(const World& w, int player, int phase) {
  return AvailableToday(w, player, phase) && !w.players[player].recemchegado;
}

// Keeps the squad's order and drops anyone HumanMayPlay rejects, so AutoFormation never picks a
// player who is unavailable today or newly arrived.
std::vector<int> AvailablePlayers(const World& w, int club, int phase) {
  std::vector<int> players;
  for (int i : SquadOf(w, club))
    if (HumanMayPlay(w, i, phase)) players.push_back(i);
  return players;
}

// Slot of the lineup for shirt i (0-based): shirt 1 is the goalkeeper's slot.
int SlotOfShirt(int shirt) {
  // Shirt 0 maps to the last slot and every other shirt moves down by one, e.g. shirt 3 goes to
  // slot 2, so the outfield shirts fill the first slots and the keeper takes the last.
  return shirt == 0 ? kLineupSlots - 1 : shirt - 1;
}

void TireStarter(World& w, Player& p, int player, CommitResult& result) {
  // Only a starter under 15 energy without the kResistance trait drops to kLowestMorale and is
  // listed for a news item; the contract fatigue below is applied to every starter passed in.
  if (p.energia < 15 && p.caracteristica1 != kResistance) {
    p.moral = kLowestMorale;
    result.tiredStarters.push_back(player);
  }
  ApplyExpiredContractFatigue(w, p);
}

}  // namespace

std::string_view UnavailableHint(const World& w, int player, int phase) {
  const Player& p = w.players[player];
  // The checks run in this order and the first hit decides the text, so an injury return date
  // later than today wins over any other reason.
  if (p.voltacontusao > Today(w)) return "Jogador contundido";
  if (!AvailableToday(w, player, phase)) return "Suspenso para este jogo";
  if (p.recemchegado) return "Disponível só no próximo jogo";
  return "";
}

std::string_view ContractHint(const World& w, int player, bool clubPlay) {
  return clubPlay && ContractExpired(w, w.players[player]) ? "Contrato expirado" : "";
}

std::string OutOfPositionHint(const World& w, int player, int code) {
  const int position = w.players[player].posicao;
  if (!IsValidCode(code) || !OutOfPosition(position, code)) return "";
  if (position == kMeioCampo && (code == 10 || code == 17)) return "";
  return std::string(1, PositionLetter(position)) + " improvisado como " + CodeInfo(code).letter;
}

SavedLineup AutoFormation(const World& w, int club, int formation, int phase) {
  SavedLineup shirts{};
  shirts.club = club;
  LineupCandidates c = SortCandidates(w, AvailablePlayers(w, club, phase));
  // Out-of-range formations are clamped before indexing, e.g. 0 gives the first entry of
  // kFormations and 99 the last.
  const Formation& f = kFormations[std::clamp(formation, 1, kFormationCount) - 1];
  for (int i = 0; i < kStarterShirts; ++i) {
    const PositionCode& info = CodeInfo(f.codes[i]);
    shirts.positions[i] = f.codes[i];
    const int p = PickForPosition(c, info.positionClass, info.column, info.role, f.codes[i]);
    // A negative pick leaves the shirt empty (0), so a thin squad yields missing starters, and
    // CommitLineup will then refuse these shirts.
    shirts.players[i] = std::max(p, 0);
  }
  // Bench shirts advance only on a positive pick, so bench classes with no player leave the empty
  // shirts packed at the end.
  int shirt = kStarterShirts;
  for (int cls : kBenchPattern) {
    const int p = PickForPosition(c, cls, -1, -1, -1);
    if (p > 0) shirts.players[shirt++] = p;
  }
  return shirts;
}

std::optional<SavedLineup> FindSavedLineup(const World& w, int club) {
  for (const SavedLineup& s : w.savedLineups) {
    if (s.club == club) return s;
  }
  return std::nullopt;
}

std::optional<SavedLineup> RestoreSavedLineup(const World& w, int club, int phase) {
  std::optional<SavedLineup> shirts = FindSavedLineup(w, club);
  if (!shirts) return shirts;
  for (int32& player : shirts->players) {
    // The range check comes first, so players is indexed only for a valid number; positions stay
    // as saved and only player numbers are emptied.
    const bool valid = player > 0 && player < static_cast<int>(w.players.size()) &&
                       w.players[player].clube == club && HumanMayPlay(w, player, phase);
    if (!valid) player = 0;
  }
  return shirts;
}

void StoreSavedLineup(World& w, const SavedLineup& shirts) {
  for (SavedLineup& s : w.savedLineups) {
    if (s.club == shirts.club) {
      s = shirts;
      return;
    }
  }
  w.savedLineups.push_back(shirts);
}

bool HasElevenStarters(const SavedLineup& shirts) {
  // Only the starting shirts are checked; an empty bench is accepted.
  const auto starters = std::span(shirts.players).first(kStarterShirts);
  return std::all_of(starters.begin(), starters.end(), [](int p) { return p > 0; });
}

CommitResult CommitLineup(World& w, const SavedLineup& shirts, bool clubPlay) {
  CommitResult result;
  // The store happens before the eleven-starter check, so even shirts that are then refused are
  // saved.
  if (w.gs.opescalacao) StoreSavedLineup(w, shirts);
  if (!HasElevenStarters(shirts)) {
    result.message = kElevenPlayersMessage;
    return result;
  }
  const int club = shirts.club;
  // Every squad member is reset first, which also clears recemchegado for the whole squad, so a
  // player left out keeps no starter or bench status from an earlier lineup.
  for (int i : SquadOf(w, club)) {
    Player& p = w.players[i];
    p.emcampo = 0;
    p.recemchegado = 0;
    p.escalacao = kStatusOut;
  }
  // Each commit appends a new MatchLineup rather than reusing one; its index goes both to the club
  // and to the result.
  w.matchLineups.push_back(MatchLineup{});
  result.lineup = static_cast<int>(w.matchLineups.size()) - 1;
  w.clubs[club].escalacao = result.lineup;
  MatchLineup& lineup = w.matchLineups[result.lineup];
  for (int shirt = 0; shirt < kStarterShirts; ++shirt) {
    const int slot = SlotOfShirt(shirt);
    const int player = shirts.players[shirt];
    lineup.titular[slot] = player;
    lineup.posicao[slot] = shirts.positions[shirt];
    // player is positive here because HasElevenStarters passed above.
    Player& p = w.players[player];
    p.emcampo = 1;
    p.jogou = 1;
    p.escalacao = kStatusStarter;
    if (clubPlay) TireStarter(w, p, player, result);
  }
  // Bench players are packed without gaps: with shirts 12 and 14 filled and 13 empty, they land in
  // reserva[0] and reserva[1].
  int place = 0;
  for (int shirt = kStarterShirts; shirt < kSavedLineupShirts; ++shirt) {
    const int player = shirts.players[shirt];
    if (player <= 0) continue;
    lineup.reserva[place++] = player;
    w.players[player].escalacao = kStatusSubstitute;
  }
  // Runs last, once every squad flag and lineup slot has been written.
  RecountSquad(w, club);
  RateLineup(w, lineup);
  result.committed = true;
  return result;
}

}  // namespace tornelio
