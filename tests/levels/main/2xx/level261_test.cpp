// Level261 through its scene: the paint dragged onto the red bar fades it
// out over a second; then the monster turns friendly and the level passes
// 1.5 s later.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/image.h"
#include "levels/main/2xx/level261.h"
#include "levels/drag_fixture.h"

namespace level261_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Paint = L + "Paint", Bar = L + "BarRed";

class Level261Test : public DragTest {
 protected:
  std::shared_ptr<engine::AudioClip> anger, happy;
  void openWithSounds() {
    anger = sound("level261_anger", 30);
    happy = sound("level261_happy", 10);
    open("SmithJoe2361");
  }
  engine::Color bar() { return component<engine::Image>(Bar).color(); }
  bool friendly() { return object(L + "MonsterGood").activeSelf() && !object(L + "MonsterBad").activeSelf(); }
  bool fading() { return bar().a < 0.99f; }
};

struct DropCase {
  const char* name;
  const char* on;
  bool calms;
};

class Level261Drops : public Level261Test, public ::testing::WithParamInterface<DropCase> {};

TEST_P(Level261Drops, OnlyTheRedBarTakesThePaint) {
  const DropCase& c = GetParam();
  openWithSounds();
  EXPECT_EQ(playing(anger), 1);
  engine::Color red = bar();
  EXPECT_EQ(slideUntil(Paint, c.on, [&] { return fading(); }), c.calms);
  if (!c.calms) {
    game.advance(3);
    EXPECT_EQ(bar().a, red.a);
    EXPECT_FALSE(friendly());
    EXPECT_TRUE(correct().empty());
    return;
  }
  // Halfway through the fade the bar goes from red towards clear white.
  game.advance(0.45f);
  EXPECT_GT(bar().g, red.g);
  EXPECT_GT(bar().a, 0.05f);
  EXPECT_LT(bar().a, 0.95f);
  EXPECT_FALSE(friendly());
  EXPECT_EQ(playing(happy), 0);
  game.advance(0.45f);
  EXPECT_FALSE(friendly());  // the swap waits for the whole second
  game.advance(0.15f);
  EXPECT_EQ(bar(), (engine::Color{1, 1, 1, 0}));
  EXPECT_TRUE(friendly());
  EXPECT_EQ(playing(happy), 1);
  game.advance(1.3f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.2f);  // 1.5 s after the fade
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  EXPECT_TRUE(wrong().empty());
  // Painted again, nothing more happens.
  drag(Paint, Bar);
  game.advance(2);
  EXPECT_EQ(playing(happy), 1);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Table, Level261Drops,
                         ::testing::Values(DropCase{"OnTheBar", "Canvas/Level/BarRed", true},
                                           DropCase{"OnTheMonster", "Canvas/Level/MonsterBad", false},
                                           DropCase{"OnTheFloor", "Canvas/Level/Floor", false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level261Test, PaintBroughtBackDuringTheFadeChangesNothing) {
  openWithSounds();
  ASSERT_TRUE(slideUntil(Paint, Bar, [&] { return fading(); }));
  game.advance(0.1f);
  // Off the bar and back on it while it still fades.
  drag(Paint, L + "Floor");
  drag(Paint, Bar);
  EXPECT_FALSE(friendly());
  game.advance(0.35f);  // a second after the first contact
  EXPECT_TRUE(friendly());
  EXPECT_EQ(playing(happy), 1);
  game.advance(1.6f);
  EXPECT_EQ(correct().size(), 1u);
  game.advance(1);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level261_test
