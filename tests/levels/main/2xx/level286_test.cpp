// Level286 through its scene: the boy stands at his start plus twice the
// rope's anchored position; the rope reaching the girl snaps everything
// together.
#include <gtest/gtest.h>

#include <string>

#include "core/components/trigger_emitter.h"
#include "levels/main/2xx/level286.h"
#include "levels/drag_fixture.h"

namespace level286_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Rope = L + "Rope", Boy = L + "Boy", Girl = L + "Girl";
const engine::Vec2 kBoyStart{450, 0};  // the scene's

class Level286Test : public DragTest {
 protected:
  bool met() { return !component<TriggerEmitter>(Rope).enabled(); }
  static void expectNear(engine::Vec2 a, engine::Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 0.01f);
    EXPECT_NEAR(a.y, b.y, 0.01f);
  }
};

struct PullCase {
  const char* name;
  float by;  // screen pixels the finger moves the rope
};

class Level286Pulls : public Level286Test, public ::testing::WithParamInterface<PullCase> {};

TEST_P(Level286Pulls, TheBoyFollowsAtTwiceTheRopesPosition) {
  const PullCase& c = GetParam();
  open("CaptainMary386");
  expectNear(anchored(Boy), kBoyStart);
  lastPoint_ = at(Rope);
  press(Rope);
  moveTo(lastPoint_ + engine::Vec2{c.by, 0});
  EXPECT_FALSE(met());
  EXPECT_NEAR(anchored(Rope).x, c.by, 0.01f);
  EXPECT_NEAR(anchored(Boy).x, kBoyStart.x + 2 * c.by, 0.01f);
  EXPECT_NEAR(anchored(Boy).y, kBoyStart.y, 0.01f);
  release();
  game.advance(2);
  EXPECT_TRUE(correct().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, Level286Pulls,
                         ::testing::Values(PullCase{"ALittleLeft", -60}, PullCase{"NotYetAtTheGirl", -80},
                                           PullCase{"Right", 40}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Level286Test, TheRopeAtTheGirlSnapsThemTogether) {
  open("CaptainMary386");
  ASSERT_TRUE(slideUntil(Rope, Girl, [&] { return met(); }));
  EXPECT_FALSE(dragEnabled(Rope));
  expectNear(anchored(Rope), anchored(Girl));
  expectNear(anchored(Boy), kBoyStart + anchored(Girl) * 2);
  game.advance(0.95f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.1f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // Nothing moves any more.
  drag(Rope, at(Rope) + engine::Vec2{300, 0});
  expectNear(anchored(Rope), anchored(Girl));
  expectNear(anchored(Boy), kBoyStart + anchored(Girl) * 2);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

TEST_F(Level286Test, TheBoyTakesTwiceThePositionNotTwiceTheMove) {
  open("CaptainMary386");
  // A rope moved off the middle by anything at all puts the boy at twice
  // its position from his start, from the next frame on.
  object(Rope).transform().setAnchoredPosition({-30, 20});
  game.frames(1);
  expectNear(anchored(Boy), kBoyStart + engine::Vec2{-60, 40});
  lastPoint_ = at(Rope);
  press(Rope);
  moveTo(lastPoint_ + engine::Vec2{-20, 0});
  EXPECT_NEAR(anchored(Boy).x, kBoyStart.x - 100, 0.01f);
  EXPECT_NEAR(anchored(Boy).y, kBoyStart.y + 40, 0.01f);
  release();
}

}  // namespace level286_test
