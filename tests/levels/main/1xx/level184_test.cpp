// Level184 through its scene: the key, the apple and the bell hang on
// springs and are pulled up and down between the limits, each spring
// reaching down to its item; the key pulled into the lock opens the door.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/components/trigger_emitter.h"
#include "engine/physics/colliders_2d.h"
#include "levels/main/1xx/level184.h"
#include "levels/drag_fixture.h"

namespace level184_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string L = "Canvas/Level/";
const std::string Key = L + "Key", Lock = L + "Lock";

class Level184Test : public DragTest {
 protected:
  void SetUp() override { open("Prison284"); }
  Level184& level() { return component<Level184>(Level); }
  // The spring stands from its fixed top down to the item's anchored y.
  void expectSpringReaches(const std::string& item) {
    engine::Transform& spring = object(item + "Spring").transform();
    EXPECT_NEAR(spring.sizeDelta().y, spring.anchoredPosition().y - anchored(item).y, 0.01f) << item;
    EXPECT_NEAR(spring.anchoredPosition().y, 540, 0.01f) << item;
  }
};

TEST_F(Level184Test, TheKeyInTheLockOpensTheDoorOnce) {
  auto door = sound("door_open", 1);
  level().doorOpenSound = {"door_open"};
  ASSERT_TRUE(slideUntil(Key, Lock, [&] { return level().over; }));
  EXPECT_FALSE(object(Key).activeSelf());
  EXPECT_EQ(playing(door), 1);
  game.advance(0.4);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  // Another contact (raised by hand, the key being gone) adds nothing.
  component<TriggerEmitter>(Key).OnTriggerEnter2d.invoke(component<engine::BoxCollider2D>(Lock));
  game.frames(2);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_EQ(playing(door), 1);
  expectPassesOnce();
}

// An item pulled past a limit stays at it, straight below its hook.
struct PullCase {
  const char* name;
  const char* item;
  float toY;  // screen y the finger goes to
  float rests;  // anchored y it keeps
};

class Level184Pull : public Level184Test, public ::testing::WithParamInterface<PullCase> {};

TEST_P(Level184Pull, StaysWithinTheLimitsAndItsSpringFollows) {
  const PullCase& c = GetParam();
  const std::string item = L + c.item;
  const float x = anchored(item).x;
  lastPoint_ = at(item);
  press(item);
  moveTo({lastPoint_.x + 150, c.toY});
  EXPECT_NEAR(anchored(item).y, c.rests, 0.01f);
  EXPECT_NEAR(anchored(item).x, x, 0.01f);
  expectSpringReaches(item);
  release();
  game.frames(2);
  EXPECT_NEAR(anchored(item).y, c.rests, 0.01f);
  expectSpringReaches(item);
  EXPECT_FALSE(level().over);
  game.advance(1);
  EXPECT_TRUE(correct().empty());
}

INSTANTIATE_TEST_SUITE_P(Pulls, Level184Pull,
                         ::testing::Values(PullCase{"AppleToTheFloor", "Apple", 20, -420},
                                           PullCase{"BellToTheFloor", "Bell", 20, -420},
                                           PullCase{"AppleToTheBeam", "Apple", 1900, 400},
                                           PullCase{"KeyUpToTheBeam", "Key", 1900, 400},
                                           PullCase{"BellHalfWay", "Bell", 960, 0}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level184Test, GrabbingAndLettingGoPlayTheSpringSounds) {
  auto pull = sound("spring_pull", 2), let = sound("spring_let_go", 2);
  level().yayPressSound = {"spring_pull"};
  level().yayReleaseSound = {"spring_let_go"};
  lastPoint_ = at(L + "Bell");
  press(L + "Bell");
  EXPECT_EQ(playing(pull), 1);
  EXPECT_EQ(playing(let), 0);
  moveTo({lastPoint_.x, lastPoint_.y - 200});
  release();
  EXPECT_EQ(playing(let), 1);
}

}  // namespace level184_test
