/*
 * Checks that equally seeded generators agree draw by draw and that integer, float and unit circle
 * draws keep their bounds.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/random/random.h"

namespace engine {
namespace {

TEST(Random, SameSeedSameSequence) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    int x = a.range(0, 1000);
    EXPECT_EQ(x, b.range(0, 1000));
    // Other seeds may agree on single draws, so one difference in a hundred is enough.
    differs |= x != c.range(0, 1000);
  }
  EXPECT_TRUE(differs);
}

TEST(Random, RangesKeepTheirBounds) {
  Random r(7);
  std::set<int> ints;
  for (int i = 0; i < 20000; ++i) {
    int v = r.range(-2, 3);
    EXPECT_GE(v, -2);
    EXPECT_LT(v, 3);
    ints.insert(v);
    float f = r.value();
    EXPECT_GE(f, 0.0f);
    // The upper bound itself is accepted for floats, whereas the integer range above must stop at
    // 2.
    EXPECT_LE(f, 1.0f);
    float g = r.range(5.0f, 6.0f);
    EXPECT_GE(g, 5.0f);
    EXPECT_LE(g, 6.0f);
    Vec2 in = r.insideUnitCircle();
    EXPECT_LE(in.length(), 1.0f + 1e-6f);
    EXPECT_NEAR(r.onUnitCircle().length(), 1.0f, 1e-5f);
  }
  EXPECT_EQ(ints.size(), 5u) << "every integer of the half-open range shows up";
  EXPECT_EQ(r.range(4, 4), 4) << "an empty range gives its minimum";
}

}  // namespace
}  // namespace engine
