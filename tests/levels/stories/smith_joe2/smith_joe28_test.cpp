// Both heroes over on the front wagon and the bar on the bolt: the rear wagon rolls away and the level passes once.
// Whoever is still behind rolls away with it, and the level reloads once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/trigger_emitter.h"
#include "engine/object/transform.h"
#include "levels/stories/smith_joe2/smith_joe2_fixture.h"
#include "levels/stories/smith_joe2/smith_joe28.h"

namespace {

using smith_joe2_test::SmithJoe2Test;

class SmithJoe28Test : public SmithJoe2Test {
 public:
  SmithJoe28Test() { open("SmithJoe28"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  // A hero dragged to a canvas x on the wagons' deck.
  void heroTo(const std::string& hero, float x) { drag("Canvas/Level/" + hero, engine::Vec2{540 + x, 900}); }
  void bar() { drag("Canvas/Level/Bar", "Canvas/Level/vida"); }
};

TEST_F(SmithJoe28Test, BothHeroesOnTheFrontWagonLeaveTheRearOneBehindOnce) {
  heroTo("Agent", 380);
  heroTo("Joe", 470);
  bar();
  EXPECT_FALSE(component<TriggerEmitter>("Canvas/Level/Bar").enabled());
  EXPECT_FALSE(dragEnabled("Canvas/Level/Agent"));
  const float rear = anchored("Canvas/Level/RearWagon").x;
  game.advance(1.5f);
  EXPECT_LT(anchored("Canvas/Level/RearWagon").x, rear - 40) << "the rear wagon rolls away";
  EXPECT_EQ(object("Canvas/Level/Agent").parent(), &object("Canvas/Level"));
  EXPECT_TRUE(shown("Canvas/Level/AgentHappy"));
  bar();  // the bar works once
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(SmithJoe28Test, WhoeverIsBehindRollsAwayAndTheLevelReloadsOnce) {
  struct Case {
    const char* name;
    float agentX, joeX;  // canvas x when the bar goes in; below 317 is the rear wagon
    std::vector<const char*> behind;
  };
  const Case kCases[] = {
      {"AgentBehind", 200, 450, {"Agent"}},
      {"JoeBehind", 450, 0, {"Joe"}},
      {"BothBehind", -100, 100, {"Agent", "Joe"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    reopen("SmithJoe28");
    heroTo("Agent", c.agentX);
    heroTo("Joe", c.joeX);
    engine::GameObject& agent = object("Canvas/Level/Agent");
    engine::GameObject& joe = object("Canvas/Level/Joe");
    bar();
    game.advance(1.2f);
    for (const char* hero : c.behind)
      EXPECT_EQ(object("Canvas/Level/RearWagon/" + std::string(hero)).parent(), &object("Canvas/Level/RearWagon"));
    EXPECT_EQ(agent.parent() == &object("Canvas/Level"), c.agentX >= 317);
    EXPECT_EQ(joe.parent() == &object("Canvas/Level"), c.joeX >= 317);
    game.advance(2.5f);
    EXPECT_TRUE(wrong().empty()) << "the wrong effect waits 3 s";
    expectFailsOnce(1);
  }
}

TEST_F(SmithJoe28Test, AHeroStandingExactlyAtTheFrontWagonsEdgeIsAboard) {
  object("Canvas/Level/Agent").transform().setAnchoredPosition({317, -40});
  object("Canvas/Level/Joe").transform().setAnchoredPosition({450, -40});
  bar();
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

}  // namespace
