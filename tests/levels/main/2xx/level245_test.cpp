// Level245 through its scene: the house, pinched up to scale 0.85 or more,
// takes the key and the level passes a second later.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/colliders_2d.h"
#include "levels/main/2xx/level245.h"
#include "levels/drag_fixture.h"

namespace level245_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string House = L + "House", Key = L + "Key";

// Whether the house takes the key is read from its box collider, which is on only while the house
// is big enough.
class Level245Test : public DragTest {
 protected:
  float scale() { return object(House).transform().localScale().x; }
  bool open_() { return component<engine::BoxCollider2D>(House).enabled(); }
  // The scale is multiplied by to / from: from 0.4, a pinch of 100 to 300 gives 0.4 * 3 = 1.2.
  void pinch(float from, float to) {
    game.input().pinch(object(House), from, to, 0.25f);
    game.frames(1);
  }
};

struct PinchCase {
  const char* name;
  float from, to;  // finger distance, pixels; 0: no pinch
  // The house's scale after the pinch, or its starting scale when there is none.
  float scale;
  bool unlocks;
};

class Level245Pinches : public Level245Test, public ::testing::WithParamInterface<PinchCase> {};

TEST_P(Level245Pinches, OnlyANearEnoughHouseTakesTheKey) {
  const PinchCase& c = GetParam();
  open("SmithJoe2345");
  auto click = sound("unlock", 2);
  // The level plays its sound by the name in ses, so this has to match the name the clip was
  // registered under.
  component<Level245>("Canvas/Level").ses = {"unlock"};
  if (c.from > 0) pinch(c.from, c.to);
  EXPECT_NEAR(scale(), c.scale, 1e-4);
  EXPECT_EQ(open_(), c.unlocks);
  // From the moment the key touches the house.
  EXPECT_EQ(slideUntil(Key, House, [&] { return !dragEnabled(Key); }), c.unlocks);
  // The click comes with the touch itself, a second ahead of the win.
  EXPECT_EQ(playing(click), c.unlocks ? 1 : 0);
  EXPECT_EQ(dragEnabled(Key), !c.unlocks);
  game.advance(0.9f);
  EXPECT_TRUE(correct().empty());  // the win waits a second
  game.advance(0.15f);
  ASSERT_EQ(correct().size(), c.unlocks ? 1u : 0u);
  if (!c.unlocks) {
    game.advance(4);
    EXPECT_EQ(passes(), 0);
    return;
  }
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // The key cannot be dragged off and brought back.
  drag(Key, engine::Vec2{540, 300});
  // A second touch must not start a second win; the 1.1 s that follow would be enough for one to
  // show.
  drag(Key, House);
  game.advance(1.1f);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Table, Level245Pinches,
                         ::testing::Values(PinchCase{"Bigger", 100, 300, 1.2f, true},
                                           PinchCase{"JustNearEnough", 100, 220, 0.88f, true},
                                           PinchCase{"NotQuite", 100, 200, 0.8f, false},
                                           PinchCase{"Unpinched", 0, 0, 0.4f, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Level245Test, ShrunkAgainTheHouseNoLongerTakesTheKey) {
  open("SmithJoe2345");
  pinch(100, 300);
  EXPECT_TRUE(open_());
  pinch(200, 100);  // 1.2 / 2
  EXPECT_NEAR(scale(), 0.6f, 1e-4);
  // The limit works both ways: shrinking below it switches the collider off again.
  EXPECT_FALSE(open_());
  drag(Key, House);
  game.advance(2);
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(dragEnabled(Key));
}

TEST_F(Level245Test, PinchedAgainWithTheKeyInTheDoorItOpensOnlyOnce) {
  open("SmithJoe2345");
  pinch(100, 300);
  drag(Key, House);
  // Above the key, which covers the house's middle.
  engine::Vec2 roof = at(House) + engine::Vec2{0, 170};
  // 1.2 * 200 / 300 = 0.8, just under the limit. The pinch takes 0.25 s, so the house closes while
  // the win is still pending.
  game.input().pinch(roof, 300, 200, 0.25f);
  game.frames(1);
  EXPECT_NEAR(scale(), 0.8f, 1e-4);
  EXPECT_FALSE(open_());
  // Growing again switches the collider back on with the key still lying over it, which could
  // count as a new touch.
  game.input().pinch(roof, 100, 300, 0.25f);
  game.frames(1);
  EXPECT_TRUE(open_());
  // Long enough for a win started by the reopening to show as well, so a count of 1 means that
  // closing did not cancel the first and reopening added none.
  game.advance(1.5f);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level245_test
