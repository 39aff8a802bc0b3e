/*
 * Checks that Depth sets an object's world z to its world y plus an offset. A moving object is
 * updated on each step, while a static one is placed once, on release, and its component is then
 * switched off.
 */
#include "core/components/depth.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/context/context.h"

namespace {

struct DepthCase {
  const char* name;
  bool isStatic;
  float offset;
  float yAfterMove;   // the object moves after the first frame
  float zAfterMove;
  bool enabledAfter;
};

void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.name; }

class DepthByHeight : public ::testing::TestWithParam<DepthCase> {};

TEST_P(DepthByHeight, WorldZFollowsWorldY) {
  const DepthCase& c = GetParam();
  engine::Context ctx;
  // The object is held back so that the static flag, position and offset are all set before
  // release, when a static object is placed.
  engine::GameObject& g = ctx.createHeldObject("Tree");
  g.setStatic(c.isStatic);
  g.transform().setPosition({4, 2, -50});
  Depth& depth = g.addComponent<Depth>();
  depth.offset = c.offset;
  ctx.release(g);
  EXPECT_FLOAT_EQ(g.transform().position().z, c.isStatic ? 2 + c.offset : -50);  // static: placed at creation
  ctx.step(1.0f / 60);
  EXPECT_FLOAT_EQ(g.transform().position().z, 2 + c.offset);
  // Setting z to 0 shows who wrote it last: the static object keeps 0, while a moving one at y -3
  // with offset 0.5 gets -2.5.
  g.transform().setPosition({4, c.yAfterMove, 0});
  ctx.step(1.0f / 60);
  EXPECT_FLOAT_EQ(g.transform().position().x, 4);
  EXPECT_FLOAT_EQ(g.transform().position().y, c.yAfterMove);
  EXPECT_FLOAT_EQ(g.transform().position().z, c.zAfterMove);
  EXPECT_EQ(depth.enabled(), c.enabledAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, DepthByHeight,
                         ::testing::Values(DepthCase{"MovingObjectFollowsEachFrame", false, 0, -3, -3, true},
                                           DepthCase{"OffsetIsAdded", false, 0.5f, -3, -2.5f, true},
                                           DepthCase{"StaticObjectIsPlacedOnceAndSwitchedOff", true, 1, -3, 0, false}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
