#include <gtest/gtest.h>

#include "world/world.h"

namespace tornelio {
namespace {

TEST(Primitives, Placeholder) { EXPECT_EQ(sizeof(GameState), 5352u); }

}  // namespace
}  // namespace tornelio
