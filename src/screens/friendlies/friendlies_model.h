#pragma once
// The friendlies screen ("Marcar amistoso") without its widgets: the free
// dates, the opponents, the place of the game, the opponent's answer and
// the booking, in normal or pre-season mode.
#include <string>
#include <vector>

#include "screens/common/command_runner.h"
#include "world/world.h"

namespace tornelio::screens {

struct FriendlyChoice {
  int value = -1;  // a calendar day or a club
  std::string text;
};

// What "Marcar amistoso" leads to: a refusal for the status line, or the
// question to confirm.
struct FriendlyAsk {
  bool confirm = false;
  std::vector<std::string> lines;
};

class FriendliesModel {
 public:
  FriendliesModel(const World& w, int club, bool preSeason, CommandRunner run);

  std::string Title() const;      // "Marcar amistoso" or "Marcar amistosos pré-temporada"
  std::string ClubLine() const;   // the club's name in brackets
  std::string LimitNote() const;  // "Camp. nacional se inicia em …", in pre-season only

  const std::vector<FriendlyChoice>& Dates() const { return dates_; }
  const std::vector<FriendlyChoice>& Opponents() const { return opponents_; }

  // Choosing a date makes the opponent list active and the booking possible
  // again after a booking.
  void ChooseDate(int index);
  void ChooseOpponent(int index);
  void SetAtHome(bool atHome) { atHome_ = atHome; }
  bool AtHome() const { return atHome_; }
  int ChosenDate() const { return date_; }
  int ChosenOpponent() const { return opponent_; }

  bool OpponentsEnabled() const { return date_ >= 0 && !booked_; }
  bool BookEnabled() const { return OpponentsEnabled() && opponent_ >= 0; }

  // "Marcar amistoso": a refusal goes to the status line.
  FriendlyAsk Book();
  // The confirmation's "Sim" books it and rebuilds the dates; "Não" books
  // nothing. True when a friendly was booked.
  bool Confirm(bool yes);
  const std::string& Status() const { return status_; }

  inline static constexpr const char* kDatePrompt = "Escolha uma data disponível:";
  inline static constexpr const char* kOpponentPrompt = "Escolha um adversário:";
  inline static constexpr const char* kPlacePrompt = "Local do jogo:";
  inline static constexpr const char* kAway = "Fora";
  inline static constexpr const char* kHome = "Em casa";
  inline static constexpr const char* kBookButton = "Marcar amistoso";

 private:
  void FillDates();

  const World& w_;
  int club_;
  bool preSeason_;
  CommandRunner run_;
  std::vector<FriendlyChoice> dates_;
  std::vector<FriendlyChoice> opponents_;
  int date_ = -1;      // index into dates_
  int opponent_ = -1;  // index into opponents_
  bool atHome_ = false;
  bool booked_ = false;
  std::string status_;
};

// Books the pre-season friendlies of the screen with the core directly for
// gs.humanClub, as the pre-season question's answer records them; every
// other command is refused.
CommandRunner PreSeasonBooking(World& w);

}  // namespace tornelio::screens
