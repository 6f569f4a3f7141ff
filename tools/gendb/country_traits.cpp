/*
 * Answers questions about a country from constant tables keyed by country code: name region,
 * colours, foreign-player share, transfer market and abroad hosts. Each lookup searches its table
 * with FindRow. When the code is absent it falls back to a table per continent indexed by
 * ContinentOf, to colours derived from the code, or to an empty span. Every table is constexpr, so
 * the string views and spans returned refer to static storage and stay valid for the whole run.
 */
#include "country_traits.h"

#include <algorithm>
#include <array>

#include "world/countries.h"

namespace tornelio::gendb {
namespace {

// One row of kRegions, tying a country code to the name region its people's names come from.
struct CountryRegion {
  int code;
  std::string_view region;
};

// Searched front to back, so only the first row of a code counts; codes missing here use
// kContinentRegions.
constexpr CountryRegion kRegions[] = {
    {29, "portuguese"},   {154, "portuguese"},   {5, "portuguese"},     {133, "portuguese"},
    {35, "portuguese"},   {65, "spanish"},       {11, "spanish"},       {195, "spanish"},
    {150, "spanish"},     {46, "spanish"},       {42, "spanish"},       {60, "spanish"},
    {26, "spanish"},      {151, "spanish"},      {198, "spanish"},      {131, "spanish"},
    {51, "spanish"},      {86, "spanish"},       {147, "spanish"},      {58, "spanish"},
    {79, "spanish"},      {139, "spanish"},      {53, "spanish"},       {158, "spanish"},
    {153, "spanish"},     {97, "english"},       {62, "english"},       {68, "english"},
    {38, "english"},      {14, "english"},       {143, "english"},      {100, "english"},
    {101, "english"},     {145, "english"},      {106, "english"},      {148, "english"},
    {189, "english"},     {3, "german"},         {15, "german"},        {180, "german"},
    {118, "german"},      {120, "german"},       {104, "italian"},      {164, "italian"},
    {72, "french"},       {21, "french"},        {135, "french"},       {84, "french"},
    {85, "dutch"},        {8, "dutch"},          {181, "dutch"},        {162, "slavic_east"},
    {193, "slavic_east"}, {152, "slavic_west"},  {159, "slavic_west"},  {171, "slavic_south"},
    {52, "slavic_south"}, {31, "slavic_south"},  {27, "slavic_south"},  {63, "slavic_west"},
    {64, "slavic_south"}, {25, "slavic_east"},   {105, "slavic_south"}, {122, "slavic_south"},
    {192, "turkish"},     {16, "turkish"},       {179, "scandinavian"}, {142, "scandinavian"},
    {54, "scandinavian"}, {102, "scandinavian"}, {92, "scandinavian"},  {9, "arabic"},
    {57, "arabic"},       {129, "arabic"},       {190, "arabic"},       {10, "arabic"},
    {59, "arabic"},       {39, "arabic"},        {99, "arabic"},        {108, "arabic"},
    {111, "arabic"},      {115, "arabic"},       {116, "arabic"},       {144, "arabic"},
    {174, "arabic"},      {146, "arabic"},       {18, "arabic"},        {130, "arabic"},
    {178, "arabic"},      {107, "japanese"},     {49, "korean"},        {48, "korean"},
    {43, "chinese"},      {87, "chinese"},       {185, "chinese"},      {121, "chinese"},
    {78, "greek"},        {44, "greek"},         {160, "romanian"},     {134, "romanian"},
    {88, "hungarian"},    {76, "georgian"},      {12, "georgian"},      {98, "persian"},
    {0, "persian"},
};

// Unlisted countries take the names of their continent's biggest region.
constexpr std::array<std::string_view, 6> kContinentRegions = {"english", "spanish", "african",
                                                               "arabic",  "english", "english"};

// Pairs a country code with its primary, secondary and third colours.
struct CountryColourRow {
  int code;
  CountryColours colours;
};

constexpr Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0}, kRed{200, 16, 46}, kBlue{0, 56, 168},
    kNavy{0, 36, 100}, kSky{108, 172, 228}, kGreen{0, 122, 61}, kYellow{255, 205, 0},
    kOrange{255, 121, 0}, kMaroon{128, 0, 32}, kGold{212, 160, 23};

// Hand-picked colours; any code not listed gets colours that ColoursOf derives from kFlagPalette.
constexpr CountryColourRow kColours[] = {
    {29, {kYellow, kGreen, kBlue}},   {97, {kWhite, kRed, kNavy}},
    {65, {kRed, kYellow, kRed}},      {104, {kBlue, kWhite, kGreen}},
    {3, {kWhite, kBlack, kRed}},      {72, {kBlue, kWhite, kRed}},
    {11, {kSky, kWhite, kSky}},       {154, {kRed, kGreen, kYellow}},
    {85, {kOrange, kWhite, kBlue}},   {131, {kGreen, kWhite, kRed}},
    {162, {kWhite, kBlue, kRed}},     {192, {kRed, kWhite, kRed}},
    {195, {kSky, kBlack, kWhite}},    {46, {kYellow, kBlue, kRed}},
    {107, {kBlue, kWhite, kRed}},     {42, {kRed, kBlue, kWhite}},
    {193, {kYellow, kBlue, kYellow}}, {150, {kRed, kWhite, kBlue}},
    {43, {kRed, kYellow, kRed}},      {60, {kYellow, kBlue, kRed}},
    {78, {kBlue, kWhite, kBlue}},     {151, {kWhite, kRed, kWhite}},
    {179, {kYellow, kBlue, kYellow}}, {62, {kNavy, kWhite, kNavy}},
    {198, {kMaroon, kYellow, kBlue}}, {180, {kRed, kWhite, kRed}},
    {26, {kGreen, kYellow, kRed}},    {21, {kRed, kBlack, kYellow}},
    {68, {kWhite, kNavy, kRed}},      {159, {kRed, kWhite, kBlue}},
    {160, {kYellow, kBlue, kRed}},    {171, {kRed, kWhite, kBlue}},
    {15, {kRed, kWhite, kRed}},       {52, {kRed, kWhite, kBlue}},
    {152, {kWhite, kRed, kWhite}},    {9, {kGreen, kWhite, kGreen}},
    {14, {kGold, kGreen, kNavy}},     {57, {kRed, kWhite, kBlack}},
    {129, {kRed, kGreen, kRed}},      {1, {kYellow, kGreen, kRed}},
    {49, {kRed, kWhite, kBlue}},      {31, {kWhite, kGreen, kRed}},
    {88, {kRed, kWhite, kGreen}},     {142, {kRed, kWhite, kBlue}},
    {54, {kRed, kWhite, kRed}},       {51, {kRed, kBlue, kWhite}},
    {38, {kRed, kWhite, kRed}},       {190, {kRed, kWhite, kRed}},
    {141, {kGreen, kWhite, kGreen}},  {76, {kWhite, kRed, kWhite}},
    {27, {kBlue, kYellow, kWhite}},   {157, {kSky, kRed, kYellow}},
    {59, {kWhite, kGreen, kRed}},     {143, {kBlack, kWhite, kRed}},
    {148, {kRed, kBlack, kYellow}},   {63, {kWhite, kBlue, kRed}},
    {100, {kGreen, kWhite, kOrange}}, {64, {kWhite, kGreen, kBlue}},
    {145, {kRed, kWhite, kGreen}},    {10, {kWhite, kGreen, kRed}},
    {75, {kWhite, kBlack, kYellow}},  {36, {kGreen, kRed, kYellow}},
    {50, {kOrange, kWhite, kGreen}},  {169, {kWhite, kGreen, kYellow}},
    {39, {kMaroon, kWhite, kMaroon}}, {98, {kWhite, kRed, kGreen}},
    {48, {kRed, kWhite, kBlue}},      {99, {kWhite, kGreen, kBlack}},
    {86, {kWhite, kBlue, kWhite}},    {106, {kYellow, kGreen, kBlack}},
    {147, {kRed, kWhite, kBlue}},
};

// Colours for the flags of the other countries, picked by code.
constexpr Rgb kFlagPalette[] = {kRed, kBlue,   kGreen,  kYellow, kWhite, kBlack,
                                kSky, kOrange, kMaroon, kNavy,   kGold};

// One row of kForeignShares: a country's percentage of foreign players in its clubs.
struct ShareRow {
  int code;
  int percent;
};

// Explicit shares; every other country uses kContinentShares.
constexpr ShareRow kForeignShares[] = {
    {3, 25},   {65, 25}, {72, 25}, {97, 30}, {104, 25}, {154, 30}, {85, 20}, {29, 3},   {11, 4},
    {131, 15}, {9, 15},  {59, 20}, {68, 15}, {38, 15},  {14, 10},  {21, 25}, {192, 20}, {162, 18},
};

// By continent class: Europe, South America, Africa, Asia, North and
// Central America, Oceania.
constexpr std::array<int, 6> kContinentShares = {12, 6, 5, 10, 12, 10};

// Each row is a nationality with a weight relative to the others in the same table; ForeignMarket
// picks one table per continent, in the order of kMarkets.
constexpr WeightedCountry kEuropeMarket[] = {
    {29, 10}, {11, 8},  {72, 3},  {154, 3}, {85, 2},  {195, 3}, {46, 2},  {141, 3}, {75, 3},
    {36, 3},  {50, 3},  {169, 3}, {171, 2}, {52, 2},  {54, 1},  {179, 1}, {21, 2},  {129, 2},
    {10, 2},  {107, 1}, {49, 1},  {68, 1},  {14, 1},  {150, 1}, {42, 1},  {159, 1}, {152, 1},
    {65, 2},  {3, 1},   {104, 1}, {97, 1},  {100, 1}, {63, 1},  {64, 1},  {145, 1}, {98, 1},
};
constexpr WeightedCountry kSouthAmericaMarket[] = {
    {11, 4}, {195, 4}, {150, 3}, {46, 3}, {42, 2}, {151, 2}, {60, 2}, {26, 1}, {198, 2}, {29, 3},
};
constexpr WeightedCountry kAfricaMarket[] = {
    {141, 2}, {75, 2}, {36, 2}, {50, 2}, {169, 2}, {157, 2}, {1, 1}, {29, 1},
};
constexpr WeightedCountry kAsiaMarket[] = {
    {29, 6},  {49, 2}, {107, 1}, {14, 2}, {11, 1}, {141, 1},
    {171, 1}, {98, 2}, {99, 1},  {39, 1}, {48, 1},
};
constexpr WeightedCountry kNorthAmericaMarket[] = {
    {11, 3},  {46, 3}, {29, 2}, {195, 2}, {86, 2}, {106, 2},
    {147, 2}, {51, 2}, {68, 1}, {150, 1}, {42, 1},
};
constexpr WeightedCountry kOceaniaMarket[] = {
    {97, 2}, {14, 2}, {143, 1}, {107, 1}, {29, 1}, {62, 1},
};

// Links a team without clubs to the countries that employ its players; hosts is a span over one of
// the arrays below.
struct HostsRow {
  int code;
  std::span<const int> hosts;
};

// The order inside each list matters: HostClubs takes the first core club of every host, in this
// order, before any second club.
constexpr int kSlovakiaHosts[] = {159, 3, 104};
constexpr int kIrelandHosts[] = {97, 62};
constexpr int kSloveniaHosts[] = {104, 15, 3};
constexpr int kWalesHosts[] = {97, 62};
constexpr int kAlgeriaHosts[] = {72, 21, 9};
constexpr int kGhanaHosts[] = {97, 3, 104, 85};
constexpr int kCameroonHosts[] = {72, 65, 154, 192};
constexpr int kIvoryCoastHosts[] = {72, 97, 21, 180};
constexpr int kSenegalHosts[] = {72, 104, 65, 192};
constexpr int kQatarHosts[] = {9, 59};
constexpr int kIranHosts[] = {59, 78, 154, 162};
constexpr int kNorthKoreaHosts[] = {43, 107};
constexpr int kIraqHosts[] = {9, 59, 192};
constexpr int kHondurasHosts[] = {131, 68, 51};
constexpr int kJamaicaHosts[] = {68, 97, 62, 38};
constexpr int kPanamaHosts[] = {131, 51, 68, 46};

// Only these codes have hosts. AbroadHosts returns an empty span for all others, so
// PlacePlayersAbroad throws for any other team that is short of players.
constexpr HostsRow kAbroadHosts[] = {
    {63, kSlovakiaHosts}, {100, kIrelandHosts}, {64, kSloveniaHosts}, {145, kWalesHosts},
    {10, kAlgeriaHosts},  {75, kGhanaHosts},    {36, kCameroonHosts}, {50, kIvoryCoastHosts},
    {169, kSenegalHosts}, {39, kQatarHosts},    {98, kIranHosts},     {48, kNorthKoreaHosts},
    {99, kIraqHosts},     {86, kHondurasHosts}, {106, kJamaicaHosts}, {147, kPanamaHosts},
};

// Linear search that matches each row's code field through the projection and returns the first
// match or nullptr. Callers name Row explicitly because a C array does not deduce to
// std::span<const Row>.
template <typename Row>
const Row* FindRow(std::span<const Row> rows, int code) {
  const auto found = std::ranges::find(rows, code, &Row::code);
  return found == rows.end() ? nullptr : &*found;
}

}  // namespace

std::string_view RegionOf(int country) {
  // A listed code returns its own region; otherwise ContinentOf must give 0..5 to index
  // kContinentRegions.
  if (const auto* row = FindRow<CountryRegion>(kRegions, country)) return row->region;
  return kContinentRegions[ContinentOf(country)];
}

CountryColours ColoursOf(int country) {
  if (const auto* row = FindRow<CountryColourRow>(kColours, country)) return row->colours;
  constexpr int n = std::size(kFlagPalette);
  // Fallback example: code 5 is not listed, so with n = 11 the primary is index 5 (kBlack), the
  // secondary (0 + 5 + 1) % 11 = 6 (kSky) and the third (35 + 3) % 11 = 5 (kBlack).
  const Rgb primary = kFlagPalette[country % n];
  const Rgb secondary = kFlagPalette[(country / n + country % n + 1) % n];
  const Rgb third = kFlagPalette[(country * 7 + 3) % n];
  // A secondary equal to the primary is replaced with white; the third is not compared with
  // either.
  return {primary, secondary == primary ? kWhite : secondary, third};
}

int ForeignSharePercent(int country) {
  // Listed shares take precedence; others get the continent default, such as 12 for continent
  // index 0.
  if (const auto* row = FindRow<ShareRow>(kForeignShares, country)) return row->percent;
  return kContinentShares[ContinentOf(country)];
}

std::span<const WeightedCountry> ForeignMarket(int country) {
  // México plays in the South American zone but signs like its neighbours.
  if (country == kMexico) return kNorthAmericaMarket;
  // Indexed by ContinentOf in the same continent order as kContinentShares.
  static constexpr std::array<std::span<const WeightedCountry>, 6> kMarkets = {
      kEuropeMarket, kSouthAmericaMarket, kAfricaMarket,
      kAsiaMarket,   kNorthAmericaMarket, kOceaniaMarket};
  return kMarkets[ContinentOf(country)];
}

std::span<const int> AbroadHosts(int country) {
  // The span points into a static array, so callers can keep it; unlisted codes get an empty span,
  // which HostClubs turns into no host clubs.
  if (const auto* row = FindRow<HostsRow>(kAbroadHosts, country)) return row->hosts;
  return {};
}

}  // namespace tornelio::gendb
