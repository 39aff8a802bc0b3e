// The villain's disguise: the fan blows the wig and hairpiece off, the hairpiece gone far enough frees the glasses,
// and the glasses taken off win once.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/transform.h"
#include "levels/drag_fixture.h"
#include "levels/stories/agent/agent8.h"

namespace agent8_test {

using level_test::DragTest;

// Drives the Agent8 scene by touch and reads the outcome from object positions, the level's own
// fields and the pass count. The first test runs the chain in the order the level demands, hair
// before glasses, with holdFanAt doing the blowing. The other two take a rule apiece: how the push
// builds and fades, and how far the glasses must move.
class Agent8Test : public DragTest {
 public:
  Agent8Test() { open("Agent8"); }
  Agent8& level() { return component<Agent8>("Canvas/Level"); }
  engine::Vec2 pos(const std::string& path) { return object(path).transform().anchoredPosition(); }
  // The fan held still at a screen point for seconds, then let go.
  void holdFanAt(engine::Vec2 point, float seconds) {
    lastPoint_ = at("Canvas/Level/Fan");
    press("Canvas/Level/Fan");
    moveTo(point, 0.2f);
    game.advance(seconds);
    release();
  }
  // Right of the hairpiece, touching it and the wig.
  engine::Vec2 besideHair() { return at("Canvas/Level/hair") + engine::Vec2{160, 0}; }
};

TEST_F(Agent8Test, TheDisguiseBlownOffAndTheGlassesTakenWinOnce) {
  const engine::Vec2 glasses = pos("Canvas/Level/Glasses");
  drag("Canvas/Level/Glasses", "Canvas/Level/Fan");
  EXPECT_EQ(pos("Canvas/Level/Glasses"), glasses) << "the glasses hold while the hair is on";
  holdFanAt(besideHair(), 2.5f);
  EXPECT_GT((pos("Canvas/Level/hair") - level().hairStartPos).length(), 50);
  EXPECT_EQ(pos("Canvas/Level/HairBack"), pos("Canvas/Level/hair")) << "the back of the hair goes with it";
  EXPECT_TRUE(level().isGlassesEnabled);
  drag("Canvas/Level/Glasses", "Canvas/Level/Fan");
  EXPECT_TRUE(level().over);
  // Moving the glasses again after the win must not add a second pass; the count below is read a
  // second later to catch one.
  drag("Canvas/Level/Glasses", "Canvas/Level/Face");
  EXPECT_GT(runUntilPassed(), 1);
  game.advance(1);
  EXPECT_EQ(passes(), 1);
}

TEST_F(Agent8Test, TheFanHeldStillKeepsPushingTheWigAway) {
  const engine::Vec2 start = pos("Canvas/Level/peruk");
  lastPoint_ = at("Canvas/Level/Fan");
  press("Canvas/Level/Fan");
  moveTo(at("Canvas/Level/peruk") + engine::Vec2{0, -90}, 0.2f);  // under the wig's middle
  game.advance(0.5f);
  const float early = (pos("Canvas/Level/peruk") - start).length();
  // Another half second at about 50 units a second adds some 25, so the margin of 15 below leaves
  // room for a slow start.
  game.advance(0.5f);
  const float later = (pos("Canvas/Level/peruk") - start).length();
  // Done within one frame, so the fan hardly pushes on its way out; the two frames after the
  // release let the touch flag clear.
  moveTo(at("Canvas/Level/Fan") + engine::Vec2{0, 400}, 1.0f / 60);  // the fan taken away
  release();
  game.frames(2);
  ASSERT_FALSE(level().isPerukTouching);
  EXPECT_GT(early, 5);
  EXPECT_GT(later, early + 15) << "about 50 units a second while touched";
  EXPECT_GT(pos("Canvas/Level/peruk").y, start.y) << "away from the fan below it";
  const engine::Vec2 letGo = pos("Canvas/Level/peruk");
  game.advance(1);
  EXPECT_LT((pos("Canvas/Level/peruk") - letGo).length(), 15) << "the push dies away once the fan has gone";
}

TEST_F(Agent8Test, OnlyGlassesMovedMoreThanFiftyWin) {
  struct Case {
    float by;
    bool wins;
  };
  // The limit is strict: a shift of exactly 50 leaves the level running, 51 ends it.
  const Case kCases[] = {{50, false}, {51, true}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.by);
    game.loadScene("Agent8");
    game.frames(1);
    const int before = passes();
    engine::Transform& t = object("Canvas/Level/Glasses").transform();
    // Set directly rather than dragged, so the distance is exact and the hair plays no part.
    t.setAnchoredPosition(t.anchoredPosition() + engine::Vec2{0, -c.by});
    game.frames(2);
    EXPECT_EQ(level().over, c.wins);
    game.advance(5);
    EXPECT_EQ(passes() - before, c.wins ? 1 : 0);
  }
}

}  // namespace agent8_test
