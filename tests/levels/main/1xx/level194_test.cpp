// Level194 through its scene: the snowman's parts snap onto their spots,
// which appear in two waves (after the body, after the head); the two eyes
// take different spots, and the seventh snap wins after 1 s.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/object/transform.h"
#include "levels/main/1xx/level194.h"
#include "levels/drag_fixture.h"

namespace level194_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string EyeL = L + "EyeL/eyepos";
const std::string EyeR = L + "EyeR/eyepos";

class Level194Test : public DragTest {
 protected:
  void SetUp() override { open("Fitness294"); }
  Level194& level() { return component<Level194>("Canvas/Level"); }
  engine::Vec2 world(const std::string& path) { return object(path).transform().position().xy(); }
  bool shown(const std::string& spot) { return object(L + spot).activeSelf(); }
  // The part dropped on the spot's place (shown or not).
  void place(const std::string& part, const std::string& spot) { drag(L + part, spot.rfind(L, 0) == 0 ? spot : L + spot); }
  void expectSnapped(const std::string& part, const std::string& spot) {
    const engine::Vec2 p = world(L + part), s = world(spot.rfind(L, 0) == 0 ? spot : L + spot);
    EXPECT_NEAR(p.x, s.x, 0.01f) << part;
    EXPECT_NEAR(p.y, s.y, 0.01f) << part;
    EXPECT_FALSE(dragEnabled(L + part)) << part;
  }
  void bodyAndHead() {
    place("Body", "ballmedpos");
    place("Head", "headpos");
  }
};

TEST_F(Level194Test, TheSnowmanIsBuiltInTwoWavesOfSpots) {
  EXPECT_TRUE(shown("ballmedpos"));
  for (const char* s : {"headpos", "arm1pos", "arm2pos", "nosepos", "EyeL/eyepos", "EyeR/eyepos"})
    EXPECT_FALSE(shown(s)) << s;
  place("Body", "ballmedpos");
  expectSnapped("Body", "ballmedpos");
  for (const char* s : {"headpos", "arm1pos", "arm2pos"}) EXPECT_TRUE(shown(s)) << s;
  for (const char* s : {"nosepos", "EyeL/eyepos", "EyeR/eyepos"}) EXPECT_FALSE(shown(s)) << s;
  place("Head", "headpos");
  expectSnapped("Head", "headpos");
  for (const char* s : {"nosepos", "EyeL/eyepos", "EyeR/eyepos"}) EXPECT_TRUE(shown(s)) << s;
  place("Arm1", "arm1pos");
  place("Arm2", "arm2pos");
  place("Eye1", EyeL);
  place("Eye2", EyeR);
  EXPECT_EQ(level().count, 6);
  place("Nose", "nosepos");
  for (const auto& [part, spot] : std::vector<std::pair<std::string, std::string>>{
           {"Arm1", "arm1pos"}, {"Arm2", "arm2pos"}, {"Eye1", EyeL}, {"Eye2", EyeR}, {"Nose", "nosepos"}})
    expectSnapped(part, spot);
  EXPECT_EQ(level().count, 7);
  game.advance(0.95);
  EXPECT_TRUE(correct().empty());
  game.advance(0.1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // A snapped part cannot be picked up again.
  const engine::Vec2 body = world(L + "Body");
  drag(L + "Body", L + "Arm2");
  EXPECT_NEAR(world(L + "Body").x, body.x, 0.01f);
  EXPECT_EQ(level().count, 7);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

// A part dropped where it does not belong (or whose spot is not shown yet)
// stays where it was let go.
struct MissCase {
  const char* name;
  int before;  // 0 nothing placed, 1 the body, 2 the body and the head
  const char* part;
  const char* onto;
};

class Level194Miss : public Level194Test, public ::testing::WithParamInterface<MissCase> {};

TEST_P(Level194Miss, TheDroppedPartStaysWhereItWasLetGo) {
  const MissCase& c = GetParam();
  if (c.before >= 1) place("Body", "ballmedpos");
  if (c.before >= 2) place("Head", "headpos");
  const int count = level().count;
  place(c.part, c.onto);
  EXPECT_EQ(level().count, count);
  EXPECT_TRUE(dragEnabled(L + c.part));
  game.advance(0.5);
  const engine::Vec2 p = world(L + c.part), target = world(L + c.onto);
  // Let go over the spot's place, not moved onto it.
  EXPECT_LT(std::abs(p.x - target.x) + std::abs(p.y - target.y), 60.0f);
  EXPECT_TRUE(correct().empty());
}

const MissCase kMisses[] = {
    {"HeadBeforeTheBody", 0, "Head", "headpos"},
    {"ArmBeforeTheBody", 0, "Arm1", "arm1pos"},
    {"LeftArmOnTheRightArmsSpot", 1, "Arm1", "arm2pos"},
    {"EyeBeforeTheHead", 1, "Eye1", "EyeL/eyepos"},
    {"NoseOnAnEyeSpot", 2, "Nose", "EyeR/eyepos"},
    {"EyeOnAnArmSpot", 2, "Eye1", "arm1pos"},
    {"HeadOnTheBodySpotTaken", 1, "Head", "ballmedpos"},
};
INSTANTIATE_TEST_SUITE_P(Spots, Level194Miss, ::testing::ValuesIn(kMisses),
                         [](const auto& i) { return std::string(i.param.name); });

// The eyes in either order and onto either spot: each spot takes one eye.
struct EyesCase {
  const char* name;
  const char* first;
  const char* second;
  const char* secondOnto;  // the spot the second eye is dropped on first
};

class Level194Eyes : public Level194Test, public ::testing::WithParamInterface<EyesCase> {
 protected:
  // To the left spot from the left, so that an eye from the right does not
  // cross the right spot (and snap there) on its way.
  void toLeftSpot(const std::string& eye) {
    drag(L + eye, at(L + "headpos") + engine::Vec2{-300, 0});
    place(eye, EyeL);
  }
};

TEST_P(Level194Eyes, TheTwoEyesTakeTwoSpots) {
  const EyesCase& c = GetParam();
  bodyAndHead();
  toLeftSpot(c.first);
  expectSnapped(c.first, EyeL);
  EXPECT_FALSE(object(EyeL).activeSelf());
  if (std::string(c.secondOnto) == EyeL) {
    // Onto the used spot, a little aside so that it can be picked up again
    // past the snapped eye: the spot is gone and the eye stays loose.
    drag(L + c.second, at(L + "headpos") + engine::Vec2{-300, 0});
    drag(L + c.second, at(EyeL) + engine::Vec2{-25, 0});
    EXPECT_TRUE(dragEnabled(L + c.second));
    EXPECT_EQ(level().count, 3);
    lastPoint_ = at(EyeL) + engine::Vec2{-45, 0};
    fingerDown(0, lastPoint_);
    moveTo(at(EyeR) + engine::Vec2{-20, 0});
    release();
  } else {
    place(c.second, c.secondOnto);
  }
  expectSnapped(c.second, EyeR);
  EXPECT_EQ(level().count, 4);
  EXPECT_TRUE(level().eye1Snapped);
  EXPECT_TRUE(level().eye2Snapped);
}

const EyesCase kEyes[] = {
    {"FirstEyeLeft", "Eye1", "Eye2", EyeR.c_str()},
    {"SecondEyeLeft", "Eye2", "Eye1", EyeR.c_str()},
    {"BothOntoTheLeftSpot", "Eye1", "Eye2", EyeL.c_str()},
};
INSTANTIATE_TEST_SUITE_P(Order, Level194Eyes, ::testing::ValuesIn(kEyes),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level194Test, TheNoseAndTheFirstEyeComeToTheFrontWhenPickedUp) {
  engine::Transform& level = object("Canvas/Level").transform();
  for (const char* part : {"Nose", "Eye1"}) {
    press(L + part);
    EXPECT_EQ(object(L + part).transform().siblingIndex(), level.childCount() - 1) << part;
    release();
  }
  // The second eye already lies on top.
  press(L + "Head");
  release();
  EXPECT_LT(object(L + "Head").transform().siblingIndex(), object(L + "Eye2").transform().siblingIndex());
}

}  // namespace level194_test
