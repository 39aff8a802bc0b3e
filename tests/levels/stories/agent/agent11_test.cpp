// The villain's sole: the shoe off, the feather scrubbed fast on the sole turns his face red after 1 s and wins with
// a laugh after 2 s, once; leaving the sole starts the count again.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.h"
#include "levels/drag_fixture.h"
#include "levels/stories/agent/agent11.h"

namespace agent11_test {

using level_test::DragTest;

class Agent11Test : public DragTest {
 public:
  Agent11Test() { open("Agent11"); }
  Agent11& level() { return component<Agent11>("Canvas/Level"); }
  std::string face() { return component<engine::Image>("Canvas/Level/Villain").sprite(); }
  void shoeOff() { drag("Canvas/Level/Shoe", "Canvas/Level/AgentSad"); }
  // The feather taken to a screen point and moved to and fro by step pixels
  // for about seconds; the finger stays down.
  void scrub(engine::Vec2 centre, float seconds, float step = 70) {
    lastPoint_ = at("Canvas/Level/Feather");
    press("Canvas/Level/Feather");
    moveTo(centre, 0.2f);
    scrubOn(centre, seconds, step);
  }
  void scrubOn(engine::Vec2 centre, float seconds, float step = 70) {
    for (float t = 0, side = 1; t < seconds; t += 0.1f, side = -side)
      moveTo({centre.x + side * step / 2, centre.y}, 0.1f);
  }
  engine::Vec2 sole() { return at("Canvas/Level/shoeTrig"); }
};

TEST_F(Agent11Test, TheFeatherOnTheBareSoleMakesHimLaughAndWinsOnce) {
  EXPECT_FALSE(object("Canvas/Level/tickleTrig").activeSelf());
  shoeOff();
  EXPECT_TRUE(object("Canvas/Level/tickleTrig").activeSelf());
  scrub(sole(), 1.3f);
  EXPECT_EQ(face(), "emoji:😳");
  EXPECT_FALSE(level().over);
  scrubOn(sole(), 1);
  release();
  EXPECT_EQ(face(), "emoji:😂");
  EXPECT_TRUE(object("Canvas/Level/AgentHappy").activeSelf());
  EXPECT_FALSE(object("Canvas/Level/AgentSad").activeSelf());
  scrub(sole(), 1);  // laughing already
  release();
  EXPECT_GT(runUntilPassed(), 0.5);
  game.advance(1);
  EXPECT_EQ(passes(), 1);
}

TEST_F(Agent11Test, LeavingTheSoleStartsTheCountAgain) {
  shoeOff();
  scrub(sole(), 1.3f);
  ASSERT_GT(level().timer, 1);
  moveTo(at("Canvas/Level/AgentSad"), 0.2f);
  EXPECT_FLOAT_EQ(level().timer, 0);
  EXPECT_EQ(face(), "emoji:😐");
  moveTo(sole(), 0.2f);
  scrubOn(sole(), 1.3f);
  release();
  EXPECT_FALSE(level().over) << "1.3 s twice is not 2 s in one go";
}

TEST_F(Agent11Test, OnlyAFastScrubOnTheBareSoleCounts) {
  struct Case {
    const char* name;
    bool shoeOn;
    float step;
    engine::Vec2 offset;  // from the sole
  };
  const Case kCases[] = {{"Slow", false, 4, {0, 0}}, {"BesideTheSole", false, 70, {0, 300}}, {"ShoeStillOn", true, 70, {0, 0}}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("Agent11");
    game.frames(1);
    if (!c.shoeOn) shoeOff();
    scrub(sole() + c.offset, 0);  // brought there; the rub measure settles
    game.advance(0.5f);
    const float before = level().timer;
    scrubOn(sole() + c.offset, 2.5f, c.step);
    release();
    EXPECT_FLOAT_EQ(level().timer, before);
    EXPECT_FALSE(level().over);
  }
  EXPECT_EQ(passes(), 0);
}

}  // namespace agent11_test
