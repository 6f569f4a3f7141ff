/*
 * Two sets of CoachDecisions wrappers that share one set of answer kind names. The recording side
 * passes each question to the real decisions and writes the answer to an AnswerSink under its
 * kind. The replay side answers each question from the next recorded answer of that kind, read
 * from an AnswerSource, after checking it against what the question allows. RecordingDecisions and
 * ReplayDecisions each keep their seven wrappers in a heap-allocated Wrappers struct and hand out
 * a CoachDecisions of pointers into it. Show calls pass through when recording and do nothing when
 * replaying.
 */
#include "flow/replay_decisions.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "career/friendlies.h"

namespace tornelio {
namespace {

// The answer kinds of a recording, one per question.
constexpr std::string_view kPurchaseOffer = "market.purchase-offer";
// Both sides look answers up by these strings, so a recorded kind must match the one its replay
// wrapper asks for.
constexpr std::string_view kLoanRequest = "market.loan-request";
constexpr std::string_view kWageDemand = "market.wage-demand";
constexpr std::string_view kOfferFromHuman = "market.offer-from-human";
constexpr std::string_view kAuctionBid = "market.auction-bid";
constexpr std::string_view kContractDemand = "club.contract-demand";
constexpr std::string_view kInvitation = "career.invitation";
constexpr std::string_view kResignation = "career.resignation";
constexpr std::string_view kPreSeason = "friendlies.pre-season";
constexpr std::string_view kPreSeasonBookings = "friendlies.bookings";  // opponent, day, home
constexpr std::string_view kNationalTeam = "nt.team";
constexpr std::string_view kCallUps = "nt.call-ups";
constexpr std::string_view kInjuryReplacement = "match.injury-replacement";
constexpr std::string_view kPenaltyTaker = "penalty.taker";
constexpr std::string_view kShootoutTakers = "penalty.shootout-takers";

// Each booking takes three numbers: opponent, day and home flag.
constexpr int kBookingFields = 3;

// Widens each int to int64, keeping the order.
std::vector<std::int64_t> Numbers(const std::vector<int>& values) {
  return {values.begin(), values.end()};
}

// ---- Recording ----

class Recorder {
 public:
  explicit Recorder(AnswerSink& sink) : sink_(sink) {}

  // Writes the answer as a single number (a bool becomes 0 or 1) and returns it unchanged, so the
  // wrapped decision's answer still reaches the caller.
  template <class T>
  T Note(std::string_view kind, T answer) {
    sink_.Answer(kind, {static_cast<std::int64_t>(answer)});
    return answer;
  }

  // Writes the whole list, and an empty list as an empty answer.
  std::vector<int> NoteList(std::string_view kind, std::vector<int> answer) {
    sink_.Answer(kind, Numbers(answer));
    return answer;
  }

 private:
  AnswerSink& sink_;
};

class RecordingMarket final : public MarketDecisions {
 public:
  RecordingMarket(MarketDecisions& inner, Recorder& r) : inner_(inner), r_(r) {}
  bool AcceptPurchaseOffer(const World& w, const PurchaseOffer& o) override {
    return r_.Note(kPurchaseOffer, inner_.AcceptPurchaseOffer(w, o));
  }
  bool AcceptLoanRequest(const World& w, const LoanRequest& q) override {
    return r_.Note(kLoanRequest, inner_.AcceptLoanRequest(w, q));
  }
  bool AcceptWageDemand(const World& w, const WageDemand& d) override {
    return r_.Note(kWageDemand, inner_.AcceptWageDemand(w, d));
  }
  bool AcceptOfferFromHuman(const World& w, const PurchaseOffer& o) override {
    return r_.Note(kOfferFromHuman, inner_.AcceptOfferFromHuman(w, o));
  }
  // The bid is written as it is, as one int64.
  std::int64_t AuctionBid(const World& w, const AuctionTurn& t) override {
    return r_.Note(kAuctionBid, inner_.AuctionBid(w, t));
  }

 private:
  MarketDecisions& inner_;
  Recorder& r_;
};

class RecordingClub final : public ClubDecisions {
 public:
  RecordingClub(ClubDecisions& inner, Recorder& r) : inner_(inner), r_(r) {}
  bool AcceptContractDemand(const World& w, int player, std::int64_t demand) override {
    return r_.Note(kContractDemand, inner_.AcceptContractDemand(w, player, demand));
  }

 private:
  ClubDecisions& inner_;
  Recorder& r_;
};

class RecordingCareer final : public CareerDecisions {
 public:
  RecordingCareer(CareerDecisions& inner, Recorder& r) : inner_(inner), r_(r) {}
  int ChooseInvitation(int coach, const std::array<int, kInvitationSlots>& clubs) override {
    return r_.Note(kInvitation, inner_.ChooseInvitation(coach, clubs));
  }
  bool ConfirmResignation(int coach) override {
    return r_.Note(kResignation, inner_.ConfirmResignation(coach));
  }

 private:
  CareerDecisions& inner_;
  Recorder& r_;
};

// The calendar day (1..366) of a date, 0 when the calendar lacks it.
int DayOfDate(const World& w, Date date) {
  // A linear scan of the calendar. A 0 here fails the 1..kCalendarDays check when ReplayFriendlies
  // reads the booking back.
  for (const CalendarDay& day : w.calendar)
    if (day.date == date) return day.dayNumber;
  return 0;
}

// The pre-season screen books with the core directly: the rows it added
// are written down as the bookings to make again.
class RecordingFriendlies final : public FriendlyDecisions {
 public:
  RecordingFriendlies(FriendlyDecisions& inner, AnswerSink& sink, Recorder& r)
      : inner_(inner), sink_(sink), r_(r) {}
  bool WantPreSeasonFriendlies(const World& w) override {
    return r_.Note(kPreSeason, inner_.WantPreSeasonFriendlies(w));
  }
  void BookPreSeasonFriendlies(World& w) override {
    // Only rows past the old size are written down as this call's bookings.
    const std::size_t before = w.friendlies.size();
    inner_.BookPreSeasonFriendlies(w);
    const int club = w.gs.humanClub;
    std::vector<std::int64_t> bookings;
    for (std::size_t row = before; row < w.friendlies.size(); ++row) {
      const Friendly& f = w.friendlies[row];
      // Written from the human club's side: the other club, the calendar day, and 1 when the human
      // club is the home side.
      const bool home = f.mandante == club;
      bookings.insert(bookings.end(),
                      {home ? f.visitante : f.mandante, DayOfDate(w, f.data), home ? 1 : 0});
    }
    // Written even when nothing was booked, so replay always finds this answer after the booking
    // call.
    sink_.Answer(kPreSeasonBookings, bookings);
  }

 private:
  FriendlyDecisions& inner_;
  AnswerSink& sink_;
  Recorder& r_;
};

class RecordingNt final : public NtDecisions {
 public:
  RecordingNt(NtDecisions& inner, Recorder& r) : inner_(inner), r_(r) {}
  int ChooseNationalTeam(const World& w, int coach, const std::vector<int>& candidates) override {
    return r_.Note(kNationalTeam, inner_.ChooseNationalTeam(w, coach, candidates));
  }
  std::vector<int> ChooseCallUps(const World& w, int team) override {
    return r_.NoteList(kCallUps, inner_.ChooseCallUps(w, team));
  }

 private:
  NtDecisions& inner_;
  Recorder& r_;
};

class RecordingMatch final : public MatchDecisions {
 public:
  RecordingMatch(MatchDecisions& inner, Recorder& r) : inner_(inner), r_(r) {}
  int ChooseInjuryReplacement(const World& w, const InjuryReplacementRequest& q) override {
    return r_.Note(kInjuryReplacement, inner_.ChooseInjuryReplacement(w, q));
  }

 private:
  MatchDecisions& inner_;
  Recorder& r_;
};

class RecordingPenalties final : public PenaltyDecisions {
 public:
  RecordingPenalties(PenaltyDecisions& inner, Recorder& r) : inner_(inner), r_(r) {}
  int ChoosePenaltyTaker(const World& w, int taking, int defending,
                         std::span<const int> candidates) override {
    return r_.Note(kPenaltyTaker, inner_.ChoosePenaltyTaker(w, taking, defending, candidates));
  }
  void ShowPenalty(const World& w, const PenaltyKick& kick) override {
    // Showing a kick asks nothing, so nothing is written.
    inner_.ShowPenalty(w, kick);
  }
  std::vector<int> ChooseTakers(const World& w, int club,
                                std::span<const int> candidates) override {
    return r_.NoteList(kShootoutTakers, inner_.ChooseTakers(w, club, candidates));
  }
  void ShowShootoutKick(const World& w, const Shootout& s, const ShootoutKick& k) override {
    inner_.ShowShootoutKick(w, s, k);
  }
  void ShowShootoutEnd(const World& w, const Shootout& s, const std::string& text) override {
    inner_.ShowShootoutEnd(w, s, text);
  }

 private:
  PenaltyDecisions& inner_;
  Recorder& r_;
};

// ---- Replaying ----

class AnswerReader {
 public:
  explicit AnswerReader(AnswerSource& source) : source_(source) {}

  std::int64_t One(std::string_view kind) {
    // The answer must hold exactly one number.
    const std::vector<std::int64_t> values = source_.Answer(kind);
    if (values.size() != 1) throw ReplayError("resposta inválida para " + std::string(kind));
    return values[0];
  }

  // Any non-zero number means yes.
  bool Yes(std::string_view kind) { return One(kind) != 0; }

  // One of `allowed`, or `none` when the question allows no answer.
  int OneOf(std::string_view kind, std::span<const int> allowed, std::optional<int> none = {}) {
    const std::int64_t value = One(kind);
    // When `none` is empty, the value never equals it, so an unlisted value is always refused.
    // With -1 as `none`, -1 is accepted even though it is not listed.
    const bool listed = std::find(allowed.begin(), allowed.end(), value) != allowed.end();
    if (!listed && value != none) throw ReplayError("resposta inválida para " + std::string(kind));
    return static_cast<int>(value);
  }

  // Players, each a valid index (or each one of `allowed` when given).
  std::vector<int> Players(const World& w, std::string_view kind,
                           std::optional<std::span<const int>> allowed = {}) {
    std::vector<int> players;
    for (std::int64_t value : source_.Answer(kind)) {
      // With a list, each value must be in it. Without one, each must be above 0 and below the
      // player count, so 0 is refused.
      const bool valid = allowed
                             ? std::find(allowed->begin(), allowed->end(), value) != allowed->end()
                             : value > 0 && value < static_cast<std::int64_t>(w.players.size());
      if (!valid) throw ReplayError("resposta inválida para " + std::string(kind));
      players.push_back(static_cast<int>(value));
    }
    return players;
  }

  // Returns the numbers without any check; the caller validates them.
  std::vector<std::int64_t> Raw(std::string_view kind) { return source_.Answer(kind); }

 private:
  AnswerSource& source_;
};

class ReplayMarket final : public MarketDecisions {
 public:
  explicit ReplayMarket(AnswerReader& p) : p_(p) {}
  bool AcceptPurchaseOffer(const World&, const PurchaseOffer&) override {
    return p_.Yes(kPurchaseOffer);
  }
  bool AcceptLoanRequest(const World&, const LoanRequest&) override { return p_.Yes(kLoanRequest); }
  bool AcceptWageDemand(const World&, const WageDemand&) override { return p_.Yes(kWageDemand); }
  bool AcceptOfferFromHuman(const World&, const PurchaseOffer&) override {
    return p_.Yes(kOfferFromHuman);
  }
  std::int64_t AuctionBid(const World&, const AuctionTurn&) override { return p_.One(kAuctionBid); }

 private:
  AnswerReader& p_;
};

class ReplayClub final : public ClubDecisions {
 public:
  explicit ReplayClub(AnswerReader& p) : p_(p) {}
  bool AcceptContractDemand(const World&, int, std::int64_t) override {
    return p_.Yes(kContractDemand);
  }

 private:
  AnswerReader& p_;
};

class ReplayCareer final : public CareerDecisions {
 public:
  explicit ReplayCareer(AnswerReader& p) : p_(p) {}
  int ChooseInvitation(int, const std::array<int, kInvitationSlots>& clubs) override {
    constexpr int kSlots[kInvitationSlots] = {0, 1, 2, 3};
    // The slot must be 0 to 3 or -1; -1 is returned as it is.
    const int slot = p_.OneOf(kInvitation, kSlots, -1);
    // A chosen slot must hold a club, meaning its entry is not negative.
    if (slot >= 0 && clubs[slot] < 0) throw ReplayError("resposta inválida para convite");
    return slot;
  }
  bool ConfirmResignation(int) override { return p_.Yes(kResignation); }

 private:
  AnswerReader& p_;
};

class ReplayFriendlies final : public FriendlyDecisions {
 public:
  explicit ReplayFriendlies(AnswerReader& p) : p_(p) {}
  bool WantPreSeasonFriendlies(const World&) override { return p_.Yes(kPreSeason); }
  void BookPreSeasonFriendlies(World& w) override {
    const std::vector<std::int64_t> bookings = p_.Raw(kPreSeasonBookings);
    // The numbers must come in whole groups of three.
    if (bookings.size() % kBookingFields != 0) throw ReplayError("amistosos inválidos");
    const int club = w.gs.humanClub;
    for (std::size_t i = 0; i < bookings.size(); i += kBookingFields) {
      // The opponents are computed again before every booking, after the previous BookFriendly has
      // run.
      const std::vector<int> opponents = FriendlyOpponents(w, club);
      const int opponent = static_cast<int>(bookings[i]);
      const int day = static_cast<int>(bookings[i + 1]);
      const bool valid =
          std::find(opponents.begin(), opponents.end(), opponent) != opponents.end() && day >= 1 &&
          day <= kCalendarDays;
      if (!valid) throw ReplayError("amistosos inválidos");
      // The third number of the group is the home flag.
      BookFriendly(w, club, opponent, day, bookings[i + 2] != 0);
    }
  }

 private:
  AnswerReader& p_;
};

class ReplayNt final : public NtDecisions {
 public:
  explicit ReplayNt(AnswerReader& p) : p_(p) {}
  int ChooseNationalTeam(const World&, int, const std::vector<int>& candidates) override {
    // No `none` is passed here, so the answer must be one of the candidates.
    return p_.OneOf(kNationalTeam, candidates);
  }
  // Call-ups are checked only as player indices, not against any list.
  std::vector<int> ChooseCallUps(const World& w, int) override { return p_.Players(w, kCallUps); }

 private:
  AnswerReader& p_;
};

class ReplayMatch final : public MatchDecisions {
 public:
  explicit ReplayMatch(AnswerReader& p) : p_(p) {}
  int ChooseInjuryReplacement(const World&, const InjuryReplacementRequest& q) override {
    // -1 is accepted besides the candidates.
    return p_.OneOf(kInjuryReplacement, q.candidates, -1);
  }

 private:
  AnswerReader& p_;
};

class ReplayPenalties final : public PenaltyDecisions {
 public:
  explicit ReplayPenalties(AnswerReader& p) : p_(p) {}
  int ChoosePenaltyTaker(const World&, int, int, std::span<const int> candidates) override {
    return p_.OneOf(kPenaltyTaker, candidates, -1);
  }
  void ShowPenalty(const World&, const PenaltyKick&) override {}
  std::vector<int> ChooseTakers(const World& w, int, std::span<const int> candidates) override {
    // Each taker must be one of the candidates; how many takers there are is not checked.
    return p_.Players(w, kShootoutTakers, candidates);
  }
  void ShowShootoutKick(const World&, const Shootout&, const ShootoutKick&) override {}
  void ShowShootoutEnd(const World&, const Shootout&, const std::string&) override {}

 private:
  AnswerReader& p_;
};

}  // namespace

struct RecordingDecisions::Wrappers {
  // recorder is declared first, so it is built before the wrappers that keep a reference to it;
  // reordering the members would break this.
  Wrappers(const CoachDecisions& in, AnswerSink& sink)
      : recorder(sink),
        career(*in.career, recorder),
        market(*in.market, recorder),
        club(*in.club, recorder),
        friendlies(*in.friendlies, sink, recorder),
        nt(*in.nt, recorder),
        match(*in.match, recorder),
        penalties(*in.penalties, recorder) {}
  Recorder recorder;
  RecordingCareer career;
  RecordingMarket market;
  RecordingClub club;
  RecordingFriendlies friendlies;
  RecordingNt nt;
  RecordingMatch match;
  RecordingPenalties penalties;
};

// The inner pointers are copied by value; the decisions they point to must outlive this object.
RecordingDecisions::RecordingDecisions(CoachDecisions inner, AnswerSink& sink)
    : wrappers_(std::make_unique<Wrappers>(inner, sink)) {}

RecordingDecisions::~RecordingDecisions() = default;

CoachDecisions RecordingDecisions::Decisions() {
  Wrappers& d = *wrappers_;
  // The pointers refer to the heap-held Wrappers, so they stay valid for as long as this object
  // lives.
  return {&d.career, &d.market, &d.club, &d.friendlies, &d.nt, &d.match, &d.penalties};
}

struct ReplayDecisions::Wrappers {
  // player is declared first, so every replay wrapper gets a reader that is already built.
  explicit Wrappers(AnswerSource& source)
      : player(source),
        career(player),
        market(player),
        club(player),
        friendlies(player),
        nt(player),
        match(player),
        penalties(player) {}
  AnswerReader player;
  ReplayCareer career;
  ReplayMarket market;
  ReplayClub club;
  ReplayFriendlies friendlies;
  ReplayNt nt;
  ReplayMatch match;
  ReplayPenalties penalties;
};

ReplayDecisions::ReplayDecisions(AnswerSource& source)
    : wrappers_(std::make_unique<Wrappers>(source)) {}

ReplayDecisions::~ReplayDecisions() = default;

CoachDecisions ReplayDecisions::Decisions() {
  Wrappers& d = *wrappers_;
  // As for recording, the pointers stay valid for as long as this object and its Wrappers live.
  return {&d.career, &d.market, &d.club, &d.friendlies, &d.nt, &d.match, &d.penalties};
}

}  // namespace tornelio
