// Level33 through its scene: landscape left opens the door for the cat.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/physics/colliders_2d.h"
#include "levels/main/0xx/level33.h"
#include "levels/drag_fixture.h"

namespace level33_test {

using engine::DeviceOrientation;
using level_test::DragTest;

const std::string L = "Canvas/Level/";

class Level33Test : public DragTest {
 protected:
  using DragTest::DragTest;
};

TEST_F(Level33Test, Level33LandscapeLeftOpensTheDoorOnceAndStopsTheMeowing) {
  open("Emily133");
  Level33& level = component<Level33>("Canvas/Level");
  ASSERT_NE(level.miyavSource.get(), nullptr);
  level.miyavSource->setClip(sound("meow", 0.2));
  game.advance(2.9);
  EXPECT_FALSE(level.miyavSource->isPlaying());
  game.advance(0.2);
  EXPECT_TRUE(level.miyavSource->isPlaying());

  // Landscape right does nothing; the closed door lets no cat through.
  turn(DeviceOrientation::LandscapeRight);
  EXPECT_FALSE(level.opened);
  EXPECT_EQ(sprite(L + "Door"), "emoji:🚪");
  engine::Vec2 start = at(L + "Kedi");
  drag(L + "Kedi", L + "Door");
  game.advance(1.5);
  EXPECT_TRUE(correct().empty());
  drag(L + "Kedi", start);

  turn(DeviceOrientation::LandscapeLeft);
  EXPECT_TRUE(level.opened);
  EXPECT_EQ(sprite(L + "Door"), "emoji:⬛");
  EXPECT_EQ(sprite(L + "Kedi"), "emoji:😺");
  EXPECT_TRUE(component<engine::BoxCollider2D>(L + "Door").enabled());
  EXPECT_FALSE(level.miyavSource->isPlaying());
  game.advance(6.5);
  EXPECT_FALSE(level.miyavSource->isPlaying());

  // The scene's ending: the cat dragged through the open door goes in.
  drag(L + "Kedi", L + "Door");
  EXPECT_TRUE(component<Level33_kedi>(L + "Kedi").over);
  EXPECT_FALSE(component<engine::Image>(L + "Kedi").enabled());
  EXPECT_FALSE(dragEnabled(L + "Kedi"));
  // A second after the cat went in (during the drag).
  game.advance(0.5);
  EXPECT_TRUE(correct().empty());
  game.advance(0.6);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(L + "Door"), object("Canvas/Level"));
  expectPassesOnce();
}

}  // namespace level33_test
