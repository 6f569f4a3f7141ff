/*
 * Keeps a working copy of the eighteen shirts and a squad grid built from the world; each shirt
 * change rebuilds the grid so statuses and colours follow. Place, Remove and ChooseFormation stay
 * local until Play sends the whole copy as a CommitLineup command. Roles, tactics and the save
 * option go through the runner at once and are read back from the world. The phase is taken once
 * at construction and used for every availability check.
 */
#include "screens/lineup/lineup_model.h"

#include <algorithm>
#include <array>

#include "matchday/lineup.h"
#include "matchday/lineup_screen.h"
#include "world/money.h"
#include "world/money_format.h"
#include "world/player_tables.h"
#include "world/squad.h"

namespace tornelio::screens {
namespace {

constexpr int kDefaultFormation = 4;  // "4-4-2"

// Indexed by PlayerStatus, so the order must stay kFree, kStarter, kSubstitute, kUnavailable.
constexpr std::array<Rgb, 4> kStatusColours = {{
    {255, 255, 255},  // free
    {120, 230, 120},  // starter
    {250, 220, 90},   // substitute
    {240, 100, 100},  // unavailable
}};
constexpr std::array<Rgb, 3> kMoraleColours = {{
    {220, 60, 60},   // 1 unhappy
    {230, 200, 60},  // 2
    {70, 200, 90},   // 3 content
}};

std::string RoleName(const Player& p) {
  if (p.posicao < 0 || p.posicao >= kPositionCount || p.funcaojog < 0 || p.funcaojog > 4) return "";
  return std::string(kRoleNames[p.posicao][p.funcaojog]);
}

// Expects a formation from 1 to kFormationCount. Only the pitch codes are copied; players are
// untouched.
void SetPositions(SavedLineup& shirts, int formation) {
  const Formation& f = kFormations[formation - 1];
  std::copy(f.codes.begin(), f.codes.end(), shirts.positions);
}

}  // namespace

LineupModel::LineupModel(const World& w, int club, CommandRunner run)
    : w_(w), run_(std::move(run)), club_(club), phase_(w.gs.phase) {
  // A saved lineup is looked up only while the opescalacao option is on. Otherwise, or when none
  // is found, the shirts start empty with the default formation's codes.
  auto saved = w.gs.opescalacao ? RestoreSavedLineup(w, club, phase_) : std::nullopt;
  if (saved) {
    shirts_ = *saved;
  } else {
    shirts_.club = club;
    SetPositions(shirts_, kDefaultFormation);
  }
  RefreshRows();
}

std::string LineupModel::ClubName() const {
  return w_.clubs[club_].nome.utf8();
}

bool LineupModel::MayPlay(int player) const {
  return UnavailableHint(w_, player, phase_).empty();
}

// The index of the player in the eighteen shirts is his shirt. Ids of 0 or below give -1, so empty
// shirts (0) are never found.
int LineupModel::ShirtOf(int player) const {
  if (player <= 0) return -1;
  const auto* end = std::end(shirts_.players);
  const auto* at = std::find(std::begin(shirts_.players), end, player);
  return at == end ? -1 : static_cast<int>(at - std::begin(shirts_.players));
}

Shirt LineupModel::ShirtAt(int shirt) const {
  return MakeShirt(w_, shirts_.players[shirt], shirt < kPitchShirts ? shirts_.positions[shirt] : 0);
}

std::vector<Shirt> LineupModel::Shirts() const {
  std::vector<Shirt> shirts;
  for (int i = 0; i < kShirts; ++i)
    shirts.push_back(ShirtAt(i));
  return shirts;
}

void LineupModel::RefreshRows() {
  rows_.clear();
  const bool clubPlay = IsLeagueOrExtraClub(w_, club_);
  for (int i : SquadOf(w_, club_)) {
    const Player& p = w_.players[i];
    LineupRow row;
    row.player = i;
    const int shirt = ShirtOf(i);
    std::string hint(UnavailableHint(w_, i, phase_));
    // Unavailability wins over a shirt: a player on a shirt who cannot play shows kUnavailable.
    // Players with no shirt stay kFree.
    if (!hint.empty())
      row.status = PlayerStatus::kUnavailable;
    else if (shirt >= 0)
      row.status = shirt < kPitchShirts ? PlayerStatus::kStarter : PlayerStatus::kSubstitute;
    // The contract hint only shows when there is no unavailability hint.
    if (hint.empty()) hint = ContractHint(w_, i, clubPlay);
    row.hint = hint;
    row.colour = kStatusColours[static_cast<int>(row.status)];
    row.positionClass = p.posicao;
    row.position = std::string(1, PositionLetter(p.posicao));
    row.name = p.nome.utf8();
    row.role = p.funcaojog;
    row.roleName = RoleName(p);
    row.strength = p.forca;
    row.energy = p.energia;
    row.side = p.lado ? "E" : "D";
    row.value = FormatMoneyShort(MoneyToUnits(p.passe));
    row.goals = p.gols;
    row.characteristics = CharacteristicsText(p);
    row.age = p.idade;
    // Morale is clamped to 1..3, so a morale of 5 shows the content colour and 0 the unhappy one.
    row.morale = kMoraleColours[std::clamp(p.moral, 1, 3) - 1];
    rows_.push_back(std::move(row));
  }
  // Grid order is by position class, then strongest first; stable_sort keeps squad order among
  // equal players.
  std::stable_sort(rows_.begin(), rows_.end(), [this](const LineupRow& a, const LineupRow& b) {
    const Player& pa = w_.players[a.player];
    const Player& pb = w_.players[b.player];
    if (pa.posicao != pb.posicao) return pa.posicao < pb.posicao;
    return pa.forca > pb.forca;
  });
}

std::vector<std::string_view> LineupModel::FormationNames() {
  std::vector<std::string_view> names;
  for (const tornelio::Formation& f : kFormations)
    names.push_back(f.name);
  return names;
}

// Returns the first formation, counted from 1, whose codes equal all eleven pitch positions.
int LineupModel::Formation() const {
  for (int i = 0; i < kFormationCount; ++i) {
    const auto& codes = kFormations[i].codes;
    if (std::equal(codes.begin(), codes.end(), shirts_.positions)) return i + 1;
  }
  return 0;
}

void LineupModel::ChooseFormation(int formation) {
  // Numbers out of range are ignored. AutoFormation replaces every shirt, players included.
  if (formation < 1 || formation > kFormationCount) return;
  shirts_ = AutoFormation(w_, club_, formation, phase_);
  RefreshRows();
}

bool LineupModel::Place(int player, int shirt) {
  if (shirt < 0 || shirt >= kShirts || player <= 0 || !MayPlay(player)) return false;
  const int from = ShirtOf(player);
  // Dropping a player on his own shirt is accepted with no change.
  if (from == shirt) return true;
  // Moving a player from shirt 3 to shirt 12 leaves shirt 3 to whoever was on 12, or 0 if 12 was
  // empty, so no player wears two shirts.
  if (from >= 0) shirts_.players[from] = shirts_.players[shirt];
  shirts_.players[shirt] = player;
  RefreshRows();
  return true;
}

void LineupModel::Remove(int shirt) {
  if (shirt < 0 || shirt >= kShirts) return;
  shirts_.players[shirt] = 0;
  RefreshRows();
}

// Keeps the roles IsRoleOf allows for the position and drops any whose name is already listed, so
// roles that share a name give one entry with the lowest role number.
std::vector<RoleChoice> LineupModel::RoleChoices(int position) {
  std::vector<RoleChoice> choices;
  if (position < 0 || position >= kPositionCount) return choices;
  for (int role = 0; role < static_cast<int>(kRoleNames[position].size()); ++role) {
    const std::string_view name = kRoleNames[position][role];
    const bool repeated = std::any_of(choices.begin(), choices.end(),
                                      [&](const RoleChoice& c) { return c.name == name; });
    if (IsRoleOf(position, role) && !repeated) choices.push_back({role, name});
  }
  return choices;
}

// The rows are rebuilt so that roleName follows, whether or not the command ran.
void LineupModel::SetRole(int player, int role) {
  run_(cmd::Role{player, role});
  RefreshRows();
}

// Read from the club on each call, so each setter below changes one field of the current values
// and sends the full set.
ClubTactics LineupModel::Tactics() const {
  const tornelio::Club& c = w_.clubs[club_];
  return {c.estilo, c.marcacao, c.ataque, c.capitao, c.batedor};
}

void LineupModel::ChangeTactics(const ClubTactics& tactics) {
  run_(cmd::Tactics{tactics});
}

int LineupModel::Style() const {
  return Tactics().style;
}
int LineupModel::AttackFocus() const {
  return Tactics().focus;
}
int LineupModel::Marking() const {
  return Tactics().marking;
}
void LineupModel::SetStyle(int style) {
  ClubTactics t = Tactics();
  t.style = style;
  ChangeTactics(t);
}
void LineupModel::SetAttackFocus(int focus) {
  ClubTactics t = Tactics();
  t.focus = focus;
  ChangeTactics(t);
}
void LineupModel::SetMarking(int marking) {
  ClubTactics t = Tactics();
  t.marking = marking;
  ChangeTactics(t);
}

// Follows the grid's order and holds the whole squad, unavailable players included.
std::vector<PlayerChoice> LineupModel::PlayerChoices() const {
  std::vector<PlayerChoice> choices;
  for (const LineupRow& row : rows_)
    choices.push_back({row.player, row.name});
  return choices;
}

int LineupModel::Captain() const {
  return Tactics().captain;
}
int LineupModel::SetPieceTaker() const {
  return Tactics().taker;
}
void LineupModel::SetCaptain(int player) {
  ClubTactics t = Tactics();
  t.captain = player;
  ChangeTactics(t);
}
void LineupModel::SetSetPieceTaker(int player) {
  ClubTactics t = Tactics();
  t.taker = player;
  ChangeTactics(t);
}

bool LineupModel::SaveLineup() const {
  return w_.gs.opescalacao != 0;
}
void LineupModel::SetSaveLineup(bool on) {
  // Sent as the text "1" or "0"; SaveLineup reads the option back as a number.
  run_(cmd::Option{"opescalacao", on ? "1" : "0"});
}

// Rows are rebuilt whatever the outcome. A refusal by the runner gives its message; an accepted
// command may still report the lineup as not committed, with its own message.
PlayOutcome LineupModel::Play() {
  const CommandResult result = run_(cmd::CommitLineup{shirts_});
  RefreshRows();
  if (!result.ok) return {false, result.message};
  return {result.lineup.committed, result.lineup.message};
}

}  // namespace tornelio::screens
