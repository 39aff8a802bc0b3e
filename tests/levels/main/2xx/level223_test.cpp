// Level223 through its scene: only the piece tagged "Player", the alarm
// clock, wakes the sleeping man; the level passes once, 1.3 s after.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/components/trigger_emitter.h"
#include "levels/main/2xx/level223.h"
#include "levels/drag_fixture.h"

namespace level223_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Man = L + "Bed/Man";

class Level223Test : public DragTest {
 protected:
  std::shared_ptr<engine::AudioClip> blink, wake;
  // The scene's clips, made before it opens.
  void openWithSounds() {
    blink = sound("level223_blink", 10);
    wake = sound("level223_wake", 10);
    open("SmithJoe323");
  }
  bool awake() { return sprite(Man) == "emoji:😲"; }
  bool asleep() {
    return sprite(Man) == "emoji:😴" && object(L + "Bed/Dream").activeSelf() && object(L + "Bed/Zzz").activeSelf();
  }
};

struct DropCase {
  const char* piece;
  bool wakes;
};

class Level223Drops : public Level223Test, public ::testing::WithParamInterface<DropCase> {};

TEST_P(Level223Drops, OnlyTheClockWakesHim) {
  const DropCase& c = GetParam();
  openWithSounds();
  const std::string piece = L + c.piece;
  engine::Vec3 home = world(piece);
  EXPECT_EQ(slideUntil(piece, Man, [&] { return awake(); }), c.wakes);
  if (!c.wakes) {
    // Dropped right on him: he sleeps on, and the piece glides home.
    game.advance(1.5f);
    EXPECT_TRUE(asleep());
    EXPECT_EQ(playing(blink) + playing(wake), 0);
    EXPECT_NEAR(world(piece).y, home.y, 0.5f);
    EXPECT_TRUE(correct().empty());
    // The clock still wakes him after.
    ASSERT_TRUE(slideUntil(L + "Clock", Man, [&] { return awake(); }));
  }
  EXPECT_FALSE(object(L + "Bed/Dream").activeSelf());
  EXPECT_FALSE(object(L + "Bed/Zzz").activeSelf());
  EXPECT_EQ(playing(blink), 1);
  EXPECT_EQ(playing(wake), 0);
  game.advance(0.3f);
  EXPECT_EQ(playing(wake), 1);  // 0.3 s after the contact
  EXPECT_TRUE(correct().empty());
  game.advance(0.9f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.1f);  // 1.3 s after
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  EXPECT_TRUE(wrong().empty());
  // The clock brought to him again wakes nobody twice.
  drag(L + "Clock", Man);
  game.advance(1.5f);
  EXPECT_EQ(playing(blink), 1);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Pieces, Level223Drops,
                         ::testing::Values(DropCase{"Clock", true}, DropCase{"Teddy", false}, DropCase{"Book", false}),
                         [](const auto& i) { return std::string(i.param.piece); });

TEST_F(Level223Test, HeWakesOnceHoweverOftenTheClockComesBack) {
  openWithSounds();
  ASSERT_TRUE(slideUntil(L + "Clock", Man, [&] { return awake(); }));
  EXPECT_FALSE(component<TriggerEmitter>(Man).enabled());
  // Back and forth over him before the win comes (about 1 s after the
  // first contact): no second effect follows.
  game.advance(0.3f);
  drag(L + "Clock", Man);
  drag(L + "Clock", Man);
  game.advance(0.45f);
  EXPECT_EQ(correct().size(), 1u);
  game.advance(1);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level223_test
