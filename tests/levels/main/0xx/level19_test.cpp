// Level19 and Level19_gozyasi through their scene: upside down, the tears
// run back and the baby smiles.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/ui/raw_image.h"
#include "levels/drag_fixture.h"

namespace level19_test {

using engine::DeviceOrientation;
using level_test::DragTest;

const std::string L = "Canvas/Level/";

class Level19Test : public DragTest {
 protected:
  using DragTest::DragTest;
};

TEST_F(Level19Test, Level19TheTearsRunBackOverThreeSecondsEvenWhenTurnedBack) {
  open("Tom119");
  auto& tears = component<engine::RawImage>(L + "Baby/Gozyasi");
  float height = tears.transform().sizeDelta().y, width = tears.transform().sizeDelta().x;
  // The tear texture flows at one texture height a second; taps do nothing.
  float y0 = tears.uvRect().y;
  game.advance(1);
  EXPECT_NEAR(tears.uvRect().y - y0, 1, 0.05);
  for (const char* decoy : {"Baby", "Toy", "Bottle"}) tap(L + decoy);
  game.frames(1);
  EXPECT_TRUE(wrong().empty());

  double turned = game.ctx().time().time;
  turn(DeviceOrientation::PortraitUpsideDown);
  game.advance(1.5);
  float f = tears.uvRect().height;
  EXPECT_GT(f, 0.05f);
  EXPECT_LT(f, 0.95f);
  EXPECT_NEAR(tears.transform().sizeDelta().y, height * f, 0.01f);
  EXPECT_FLOAT_EQ(tears.transform().sizeDelta().x, width);
  EXPECT_FLOAT_EQ(tears.uvRect().x, 0);
  // Turned back halfway: the shrink goes on, and the win waits for its end.
  turn(DeviceOrientation::Portrait);
  game.advance(1.2);
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(sprite(L + "Baby"), "emoji:😭");
  for (int i = 0; i < 60 && correct().empty(); ++i) game.frames(1);
  EXPECT_NEAR(game.ctx().time().time - turned, 3, 0.4);
  EXPECT_EQ(sprite(L + "Baby"), "emoji:😊");
  EXPECT_NEAR(tears.transform().sizeDelta().y, 0, 0.01);
  auto* crying = object("Canvas/Level").getComponent<engine::AudioSource>();
  ASSERT_NE(crying, nullptr);
  EXPECT_FALSE(crying->loop());
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  turn(DeviceOrientation::PortraitUpsideDown);
  game.advance(1);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}


TEST_F(Level19Test, AlreadyTurnedWhenTheSceneStartsItFiresAtOnce) {
  game.input().orientation(DeviceOrientation::PortraitUpsideDown);
  open("Tom119");
  EXPECT_GT(runUntilPassed(), 0);
}

}  // namespace level19_test
