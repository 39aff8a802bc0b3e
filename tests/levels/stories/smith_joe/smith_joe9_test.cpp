// Eddie leaves after a second whatever is done; the socks taken off and held to Dracula make him faint, which wins
// once; a second touch of the socks adds nothing.
#include <gtest/gtest.h>

#include <string>

#include "core/components/trigger_emitter.h"
#include "engine/ui/image.h"
#include "levels/drag_fixture.h"
#include "levels/stories/smith_joe/smith_joe9.h"

namespace {

using level_test::DragTest;

const std::string L = "Canvas/Level/";

// Drags the clothes about and checks faces, turns and sounds. Both clips are set up before the
// scene opens and kept, so their playing can be counted.
class SmithJoe9Test : public DragTest {
 protected:
  void SetUp() override {
    shoesOff = sound("smith_joe9_shoes_off", 5);
    socksOff = sound("smith_joe9_socks_off", 5);
    open("SmithJoe9");
  }

 public:
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  float draculaTurn() { return object(L + "dracula").transform().eulerAngles().z; }
  std::shared_ptr<engine::AudioClip> shoesOff, socksOff;
};

TEST_F(SmithJoe9Test, TheSocksUnderDraculasNoseMakeHimFaintAndWinOnce) {
  drag(L + "Shoes", L + "Floor");
  EXPECT_EQ(playing(shoesOff), 1);
  drag(L + "Socks", L + "JoeWorried");
  EXPECT_EQ(playing(socksOff), 1);
  // Only the image on the feet is switched off; the object stays in use, with its Held child drawn
  // instead, and can be dragged on.
  EXPECT_FALSE(component<engine::Image>(L + "Socks").enabled()) << "off his feet";
  EXPECT_TRUE(shown(L + "Socks/Held"));
  drag(L + "Socks", L + "dracula");
  EXPECT_EQ(playing(socksOff), 1) << "taken off once";
  EXPECT_TRUE(shown(L + "dracula/Dizzy"));
  EXPECT_FALSE(shown(L + "dracula/Angry"));
  game.advance(1.6);
  EXPECT_NEAR(draculaTurn(), 90, 0.5f);
  EXPECT_TRUE(shown(L + "SmithGlad"));
  EXPECT_TRUE(shown(L + "JoeGlad"));
  EXPECT_FALSE(shown(L + "SmithWorried"));
  // Takes the socks away and back to Dracula before the pass has come, so a second faint would
  // have its chance to add a second pass.
  drag(L + "Socks", L + "Floor");
  drag(L + "Socks", L + "dracula");
  EXPECT_GT(runUntilPassed(6), 0);
  game.advance(3);
  EXPECT_EQ(passes(), 1);
}

TEST_F(SmithJoe9Test, EddieRunsOffAfterASecondWhateverIsDone) {
  const engine::Vec2 start = anchored(L + "Eddie");
  const float facing = object(L + "Eddie").transform().localScale().x;
  // A tenth of a second before he leaves he must not have moved at all, hence the exact
  // comparison.
  game.advance(SmithJoe9::kEddieLeavesAfter - 0.1);
  EXPECT_EQ(anchored(L + "Eddie").x, start.x);
  // One second past his leaving time: he has turned round, which flips the sign of his x scale,
  // and is on his way.
  game.advance(1.1);
  EXPECT_EQ(object(L + "Eddie").transform().localScale().x, -facing);
  EXPECT_GT(anchored(L + "Eddie").x, start.x + 100) << "off to the right";
}

TEST_F(SmithJoe9Test, OnlyDraculaFaints) {
  drag(L + "Shoes", L + "Floor");
  drag(L + "Socks", L + "Eddie");
  drag(L + "Socks", L + "SmithWorried");
  game.advance(2);
  EXPECT_TRUE(shown(L + "dracula/Angry"));
  EXPECT_EQ(draculaTurn(), 0);
  // The emitter is still on, so touching the others has not used up the socks.
  EXPECT_TRUE(component<TriggerEmitter>(L + "Socks").enabled());
  EXPECT_EQ(passes(), 0);
}

}  // namespace
