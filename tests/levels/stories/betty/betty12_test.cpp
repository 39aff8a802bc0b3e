// The car ride: belted, Betty stays in her seat when the car stops and the
// others fly out; unbelted at the pull, she flies out too and the level
// fails once.
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/collider_2d.h"
#include "levels/stories/betty/betty_fixture.h"

namespace betty12_test {

using betty_test::BettyTest;

constexpr const char* kEnd = "Canvas/Level/BeltEnd";

class Betty12Test : public BettyTest {
 public:
  Betty12Test() { open("Betty12"); }
  void buckle() { drag(kEnd, "Canvas/Level/Car/beltTrig"); }
  void stop() {
    tap("Canvas/Level/Car/Stop");
    game.frames(2);
  }
  // Still in the car, or flown out under the level.
  bool inTheCar(const std::string& name) { return object("Canvas/Level").find(name) == nullptr; }
};

TEST_F(Betty12Test, BeltedSheStaysInWhileTheOthersFlyOutAndPassesOnce) {
  buckle();
  EXPECT_TRUE(object("Canvas/Level/Car/Betty/Belt").activeSelf());
  stop();
  EXPECT_FALSE(object("Canvas/Level/Car/Stop").activeSelf()) << "the brake is pulled once";
  EXPECT_FALSE(inTheCar("Man"));
  EXPECT_FALSE(inTheCar("Grandma"));
  EXPECT_TRUE(inTheCar("Betty"));
  game.advance(2.1);
  EXPECT_TRUE(object("Canvas/Level/Car/Betty/Relieved").activeSelf());
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Betty12Test, TheBeltEndDroppedAwayStaysLooseAndDull) {
  drag(kEnd, at(kEnd) + engine::Vec2{-250, 150});
  EXPECT_FALSE(object("Canvas/Level/Car/Betty/Belt").activeSelf());
  EXPECT_TRUE(object(kEnd).activeSelf());
  EXPECT_FALSE(component<engine::Collider2D>(kEnd).enabled());
}

struct LostCase {
  const char* name;
  std::function<void(Betty12Test&)> before, after;  // the pull between them
};

TEST_F(Betty12Test, UnbeltedAtThePullSheFliesOutAndTheLevelFailsOnce) {
  const LostCase kCases[] = {
      {"NoBelt", [](Betty12Test&) {}, [](Betty12Test&) {}},
      {"BeltDroppedAway", [](Betty12Test& t) { t.drag(kEnd, t.at(kEnd) + engine::Vec2{-250, 150}); },
       [](Betty12Test&) {}},
      {"BeltFastenedAfterThePull", [](Betty12Test&) {}, [](Betty12Test& t) { t.buckle(); }},
  };
  for (const LostCase& c : kCases) {
    SCOPED_TRACE(c.name);
    reopen("Betty12");
    c.before(*this);
    stop();
    EXPECT_FALSE(inTheCar("Betty"));
    c.after(*this);
    expectFailsOnce(3);
  }
}

}  // namespace betty12_test
