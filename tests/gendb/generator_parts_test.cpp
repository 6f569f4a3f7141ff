// Parts of the generator that the generated folder does not show fully.

#include <gtest/gtest.h>

#include "country_traits.h"
#include "name_library.h"
#include "slug.h"
#include "world/countries.h"

namespace tornelio::gendb {
namespace {

// A country whose region has no name file would only fail once a club or
// player of it is drawn; every code must resolve.
TEST(GeneratorParts, EveryCountryHasANameRegion) {
  const NameLibrary library = NameLibrary::FromEmbedded();
  for (int code = 0; code < kCountryCount; ++code) {
    EXPECT_NO_THROW(library.Region(RegionOf(code))) << CountryName(code) << ": " << RegionOf(code);
  }
}

TEST(GeneratorParts, FileNamesAndInitialsComeFromTheDisplayNames) {
  struct Case {
    const char* name;
    const char* slug;
    const char* initials;
  };
  const Case cases[] = {
      {"Esporte Clube Pedralândia", "esporte_clube_pedralandia", "ECP"},
      {"Associazione Calcio Vallebello", "associazione_calcio_vallebello", "ACV"},
      {"Defensores de Lomarosa", "defensores_de_lomarosa", "DL"},
      {"1. FC Laubach", "1_fc_laubach", "FL"},
      {"Brasil", "brasil", "BRA"},
      {"EUA", "eua", "EUA"},
      {"Rep. Dem. Congo", "rep_dem_congo", "RDC"},
      {"Sønderborg BK", "sonderborg_bk", "SB"},
      {"Étoile Clairbois", "etoile_clairbois", "EC"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Slug(c.name), c.slug);
    EXPECT_EQ(Initials(c.name), c.initials) << c.name;
  }
}

}  // namespace
}  // namespace tornelio::gendb
