/*
 * Checks how transforms combine through parents, how reparenting treats the world position and how
 * bad writes are turned away. Tests build their objects in a local Context, set poses through the
 * transform and read back local or world values. Vectors are compared through expectNear, since
 * scaling and rotation leave small float errors. Where a call has to be refused, a LogCapture is
 * set up just before it and its messages are counted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/context/context.h"

namespace engine {
namespace {

void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, WorldPoseComposesThroughParents) {
  Context ctx;
  GameObject& parent = ctx.createObject("P");
  parent.transform().setLocalPosition({10, 0, 0});
  parent.transform().setLocalEulerAngles({0, 0, 90});
  parent.transform().setLocalScale({2, 2, 1});
  GameObject& child = ctx.createObject("C", &parent);
  child.transform().setLocalPosition({1, 0, 0});
  // Scale, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90 degrees to (0,
  // 2) and shifts by (10, 0) to (10, 2).
  expectNear(child.transform().position(), {10, 2, 0});
  EXPECT_NEAR(child.transform().eulerAngles().z, 90, 1e-3f);

  // The way back undoes the same steps in reverse: (0, 0) less (10, 0) is (-10, 0), turned by -90
  // degrees is (0, 10), halved is (0, 5).
  child.transform().setPosition({0, 0, 0});
  expectNear(child.transform().localPosition(), {0, 5, 0});
}

TEST(Transform, ReparentKeepsOrDropsTheWorldPosition) {
  Context ctx;
  GameObject& a = ctx.createObject("A");
  a.transform().setPosition({5, 5, 0});
  GameObject& b = ctx.createObject("B");
  b.transform().setPosition({1, 1, 0});
  b.transform().setLocalEulerAngles({0, 0, 30});

  b.setParent(&a, true);
  expectNear(b.transform().position(), {1, 1, 0});
  EXPECT_NEAR(b.transform().eulerAngles().z, 30, 1e-3f);

  b.setParent(nullptr, true);
  // After the detach above, local and world position are both (1, 1). Not keeping the world
  // position reuses that as the local one under A: 5 + 1 = 6.
  b.setParent(&a, false);
  expectNear(b.transform().position(), {6, 6, 0});
}

TEST(Transform, ZeroZScaleBreaksNothing) {
  Context ctx;
  GameObject& flat = ctx.createObject("Flat");
  flat.transform().setLocalScale({1, 1, 0});
  GameObject& child = ctx.createObject("C", &flat);
  child.transform().setLocalPosition({1, 2, 3});
  // No local z can reach world z 9 through a scale of 0, and dividing by it would give infinity.
  // Only x and y are solved.
  child.transform().setPosition({4, 5, 9});
  Vec3 lp = child.transform().localPosition();
  EXPECT_TRUE(isFinite(lp));
  expectNear(lp, {4, 5, 3});  // the squashed axis keeps its value
  expectNear(flat.transform().inverseTransformPoint({1, 1, 1}), {1, 1, 0});
}

TEST(Transform, NonFiniteWritesAreRefusedAndLogged) {
  Context ctx;
  GameObject& g = ctx.createObject("G");
  g.transform().setLocalPosition({1, 2, 3});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  LogCapture capture;
  // One bad component refuses the whole write, so nothing is stored in part: the position stays
  // (1, 2, 3). Five refused calls have to leave five messages.
  g.transform().setLocalPosition({nan, 0, 0});
  g.transform().setPosition({0, inf, 0});
  g.transform().setLocalScale({nan, 1, 1});
  g.transform().setLocalEulerAngles({0, 0, nan});
  g.transform().setAnchoredPosition({nan, 0});
  expectNear(g.transform().localPosition(), {1, 2, 3});
  expectNear(g.transform().localScale(), {1, 1, 1});
  EXPECT_EQ(g.transform().localRotation(), Quat::identity());
  EXPECT_EQ(capture.count("refused a non-finite"), 5);
}

TEST(Transform, SiblingOrderAndPaths) {
  Context ctx;
  GameObject& root = ctx.createObject("Root");
  GameObject& a = ctx.createObject("A", &root);
  GameObject& b = ctx.createObject("B", &root);
  ctx.createObject("Deep", &b);
  EXPECT_EQ(a.siblingIndex(), 0);
  a.transform().setAsLastSibling();
  EXPECT_EQ(root.child(0), &b);
  EXPECT_EQ(root.child(1), &a);
  EXPECT_EQ(root.child(2), nullptr);
  EXPECT_EQ(root.find("B/Deep")->name(), "Deep");
  EXPECT_EQ(root.find("B/Missing"), nullptr);
  // The context takes a path from a root object or a bare name at any depth, while an object's own
  // find starts at its children.
  EXPECT_EQ(ctx.find("Root/B/Deep")->name(), "Deep");
  EXPECT_EQ(ctx.find("Deep")->name(), "Deep");
  // Only B is switched off; Deep drops out of the search because its parent is inactive.
  b.setActive(false);
  EXPECT_EQ(ctx.find("Deep"), nullptr) << "find sees active objects only";
}

TEST(Transform, CannotBecomeItsOwnDescendant) {
  Context ctx;
  GameObject& a = ctx.createObject("A");
  GameObject& b = ctx.createObject("B", &a);
  LogCapture capture;
  // Accepting this would close a loop of A under B under A, so both parent links have to stay as
  // they were.
  a.setParent(&b);
  EXPECT_EQ(b.parent(), &a);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(capture.count("own descendant"), 1);
}

TEST(Transform, EulerAnglesRoundTrip) {
  for (Vec3 e : {Vec3{0, 0, 45}, Vec3{10, 20, 30}, Vec3{0, 180, 0}, Vec3{350, 10, 270}}) {
    Vec3 back = Quat::euler(e).eulerAngles();
    Quat a = Quat::euler(e), b = Quat::euler(back);
    // A quaternion and its negative are the same rotation, and different angles can describe one
    // rotation, so the absolute dot product is compared with 1 instead of the angles.
    float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    EXPECT_NEAR(dot, 1.0f, 1e-4f) << e.x << "," << e.y << "," << e.z;
  }
  EXPECT_NEAR(Quat::euler({0, 0, -90}).eulerAngles().z, 270, 1e-3f);
}

}  // namespace
}  // namespace engine
