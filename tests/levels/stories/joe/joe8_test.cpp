// Joe8 through its scene: the four heads dragged into the arrow's path are
// all hit by the one shot and win; any other count loses once and reloads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/button_extended.h"
#include "engine/physics/rigidbody_2d.h"
#include "levels/drag_fixture.h"
#include "levels/reload_count.h"
#include "levels/stories/joe/joe8.h"

namespace joe8_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level", Joe = Level + "/Joe", Arrow = Level + "/Arrow";

std::string head(int i) { return Level + "/Head" + std::to_string(i); }

class Joe8Test : public DragTest {
 protected:
  void SetUp() override { open("Joe8"); }
  // Head i onto the arrow's path, the n-th place along it.
  void line(int i, int place) { drag(head(i), at(Arrow) + engine::Vec2{170.f + 160.f * static_cast<float>(place), 0}); }
  void shoot() {
    tap(Joe);
    game.frames(2);
  }
  engine::BodyType2D body(int i) { return component<engine::Rigidbody2D>(head(i)).bodyType(); }
};

TEST_F(Joe8Test, FourHeadsInLineAreHitByOneArrowAndWinOnce) {
  for (int i = 1; i <= 4; ++i) line(i, i - 1);
  const double shot = now();
  shoot();
  EXPECT_FALSE(component<ButtonExtended>(Joe).interactable);
  runTo(shot, 1.45);
  EXPECT_EQ(component<Joe8>(Level).count, 4);
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(object(head(i)).activeSelf());
  shoot();  // one shot only
  runTo(shot, 1.88);
  EXPECT_TRUE(correct().empty());
  runTo(shot, 2.1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Joe8Test, AnyOtherCountLosesOnceAfterTheFlight) {
  struct Case {
    const char* name;
    int inLine;
  };
  for (const Case& c : {Case{"NoHead", 0}, Case{"ThreeHeads", 3}}) {
    SCOPED_TRACE(c.name);
    game.loadScene("Joe8");
    game.frames(1);
    level_test::ReloadCount reloads(*this);
    for (int i = 1; i <= c.inLine; ++i) line(i, i - 1);
    const double shot = now();
    shoot();
    runTo(shot, 1.45);
    EXPECT_TRUE(wrong().empty());
    runTo(shot, 1.6);
    ASSERT_EQ(wrong().size(), 1u);
    expectAt(wrong()[0]->gameObject(), object(Level), object(Level));
    EXPECT_EQ(component<Joe8>(Level).count, c.inLine);
    reloads.expectOnce();
    EXPECT_TRUE(component<ButtonExtended>(Joe).interactable) << "the level starts afresh";
  }
}

TEST_F(Joe8Test, OnlyTheHeadInHandMovesByPhysics) {
  press(head(2));
  EXPECT_EQ(body(2), engine::BodyType2D::Dynamic);
  for (int i : {1, 3, 4}) EXPECT_EQ(body(i), engine::BodyType2D::Kinematic);
  release();
  press(head(3));
  EXPECT_EQ(body(2), engine::BodyType2D::Kinematic);
  EXPECT_EQ(body(3), engine::BodyType2D::Dynamic);
  release();
  // After the shot a head still changes hands, and nothing else happens.
  shoot();
  press(head(1));
  EXPECT_EQ(body(1), engine::BodyType2D::Dynamic);
  EXPECT_EQ(body(3), engine::BodyType2D::Kinematic);
  release();
}

}  // namespace joe8_test
