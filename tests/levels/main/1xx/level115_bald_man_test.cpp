// Level 115 through its scene: the bald man is lifted to the hat stuck on
// its hook (never below the ground he stands on); the scene's own listeners
// put the hat on and pass the level.
#include <gtest/gtest.h>

#include <string>

#include "core/components/draggable_item.h"
#include "levels/main/1xx/level115_bald_man.h"
#include "levels/drag_fixture.h"

namespace level115_bald_man_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Man = L + "BaldMan", Hat = L + "Hat", HatOn = Man + "/Hat";

class Level115Test : public DragTest {
 protected:
  void SetUp() override { open("Agent215"); }
  engine::Vec3 man() { return object(Man).transform().position(); }
};

struct Pull {
  const char* name;
  engine::Vec2 by;      // the finger's move, screen pixels (y up)
  bool followsHeight;   // false: he stays at his start height
};

class Level115Pulls : public Level115Test, public ::testing::WithParamInterface<Pull> {};

TEST_P(Level115Pulls, HeFollowsSidewaysAndUpButNeverGoesBelowTheGround) {
  const Pull& p = GetParam();
  engine::Vec3 start = man();
  engine::Vec2 from = at(Man);
  lastPoint_ = from;
  press(Man);
  moveTo(from + p.by);
  engine::Vec3 held = man();
  release();
  EXPECT_NEAR(held.x - start.x, p.by.x, 2);
  EXPECT_NEAR(held.y - start.y, p.followsHeight ? p.by.y : 0, 2);
  EXPECT_EQ(held.z, 0);
  EXPECT_NEAR(man().y, held.y, 0.01f);  // he stays where he was let go
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(passes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Pulls, Level115Pulls,
                         ::testing::Values(Pull{"Down", {0, -300}, false}, Pull{"DownAndLeft", {-250, -200}, false},
                                           Pull{"Right", {280, 0}, true}, Pull{"Up", {0, 250}, true},
                                           Pull{"UpAndLeft", {-200, 150}, true}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(Level115Test, GrabbingHimPlaysHisSoundEachTime) {
  auto grunt = sound("grunt", 1);
  component<Level115BaldMan>(Man).ses.name = "grunt";
  press(Man);
  EXPECT_EQ(playing(grunt), 1);
  release();
  game.advance(1.2f);
  EXPECT_EQ(playing(grunt), 0);
  press(Man);
  EXPECT_EQ(playing(grunt), 1);
  release();
}

TEST_F(Level115Test, TheHatStaysOnItsHook) {
  engine::Vec3 hat = object(Hat).transform().position();
  drag(Hat, Man);
  engine::Vec3 now = object(Hat).transform().position();
  EXPECT_EQ(now.x, hat.x);
  EXPECT_EQ(now.y, hat.y);
  EXPECT_TRUE(object(Hat).activeSelf());
  EXPECT_FALSE(object(HatOn).activeSelf());
  game.advance(2);
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(passes(), 0);
}

TEST_F(Level115Test, HisHeadReachingTheHatPutsItOnAndWinsOnce) {
  ASSERT_TRUE(slideUntil(Man, Hat, [&] { return object(HatOn).activeSelf(); }));
  EXPECT_FALSE(object(Hat).activeSelf());
  EXPECT_FALSE(dragEnabled(Man));
  EXPECT_TRUE(correct().empty());
  game.advance(1.55f);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas/Level"));
  // He is frozen with the hat on: another lift moves nothing and adds nothing.
  engine::Vec3 worn = man();
  drag(Man, at(Man) + engine::Vec2{0, 300});
  EXPECT_EQ(man().y, worn.y);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level115_bald_man_test
