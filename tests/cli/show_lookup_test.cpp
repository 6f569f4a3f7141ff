/*
 * Checks ClubNamed on a two-club world. It returns the index of the club whose whole name matches
 * with letter case ignored, accented capitals included. It throws CLI::RuntimeError when the
 * accents differ or extra words follow.
 */
#include "cli/show_lookup.h"

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

namespace tornelio::cli {
namespace {

World TwoClubs() {
  World w(0);
  w.clubs.resize(2);
  w.clubs[0].nome.assignUtf8("Grêmio Ararema");
  w.clubs[1].nome.assignUtf8("Águavista");
  return w;
}

TEST(ClubNamed, IgnoresLetterCaseAccentsIncluded) {
  const World w = TwoClubs();
  for (const char* name : {"Águavista", "águavista", "ÁGUAVISTA"})
    EXPECT_EQ(ClubNamed(w, name), 1) << name;
  EXPECT_EQ(ClubNamed(w, "GRÊMIO ARAREMA"), 0);
  EXPECT_THROW(ClubNamed(w, "Aguavista"), CLI::RuntimeError);
  EXPECT_THROW(ClubNamed(w, "Águavista FC"), CLI::RuntimeError);
}

}  // namespace
}  // namespace tornelio::cli
