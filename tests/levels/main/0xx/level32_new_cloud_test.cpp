// The cloud that makes the crying child laugh.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/colliders_2d.h"
#include "levels/main/0xx/level32_new_cloud.h"
#include "levels/drag_fixture.h"

namespace level32_new_cloud_test {

using level_test::DragTest;

// Follows the child's one audio source and its pictures from crying to laughing. The cloud is
// first dropped off target, then moved in small steps so the test can stop on the frame of contact
// and time the laughter from there.
const std::string L = "Canvas/Level/";

TEST_F(DragTest, Level32TheCloudMakesTheChildLaughAndTheLaughterStartsWithTheEffect) {
  open("Emily432");
  auto cry = sound("cry", 1.0), laugh = sound("laugh", 2.0);
  auto& child = component<engine::AudioSource>(L + "Child");
  child.setClip(cry);
  child.play();
  component<Level32_new_cloud>(L + "Cloud").gulmeClip = {"laugh"};

  // A cloud left beside the child changes nothing.
  drag(L + "Cloud", engine::Vec2{900, 1200});
  // The cry lasts one second, so hearing it after two means it is looping.
  game.advance(2);
  EXPECT_TRUE(object(L + "Child/Crying").activeSelf());
  EXPECT_EQ(playing(cry), 1);

  // Frame by frame towards the child until the contact.
  lastPoint_ = at(L + "Cloud");
  press(L + "Cloud");
  auto& box = component<engine::BoxCollider2D>(L + "Cloud");
  // Each frame covers a tenth of the distance left. The cloud's collider going off marks the
  // contact, and 120 frames is the limit if none happens.
  for (int i = 0; i < 120 && box.enabled(); ++i) moveTo(lastPoint_ + (at(L + "Child") - lastPoint_) * 0.1f, 1.0f / 60);
  ASSERT_FALSE(box.enabled());
  double contact = game.ctx().time().time;
  EXPECT_EQ(playing(cry), 0);
  // The laugh is already set on the source here but must stay silent until the effect appears.
  EXPECT_EQ(child.clip(), laugh);
  EXPECT_FALSE(child.loop());
  EXPECT_FALSE(child.isPlaying());
  EXPECT_FALSE(dragEnabled(L + "Cloud"));
  EXPECT_TRUE(component<engine::Animator>("Canvas/Level").isInState("anim"));
  release();
  game.frames(1);
  EXPECT_FALSE(object(L + "Child/Crying").activeSelf());
  EXPECT_TRUE(object(L + "Child/Laughing").activeSelf());
  EXPECT_TRUE(object(L + "Rainbow").activeSelf());

  // The laughter and the correct effect come together, 1.3 s after.
  while (correct().empty() && game.ctx().time().time - contact < 2) {
    EXPECT_FALSE(child.isPlaying());
    game.frames(1);
  }
  ASSERT_EQ(correct().size(), 1u);
  // Time is seen in whole frames, so one and a half frames, 0.025 s, are allowed either way.
  EXPECT_NEAR(game.ctx().time().time - contact, 1.3, 1.5 / 60);
  EXPECT_EQ(playing(laugh), 1);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas/Level"));
  expectPassesOnce();
}

}  // namespace level32_new_cloud_test
