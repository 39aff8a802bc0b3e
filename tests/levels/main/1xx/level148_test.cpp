// Level148 through its scene: the spider turns green in the paint (tagged
// "Enemy") and only then scares the boy (tagged "Player"), who runs off to
// x 143 over 2 s before the win; the other creatures glide back over 1 s
// when let go and can be caught on the way.
#include <gtest/gtest.h>

#include <string>

#include "core/components/draggable_item.h"
#include "engine/ui/image.h"
#include "levels/main/1xx/level148.h"
#include "levels/drag_fixture.h"

namespace level148_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string L = "Canvas/Level/";
const std::string Spider = L + "Spider", Paint = L + "Paint", Boy = L + "Boy", Fleeing = L + "Fleeing",
                  Runner = L + "Fleeing/Runner";

class Level148Test : public DragTest {
 protected:
  void SetUp() override { open("Betty248"); }
  Level148& level() { return component<Level148>(Level); }
  // Checks that the scare has not happened: the standing boy and the spider are shown, the fleeing
  // picture is hidden and the level is not over.
  void expectBoyStays() {
    EXPECT_TRUE(object(Boy).activeSelf());
    EXPECT_FALSE(object(Fleeing).activeSelf());
    EXPECT_TRUE(object(Spider).activeSelf());
    EXPECT_FALSE(level().over);
  }
};

// One order of visits for the spider. With boyVisitsFirst above 0 it meets the boy while still
// unpainted, which must change nothing; with paintVisits at 2 the second dip must leave it green.
struct Route {
  const char* name;
  int boyVisitsFirst;  // drops on the boy before the paint
  int paintVisits;
};

class Level148Route : public Level148Test, public ::testing::WithParamInterface<Route> {};

TEST_P(Level148Route, TheGreenSpiderScaresTheBoyAwayAndWinsOnce) {
  const Route& c = GetParam();
  for (int i = 0; i < c.boyVisitsFirst; ++i) {
    drag(Spider, Boy);
    // Longer than the 2 s run, so a scare started by mistake would have reached its win by now.
    game.advance(2.5);
    expectBoyStays();
    EXPECT_EQ(sprite(Spider), "emoji:🕷️");
    EXPECT_TRUE(correct().empty());
  }
  for (int i = 0; i < c.paintVisits; ++i) {
    drag(Spider, Paint);
    EXPECT_TRUE(level().spiderTurned);
    EXPECT_EQ(sprite(Spider), "spider_green");
    // The green picture has its own proportions, so the size must follow the new sprite.
    EXPECT_EQ(object(Spider).transform().sizeDelta(), component<engine::Image>(Spider).nativeSize());
    expectBoyStays();
  }
  float runnerStart = object(Runner).transform().anchoredPosition().x;
  // Stops at the frame the level ends, so the times below count from the scare and not from the
  // end of a full drag.
  ASSERT_TRUE(slideUntil(Spider, Boy, [this] { return level().over; }));
  EXPECT_FALSE(object(Boy).activeSelf());
  EXPECT_TRUE(object(Fleeing).activeSelf());
  EXPECT_FALSE(object(Spider).activeSelf());
  game.advance(1);
  float x = object(Runner).transform().anchoredPosition().x;
  // Halfway through the run the runner must be strictly between its start and its goal, which
  // tells a glide from a jump.
  EXPECT_GT(x, runnerStart + 1);
  EXPECT_LT(x, Level148::kFlyToX - 1);
  EXPECT_TRUE(correct().empty());
  game.advance(0.9);
  EXPECT_TRUE(correct().empty());
  // 1 + 0.9 + 0.1 makes the full 2 s: the runner arrives and the win appears together.
  game.advance(0.1);
  EXPECT_NEAR(object(Runner).transform().anchoredPosition().x, Level148::kFlyToX, 0.01f);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object(Level));
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Routes, Level148Route,
                         ::testing::Values(Route{"PaintThenBoy", 0, 1}, Route{"BoyFirstDoesNothing", 1, 1},
                                           Route{"PaintTwice", 0, 2}, Route{"BoyTwiceFirst", 2, 1}),
                         [](const auto& i) { return std::string(i.param.name); });

class Level148Decoy : public Level148Test, public ::testing::WithParamInterface<const char*> {};

TEST_P(Level148Decoy, GlidesBackOverASecondAndCanBeCaughtOnTheWay) {
  std::string decoy = L + GetParam();
  engine::Vec2 start = at(decoy);
  drag(decoy, Boy);
  engine::Vec2 dropped = at(decoy);
  // The drop must be well away from the start, or the halfway checks below could not tell a glide
  // from standing still.
  ASSERT_GT(engine::Vec2::distance(dropped, start), 100);
  expectBoyStays();
  game.advance(0.5);
  engine::Vec2 mid = at(decoy);
  EXPECT_GT(engine::Vec2::distance(mid, start), 10);
  // After half of the one-second glide the creature has left the drop point but is not home yet.
  EXPECT_LT(engine::Vec2::distance(mid, start), engine::Vec2::distance(dropped, start) - 10);
  // Caught: it stops where it is and follows the finger only.
  lastPoint_ = mid;
  game.input().touchDown(0, mid);
  game.frames(1);
  // Only about 0.5 s of the glide was left, so a glide that went on under the finger would have
  // brought the creature home by now.
  game.advance(0.6);
  EXPECT_LT(engine::Vec2::distance(at(decoy), mid), 1);
  release();
  // Let go again, it takes a new glide of one second, however short the way that is left.
  game.advance(1.05);
  EXPECT_LT(engine::Vec2::distance(at(decoy), start), 0.5f);
  EXPECT_TRUE(correct().empty());
}

INSTANTIATE_TEST_SUITE_P(Creatures, Level148Decoy, ::testing::Values("Mouse", "Ghost", "Scorpion"));

}  // namespace level148_test
