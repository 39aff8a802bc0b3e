// Level243 through its scene: drag the cloud into the band below the top
// of the cliff, then jump: the cat hops onto the cloud and on to the top.
// Anywhere else it falls into the pit and comes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/components/draggable_item.h"
#include "levels/main/2xx/level243.h"
#include "levels/drag_fixture.h"

namespace level243_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";

class Level243Test : public DragTest {
 protected:
  void expectCatAt(const engine::Vec3& p) {
    EXPECT_NEAR(world(L + "Cat").x, p.x, 0.5f);
    EXPECT_NEAR(world(L + "Cat").y, p.y, 0.5f);
  }
  void raiseCloud(float dy) {
    if (dy != 0) drag(L + "Cloud", at(L + "Cloud") + engine::Vec2{0, dy});
  }
};

struct CloudCase {
  const char* name;
  float dy;       // screen points the cloud is dragged up from -540
  float cloudY;   // where it stands then
  bool wins;
};

class Level243Clouds : public Level243Test, public ::testing::WithParamInterface<CloudCase> {};

TEST_P(Level243Clouds, OnlyACloudInsideTheBandCarriesTheCat) {
  const CloudCase& c = GetParam();
  open("SmithJoe2343");
  engine::Vec2 catStart = anchored(L + "Cat");
  raiseCloud(c.dy);
  EXPECT_NEAR(anchored(L + "Cloud").y, c.cloudY, 0.001f);
  tap(L + "Jump");
  game.frames(1);
  EXPECT_FALSE(interactable(L + "Jump"));
  EXPECT_FALSE(dragEnabled(L + "Cloud"));
  if (!c.wins) {
    engine::Vec3 fallEnd = world(L + "Fall3");
    game.advance(1.95f);
    EXPECT_TRUE(wrong().empty());
    game.advance(0.1f);
    expectCatAt(fallEnd);
    ASSERT_EQ(wrong().size(), 1u);
    expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    game.advance(3.1f);
    EXPECT_TRUE(wrong().empty());
    EXPECT_NEAR(anchored(L + "Cat").x, catStart.x, 0.01f);
    EXPECT_NEAR(anchored(L + "Cat").y, catStart.y, 0.01f);
    EXPECT_TRUE(interactable(L + "Jump"));
    EXPECT_TRUE(dragEnabled(L + "Cloud"));
    // The cloud stays where the player left it.
    EXPECT_NEAR(anchored(L + "Cloud").y, c.cloudY, 0.001f);
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(passes(), 0);
    return;
  }
  // Through the point on the cloud at half time, then to the top.
  engine::Vec3 onCloud = world(L + "Cloud/OnCloud2");
  game.advance(0.9f);
  float closest = 1e9f;
  for (int i = 0; i < 12; ++i, game.frames(1)) closest = std::min(closest, (world(L + "Cat") - onCloud).length());
  EXPECT_LT(closest, 1);
  game.advance(0.9f);
  expectCatAt(world(L + "ToTop2"));
  EXPECT_TRUE(wrong().empty());
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // Nothing answers any more: the button is off, the cloud stays.
  tap(L + "Jump");
  raiseCloud(-300);
  EXPECT_NEAR(anchored(L + "Cloud").y, c.cloudY, 0.001f);
  game.advance(0.5f);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Clouds, Level243Clouds,
                         ::testing::Values(CloudCase{"LeftInThePit", 0, -540, false},
                                           CloudCase{"InTheBand", 640, 100, true},
                                           CloudCase{"JustAboveTheLowerBound", 541, 1, true},
                                           CloudCase{"AtTheLowerBound", 540, 0, false},
                                           CloudCase{"AtTheUpperBound", 740, 200, false},
                                           CloudCase{"JustBelowTheUpperBound", 739, 199, true},
                                           CloudCase{"AsHighAsItGoes", 1000, 250, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level243Test, AJumpWhileTheCloudIsHeldStopsItWithoutADragEnd) {
  open("SmithJoe2343");
  int ended = 0;
  component<DraggableItem>(L + "Cloud").DragEndedEvent.addListener([&ended] { ++ended; });
  lastPoint_ = at(L + "Cloud");
  press(L + "Cloud");
  moveTo(lastPoint_ + engine::Vec2{0, 640});
  fingerDown(1, L + "Jump");
  fingerUp(1);
  EXPECT_FALSE(component<DraggableItem>(L + "Cloud").dragging);
  moveTo(lastPoint_ + engine::Vec2{0, -400});
  release();
  EXPECT_NEAR(anchored(L + "Cloud").y, 100, 0.001f);
  EXPECT_EQ(ended, 0);
  game.advance(2.1f);
  EXPECT_EQ(correct().size(), 1u);
}

TEST_F(Level243Test, TheFallFollowsTheMarkersAsTheyStoodAtTheStart) {
  open("SmithJoe2343");
  engine::Vec3 fallEnd = world(L + "Fall3");
  object(L + "Fall3").transform().setPosition(fallEnd + engine::Vec3{300, 700, 0});
  tap(L + "Jump");
  game.advance(2.05f);
  expectCatAt(fallEnd);
}

}  // namespace level243_test
