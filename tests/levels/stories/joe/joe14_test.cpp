// Joe14 through its scene: one shot from the riding lift; through the three
// hearts the wolf fades and the level is won, otherwise the wolf attacks when
// the three seconds are up and the level reloads once.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.h"
#include "levels/drag_fixture.h"
#include "levels/reload_count.h"
#include "levels/stories/joe/joe14.h"

namespace joe14_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level", Shoot = Level + "/Shoot", Lift = Level + "/Lift", Wolf = Level + "/wolf";

class Joe14Test : public DragTest {
 protected:
  void SetUp() override { open("Joe14"); }
  // Shoots once the lift is at height y (it rides from -300 up to 300 in a second, and back).
  void shootAt(float y) {
    ASSERT_TRUE(runUntil([&] { return anchored(Lift).y >= y; }, 1.1));
    tap(Shoot);
    game.frames(1);
  }
  int heartsLeft() {
    int n = 0;
    for (auto* h : childrenNamed(Level, "heart")) n += h->transform().localScale().x > 0.5f;
    return n;
  }
};

TEST_F(Joe14Test, ThroughTheThreeHeartsTheWolfFadesAndTheLevelIsWonOnce) {
  shootAt(285);
  EXPECT_FALSE(interactable(Shoot));
  game.advance(1.5f);
  EXPECT_EQ(heartsLeft(), 0);
  EXPECT_EQ(component<Joe14>(Level).count, 3);
  EXPECT_TRUE(component<Joe14>(Level).over);
  game.advance(0.3f);
  EXPECT_EQ(component<engine::Image>(Wolf).color().a, 0);
  EXPECT_EQ(sprite(Lift + "/Joe"), "emoji:🙆");
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty()) << "the clock no longer runs";
}

TEST_F(Joe14Test, AMissOrAHitWolfLosesOnceWhenTheTimeIsUp) {
  struct Case {
    const char* name;
    float shootAt;  // the lift's height at the shot; above 1000: no shot
    bool wolfHit;
  };
  for (const Case& c : {Case{"NoShot", 2000, false}, Case{"Wolf", -230, true}, Case{"Between", 60, false}}) {
    SCOPED_TRACE(c.name);
    game.loadScene("Joe14");
    game.frames(1);
    level_test::ReloadCount reloads(*this);
    if (c.shootAt < 1000) shootAt(c.shootAt);
    game.advance(1);
    EXPECT_EQ(component<engine::Image>(Level + "/Life").color() == engine::Color(0, 0, 0, 1), c.wolfHit);
    EXPECT_EQ(heartsLeft(), 3);
    ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 3.5));
    expectAt(wrong()[0]->gameObject(), object(Level), object(Level));
    reloads.expectOnce();
  }
}

}  // namespace joe14_test
