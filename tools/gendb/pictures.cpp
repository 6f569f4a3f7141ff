/*
 * Writes every image of the data folder from the generated world: a crest, shirt and mini crest
 * per club, a crest and shirt per national team, then the country and state flags and three grass
 * backgrounds. Each helper pairs a painter call with a DataFolder path and a format for SaveImage.
 * Only the backgrounds use the random generator, and they come last, so the images before them do
 * not depend on its state.
 */
#include "pictures.h"

#include "background_painter.h"
#include "country_traits.h"
#include "flag_painter.h"
#include "image_files.h"
#include "team_painter.h"
#include "world/countries.h"
#include "world/records/coach.h"

namespace tornelio::gendb {
namespace {

// kPng and any value the switch does not list fall through to PNG.
ImageFormat CrestImageFormat(CrestFormat format) {
  switch (format) {
    case CrestFormat::kGif:
      return ImageFormat::kGif;
    case CrestFormat::kBmp:
      return ImageFormat::kBmp;
    case CrestFormat::kPng:
      break;
  }
  return ImageFormat::kPng;
}

// The crest's path and encoding both follow the club's chosen format, while shirts are always PNG
// and mini crests always BMP.
void WriteClubPictures(const GenClub& club, const DataFolder& folder) {
  const CrestFormat format = club.look.crestFormat;
  SaveImage(DrawCrest(club.look), folder.Crest(club.fileBase, format), CrestImageFormat(format));
  SaveImage(DrawShirt(club.look), folder.Shirt(club.fileBase), ImageFormat::kPng);
  SaveImage(DrawMiniCrest(club.look), folder.MiniCrest(club.fileBase), ImageFormat::kBmp);
}

void WriteNationalTeamPictures(const GenNationalTeam& team, const DataFolder& folder) {
  SaveImage(DrawCrest(team.look), folder.NationalCrest(team.imageName), ImageFormat::kPng);
  SaveImage(DrawShirt(team.look), folder.NationalShirt(team.imageName), ImageFormat::kPng);
}

void WriteFlags(const DataFolder& folder) {
  // Country codes run from 0 up to and including kCustomChampionship.
  for (int code = 0; code <= kCustomChampionship; ++code) {
    SaveImage(DrawFlag(ColoursOf(code), code), folder.CountryFlag(code), ImageFormat::kPng);
  }
  for (int state = 0; state < kStateCount; ++state) {
    SaveImage(DrawFlag(StateColours(state), state + 2), folder.StateFlag(state), ImageFormat::kPng);
  }
}

void WriteBackgrounds(const DataFolder& folder, Rng& rng) {
  SaveImage(DrawGrass(256, 1, rng), folder.Image("f01.jpg"), ImageFormat::kJpeg);
  SaveImage(DrawGrass(128, 2, rng), folder.Image("f02.bmp"), ImageFormat::kBmp);
  SaveImage(DrawGrass(256, 0, rng), folder.Image("f03.bmp"), ImageFormat::kBmp);
}

}  // namespace

void WritePictures(const GenWorld& world, const DataFolder& folder, Rng& rng) {
  for (const GenClub& club : world.clubs)
    WriteClubPictures(club, folder);
  for (const GenNationalTeam& team : world.nationalTeams)
    WriteNationalTeamPictures(team, folder);
  WriteFlags(folder);
  WriteBackgrounds(folder, rng);
}

}  // namespace tornelio::gendb
