// Emily3 through its scene: the box opened, a piece of wool for each second
// the shears are held on the sheep (four at most), and the four pieces put
// on the shivering Emily.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/components/trigger_emitter.h"
#include "levels/drag_fixture.h"

namespace emily3_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Box = Level + "/BoxClosed", Shears = Level + "/BoxOpen/Shears", Sheep = Level + "/Sheep";
const std::string Emily = Level + "/Emily";
std::string wool(int i) { return Level + "/Wool" + std::to_string(i + 1); }

class Emily3Test : public DragTest {
 protected:
  // The shearing sound is the scene's own source: made before the scene loads.
  void SetUp() override {
    shearing = sound("emily_shearing", 10);
    open("Emily3");
  }
  // The box opened and the shears taken onto the sheep, the finger held.
  void shearsOnSheep() {
    tap(Box);
    game.frames(2);
    lastPoint_ = at(Shears);
    press(Shears);
    moveTo(at(Sheep), 0.1f);
    game.frames(2);
  }
  int shorn() {
    int n = 0;
    for (int i = 0; i < 4; ++i) n += object(wool(i)).activeSelf();
    return n;
  }
  bool onEmily(int i) { return !component<TriggerEmitter>(wool(i)).enabled(); }

  std::shared_ptr<engine::AudioClip> shearing;
};

TEST_F(Emily3Test, FourPiecesOnEmilyWarmHerOnce) {
  shearsOnSheep();
  EXPECT_EQ(playing(shearing), 1);
  game.advance(4.2f);
  EXPECT_EQ(shorn(), 4);
  release();
  EXPECT_EQ(playing(shearing), 0);
  const engine::Vec3 emilyAt = world(Emily);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(slideUntil(wool(i), Emily, [&] { return onEmily(i); }));
  EXPECT_EQ(sprite(Emily), "emoji:🥶");
  ASSERT_TRUE(slideUntil(wool(3), Emily, [&] { return onEmily(3); }));
  // The win waits for the fourth piece to settle (0.5 s), then 1 s.
  game.advance(1.3f);
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(sprite(Emily), "emoji:😊");
  const engine::Vec3 still = world(Emily);
  game.advance(0.3f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  EXPECT_NEAR(world(Emily).x, still.x, 0.01f) << "she no longer shivers";
  EXPECT_NEAR(still.x, emilyAt.x, 4.01f);
  // The pieces sit on her, one on each place.
  for (int i = 0; i < 4; ++i) {
    const std::string pos = Emily + "/WoolPos" + std::to_string(i + 1);
    EXPECT_NEAR(world(wool(i)).x, world(pos).x, 5) << i;
    EXPECT_NEAR(world(wool(i)).y, world(pos).y, 5) << i;
  }
  expectPassesOnce();
}

// Shearing for 0.9 s, then: a way of going on, and whether a piece comes
// within the next 0.25 s of shearing.
struct Pause {
  const char* name;
  bool leaveSheep, letGo;
  bool piece;
};
class Emily3Pause : public Emily3Test, public ::testing::WithParamInterface<Pause> {};

TEST_P(Emily3Pause, TheSecondGoesOnUnlessTheShearsAreLetGo) {
  const Pause& c = GetParam();
  shearsOnSheep();
  game.advance(0.9f);
  EXPECT_EQ(shorn(), 0);
  if (c.leaveSheep) {
    moveTo(at(Emily), 0.1f);
    game.advance(0.5f);
    moveTo(at(Sheep), 0.1f);
  }
  if (c.letGo) {
    release();
    lastPoint_ = at(Sheep);
    press(Sheep);
  }
  game.advance(0.25f);
  EXPECT_EQ(shorn(), c.piece ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Shearing, Emily3Pause,
                         ::testing::Values(Pause{"HeldOn", false, false, true},
                                           Pause{"LeftAndBack", true, false, true},
                                           Pause{"LetGoAndAgain", false, true, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Emily3Test, AFifthSecondBringsNoFifthPiece) {
  shearsOnSheep();
  game.advance(6.2f);
  EXPECT_EQ(shorn(), 4);
}

TEST_F(Emily3Test, TheClosedBoxHidesTheShearsAndWoolDroppedElsewhereStays) {
  EXPECT_FALSE(object(Shears).activeInHierarchy());
  shearsOnSheep();
  game.advance(1.1f);
  release();
  ASSERT_EQ(shorn(), 1);
  game.advance(0.5f);
  drag(wool(0), Sheep);
  game.frames(2);
  EXPECT_FALSE(onEmily(0));
  EXPECT_NEAR(world(wool(0)).y, world(Sheep).y, 30);
  game.advance(3);
  EXPECT_EQ(passes(), 0);
}

}  // namespace emily3_test
