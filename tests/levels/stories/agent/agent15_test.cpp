// Crossfire: the agent pulled out of the line just after a shot lets each bullet fly on into the other gunman, and
// both fall and win once; a bullet that hits him fails once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/transform.h"
#include "engine/ui/image.h"
#include "levels/drag_fixture.h"

namespace agent15_test {

using level_test::DragTest;

class Agent15Test : public DragTest {
 public:
  Agent15Test() { open("Agent15"); }
  float bulletX(int i) { return object("Canvas/Level/Bullet" + std::to_string(i)).transform().anchoredPosition().x; }
  // Pulled up out of the line (screen points are y up).
  void dodge() { drag("Canvas/Level/Agent", at("Canvas/Level/Agent") + engine::Vec2{0, 200}); }
  void expectFailsOnce() {
    int loads = 0;
    auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
    ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 5));
    EXPECT_EQ(wrong().size(), 1u);
    ASSERT_TRUE(runUntil([&] { return loads > 0; }, 5));
    EXPECT_EQ(loads, 1);
    game.scenes().sceneLoaded.removeListener(key);
  }
};

TEST_F(Agent15Test, DodgedBulletsHitTheGunmenAndWinOnce) {
  game.advance(2.9f);
  EXPECT_FLOAT_EQ(bulletX(1), -130) << "no shot before 3 s";
  game.advance(0.2f);  // the first shot has flown a little
  dodge();
  ASSERT_TRUE(runUntil([&] { return !object("Canvas/Level/Bullet1").activeSelf(); }, 3)) << "a gunman is hit";
  EXPECT_FALSE(object("Canvas/Level/Bullet2").activeSelf());
  game.advance(1.1f);
  EXPECT_EQ(component<engine::Image>("Canvas/Level/Agent").sprite(), "emoji:😎");
  EXPECT_NEAR(object("Canvas/Level/guy1").transform().localEulerAngles().z, 270, 1);
  EXPECT_NEAR(object("Canvas/Level/guy2").transform().localEulerAngles().z, 270, 1);
  EXPECT_GT(runUntilPassed(), 1);
  game.advance(1);
  EXPECT_EQ(passes(), 1);
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Agent15Test, StandingInTheLineOfFireFailsOnce) {
  game.advance(5);
  EXPECT_NEAR(object("Canvas/Level/Agent").transform().localEulerAngles().z, 270, 1) << "he falls";
  expectFailsOnce();
  EXPECT_EQ(passes(), 0);
}

// Each bullet hurts the agent through its own collider only.
TEST_F(Agent15Test, EachBulletHitsTheAgentThroughItsOwnColliderOnly) {
  struct Case {
    const char* name;
    std::vector<std::string> hidden;
  };
  const Case kCases[] = {{"FirstBulletThroughAgent", {"Canvas/Level/Agent/agentHitbox", "Canvas/Level/Bullet2"}},
                         {"SecondBulletThroughAgentHitbox", {"Canvas/Level/Agent/agent", "Canvas/Level/Bullet1"}}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("Agent15");
    game.frames(1);
    const int before = passes();
    for (const std::string& path : c.hidden) object(path).setActive(false);
    EXPECT_TRUE(runUntil([&] { return passes() > before; }, 12));
    EXPECT_TRUE(wrong().empty()) << "the bullet flies through him";
    ASSERT_TRUE(game.runUntilScene("NextLevel"));
  }
}

}  // namespace agent15_test
