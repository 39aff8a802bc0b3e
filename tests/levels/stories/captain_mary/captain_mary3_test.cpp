// CaptainMary3 through its scene: a whirlpool takes the ship and brings it
// up at the other; it is taken again only once it has left the one it came
// up in; the island wins once, the rocks fail.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "levels/drag_fixture.h"
#include "levels/stories/captain_mary/captain_mary3.h"

namespace captain_mary3_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Ship = Level + "/Ship", Whirl1 = Level + "/Whirl1", Whirl2 = Level + "/Whirl2",
                  Island = Level + "/goodPlace", Wall = Level + "/wall";

class CaptainMary3Test : public DragTest {
 public:
  CaptainMary3Test() { open("CaptainMary3"); }
  CaptainMary3& level() { return component<CaptainMary3>(Level); }
  bool near(const std::string& a, const std::string& b) {
    const engine::Vec3 p = world(a), q = world(b);
    return std::abs(p.x - q.x) < 1 && std::abs(p.y - q.y) < 1;
  }
  // The ship into a whirlpool and the whole sinking and coming up.
  void through(const std::string& whirl) {
    drag(Ship, whirl);
    game.advance(4.2);
  }
};

TEST_F(CaptainMary3Test, ThroughTheNearWhirlpoolToTheIslandWinsOnce) {
  through(Whirl1);
  EXPECT_TRUE(near(Ship, Whirl2));
  EXPECT_EQ(level().lastWhirl, 2);
  EXPECT_FALSE(level().canTouch) << "still in the whirlpool it came up in";
  EXPECT_TRUE(object(Level + "/FrontWater").activeSelf());
  EXPECT_TRUE(dragEnabled(Ship));
  drag(Ship, Island);
  EXPECT_TRUE(level().over);
  drag(Ship, Whirl2);  // off the island and back: nothing more
  drag(Ship, Island);
  game.advance(2.5);
  EXPECT_EQ(passes(), 0) << "the win waits 3 s";
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(CaptainMary3Test, TheShipLeavesTheWhirlpoolItCameUpInBeforeOneTakesItAgain) {
  through(Whirl1);
  drag(Ship, at(Whirl2) + engine::Vec2{0, 300});
  EXPECT_TRUE(level().canTouch);
  through(Whirl2);
  EXPECT_TRUE(near(Ship, Whirl1));
  EXPECT_EQ(level().lastWhirl, 1);
  EXPECT_EQ(passes(), 0);
  EXPECT_TRUE(wrong().empty());
}

struct Wreck {
  const char* name;
  std::function<void(CaptainMary3Test&)> before;
};

TEST_F(CaptainMary3Test, TheRocksFailOnceWhateverTheWhirlpoolsAllow) {
  const Wreck kCases[] = {
      {"StraightAway", [](CaptainMary3Test&) {}},
      {"JustUpAtTheFarWhirlpool", [](CaptainMary3Test& t) { t.through(Whirl1); }},
  };
  for (const Wreck& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("CaptainMary3");
    game.frames(1);
    int loads = 0;
    auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
    c.before(*this);
    drag(Ship, Wall);
    EXPECT_EQ(wrong().size(), 1u);
    EXPECT_FALSE(dragEnabled(Ship));
    EXPECT_FALSE(dragEnabled(Whirl1));
    EXPECT_FALSE(dragEnabled(Whirl2));
    ASSERT_TRUE(runUntil([&] { return loads > 0; }, 5));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(passes(), 0);
    game.scenes().sceneLoaded.removeListener(key);
  }
}

}  // namespace captain_mary3_test
