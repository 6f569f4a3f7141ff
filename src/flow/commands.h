#pragma once
// What a human coach does to the world, as plain values: the screens (and
// the automatic coach) hand one to GameSession::Execute, which checks it
// (a refusal changes nothing and says why), runs the core operation and
// records it when a recording is on. Each command is also one line of text
// ("buy 1234"), the form a recording keeps.
//
// The commands act for the club whose turn it is: the current human club,
// or on the national-team screen the national team it leads. The in-match
// commands act instead for the side of a match they name, while that match
// is being played and only when the side's club is human.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "club/contracts.h"
#include "club/stadium.h"
#include "market/auction.h"
#include "market/buying.h"
#include "market/youth.h"
#include "matchday/lineup_screen.h"
#include "matchday/tactics.h"
#include "world/world.h"

namespace tornelio {

// Refusal of an action the screens offer only in some states (a disabled
// button), when the core has no message of its own for it.
inline constexpr std::string_view kActionUnavailable = "Esta ação não está disponível.";

namespace cmd {

// Market: buying and loans in (the club view).
struct Buy {  // "Comprar", at the asking price
  int player = 0;
};
struct Offer {  // "Propor compra", in money units
  int player = 0;
  std::int64_t offer = 0;
};
struct Borrow {  // "Pegar por empréstimo"
  int player = 0;
};

// Market: selling and loans out (the squad).
struct ListForSale {  // "Colocar à venda", in money units
  int player = 0;
  std::int64_t price = 0;
};
struct RemoveFromSale {  // "Retirar da lista de venda"
  int player = 0;
};
struct Auction {  // "Leiloar", from the start price in money units
  int player = 0;
  std::int64_t startPrice = 0;
};
struct OfferForLoan {  // "Pôr para empréstimo"
  int player = 0;
};
struct WithdrawLoanOffer {  // "Não pôr para empréstimo"
  int player = 0;
};
struct EndLoan {  // "Cancelar Empréstimo" on a borrowed player
  int player = 0;
};
struct BuyLoaned {  // "Comprar jogador" on a borrowed player
  int player = 0;
};

// Squad.
struct Contract {  // "Oferecer" on the contract screen, weekly wage in money units
  int player = 0;
  std::int64_t wage = 0;
  ContractLength length = ContractLength::kOneYear;
};
struct Retire {  // "Aposentar jogador": a youth player takes his place
  int player = 0;
  std::string name;  // empty: the retiring player's
  int position = kKeepPosition;
};
struct ShirtNumber {  // "Escolher número", 0 = none
  int player = 0;
  int number = 0;
};

// Stadium and finances.
struct TicketPrice {  // one arrow click on a sector's price
  int sector = 0;
  int delta = 0;
};
struct ReferencePrices {};  // the division's reference prices
struct StadiumWorks {       // "Iniciar construção" for the quoted seats
  SectorSeats seats{};
};
struct TakeLoan {};   // "Pegar 500 mil emprestado"
struct RepayLoan {};  // "Pagar 500 mil"

// Friendlies, lineup, club.
struct Friendly {  // a confirmed friendly on calendar day `day`
  int opponent = 0;
  int day = 0;
  bool atHome = true;
};
struct StoreLineup {  // the lineup screen keeps its shirts
  SavedLineup shirts{};
};
struct CommitLineup {  // "Jogar >>"
  SavedLineup shirts{};
};
struct AutoLineup {};  // the lineup the computer would pick, with its formation
struct Tactics {
  ClubTactics tactics;
};
struct Colours {  // "Cores do time"
  std::int32_t background = 0;
  std::int32_t text = 0;
};
struct Resign {};  // "Se demitir"
struct Option {    // an option of the options screen, as the settings file writes it
  std::string key;
  std::string text;
};
struct Role {  // a player's role in the lineup ("Função")
  int player = 0;
  int role = 0;
};
struct WatchLeague {  // a country of "Visualização ligas", by its entry
  int league = 0;
  bool watched = true;
};
struct AddCoach {    // "Adicionar novo" on the human coaches screen
  std::string name;  // UTF-8
};
struct RemoveCoach {  // "Remover selecionado"
  int coach = 0;
};
struct ReadEmail {  // a row selected in the e-mail box
  int email = 0;
};
struct AnswerFine {  // "Sim" or "Não" on an e-mail's fine question
  int email = 0;
};

// In-match window: side `side` (1 home, 2 away) of match `slot` of the
// group being played; lineup slots 1..11 (11 the keeper's), bench places
// 1..7.
struct SwapPlayers {  // a pitch shirt dropped on another
  int slot = 0;
  int side = 0;
  int a = 0;
  int b = 0;
};
struct MovePlayer {  // a shirt of slots 1..10 dropped on the pitch, at position code `code`
  int slot = 0;
  int side = 0;
  int lineupSlot = 0;
  int code = 0;
};
struct Substitute {  // a bench shirt and a pitch shirt dropped on each other
  int slot = 0;
  int side = 0;
  int lineupSlot = 0;
  int benchPlace = 0;
};
struct MatchTactics {  // the tactics boxes: estilo, marcacao, ataque
  int slot = 0;
  int side = 0;
  int style = 0;
  int marking = 0;
  int focus = 0;
};

}  // namespace cmd

using Command =
    std::variant<cmd::Buy, cmd::Offer, cmd::Borrow, cmd::ListForSale, cmd::RemoveFromSale,
                 cmd::Auction, cmd::OfferForLoan, cmd::WithdrawLoanOffer, cmd::EndLoan,
                 cmd::BuyLoaned, cmd::Contract, cmd::Retire, cmd::ShirtNumber, cmd::TicketPrice,
                 cmd::ReferencePrices, cmd::StadiumWorks, cmd::TakeLoan, cmd::RepayLoan,
                 cmd::Friendly, cmd::StoreLineup, cmd::CommitLineup, cmd::AutoLineup, cmd::Tactics,
                 cmd::Colours, cmd::Resign, cmd::Option, cmd::Role, cmd::WatchLeague, cmd::AddCoach,
                 cmd::RemoveCoach, cmd::SwapPlayers, cmd::MovePlayer, cmd::Substitute,
                 cmd::MatchTactics, cmd::ReadEmail, cmd::AnswerFine>;

// What a command ended in. A refused command (`ok` false) changed nothing
// and `message` says why; an accepted one ran, and what it led to is in
// `message` and the payload of its kind.
struct CommandResult {
  bool ok = false;
  std::string message;
  BuyResult buy;                                                     // Buy, Offer, Borrow
  AuctionResult auction;                                             // Auction
  ContractOutcome contract{ContractOutcome::Kind::kRefused, 0, {}};  // Contract
  CommitResult lineup;                                               // CommitLineup
  int index = -1;  // Retire: the youth player; Friendly: its row; Substitute: its event;
                   // AddCoach: the new coach
};

// The match side an in-match command changes; nullopt for the others.
struct MatchSide {
  int slot = 0;
  int side = 0;
};
std::optional<MatchSide> InMatchSide(const Command& command);

// One line of text (no line break) and back; nullopt for a line that is not
// a command.
std::string CommandText(const Command& command);
std::optional<Command> ParseCommand(std::string_view line);

}  // namespace tornelio
