/*
 * Chooses the colours, crest shape, pattern, initials and crest format for clubs and national
 * teams. Club colours come from a fixed table of background/text pairs. National colours come from
 * the country's colours, with a contrasting secondary when both would match. Every choice is drawn
 * from the caller's Rng, so the order of draws inside each function fixes the result for a given
 * seed.
 */
#include "looks.h"

#include <array>
#include <utility>

#include "country_traits.h"
#include "slug.h"

namespace tornelio::gendb {
namespace {

constexpr Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0}, kRed{200, 16, 46}, kBlue{0, 70, 170},
    kNavy{10, 30, 90}, kSky{100, 170, 225}, kGreen{0, 120, 60}, kYellow{250, 205, 20},
    kOrange{240, 110, 20}, kMaroon{120, 20, 40}, kPurple{90, 40, 130}, kGrey{120, 120, 120},
    kClaret{130, 30, 60};

// Club colours as background and text: pairs that read well together.
constexpr std::pair<Rgb, Rgb> kClubColours[] = {
    {kRed, kWhite},    {kBlack, kWhite},  {kBlue, kWhite},   {kGreen, kWhite},  {kRed, kBlack},
    {kNavy, kWhite},   {kSky, kWhite},    {kYellow, kGreen}, {kYellow, kBlack}, {kMaroon, kWhite},
    {kOrange, kBlack}, {kPurple, kWhite}, {kWhite, kBlack},  {kWhite, kRed},    {kWhite, kBlue},
    {kBlue, kYellow},  {kGreen, kYellow}, {kRed, kYellow},   {kClaret, kSky},   {kBlack, kRed},
    {kGrey, kWhite},   {kSky, kNavy},     {kWhite, kGreen},  {kNavy, kYellow},  {kBlack, kYellow},
};

CrestFormat DrawCrestFormat(Rng& rng) {
  // Mostly PNG; a few GIF and BMP crests so every crest reader is used.
  constexpr std::array<CrestFormat, 10> kFormats = {
      CrestFormat::kGif, CrestFormat::kBmp, CrestFormat::kPng, CrestFormat::kPng,
      CrestFormat::kPng, CrestFormat::kPng, CrestFormat::kPng, CrestFormat::kPng,
      CrestFormat::kPng, CrestFormat::kPng};
  // Eight of the ten entries are PNG, so one crest in ten is GIF, one is BMP and the rest are PNG.
  return kFormats[rng.Random(static_cast<int>(kFormats.size()))];
}

}  // namespace

Look ClubLook(std::string_view fullName, Rng& rng) {
  // Draws happen in this order: colour pair, shape, pattern, crest format. Adding or reordering a
  // draw changes every later club's look for the same seed.
  const auto& [primary, secondary] =
      kClubColours[rng.Random(static_cast<int>(std::size(kClubColours)))];
  Look look;
  look.primary = primary;
  look.secondary = secondary;
  look.shape = rng.Random(kCrestShapes);
  look.pattern = rng.Random(kCrestPatterns);
  look.initials = Initials(fullName);
  look.crestFormat = DrawCrestFormat(rng);
  return look;
}

Look NationalTeamLook(int country, std::string_view initials, Rng& rng) {
  const CountryColours colours = ColoursOf(country);
  Look look;
  look.primary = colours.primary;
  // Identical primary and secondary colours would make the initials unreadable, so the secondary
  // falls back to ContrastOn. No crest format is drawn, so it stays at the PNG default.
  look.secondary =
      colours.secondary == colours.primary ? ContrastOn(colours.primary) : colours.secondary;
  look.shape = rng.Random(kCrestShapes);
  look.pattern = rng.Random(kCrestPatterns);
  look.initials = std::string(initials);
  return look;
}

}  // namespace tornelio::gendb
