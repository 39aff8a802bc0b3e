// Emily14 through its scene: the sun raised makes the rooster crow for two
// seconds; the window open when the crow is over wakes Emily.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "levels/drag_fixture.h"

namespace emily14_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Sun = Level + "/Sun", Sash = Level + "/House/Sash", Rooster = Level + "/Rooster";
const std::string Awake = Level + "/House/EmilyAwake";

class Emily14Test : public DragTest {
 protected:
  void SetUp() override {
    closing = sound("emily_window_close", 1);
    open("Emily14");
  }
  void sunUp() {
    drag(Sun, Level + "/sunTrig");
    game.frames(2);
  }
  // The sash slid to the height (its anchored y in the house).
  void windowTo(float y) {
    drag(Sash, at(Sash) + engine::Vec2{0, y - anchored(Sash).y});
    game.frames(2);
  }
  bool crowing() { return sprite(Rooster) == "emoji:🐓"; }

  std::shared_ptr<engine::AudioClip> closing;
};

// The window opened before the sun comes up, or during the crow: either way
// Emily wakes when the crow has sounded two seconds.
class Emily14Order : public Emily14Test, public ::testing::WithParamInterface<bool> {};

TEST_P(Emily14Order, TheOpenWindowWakesEmilyWhenTheCrowEnds) {
  const bool windowFirst = GetParam();
  if (windowFirst) {
    windowTo(170);
    game.advance(2);
    EXPECT_FALSE(object(Awake).activeSelf()) << "no crow yet";
  }
  sunUp();
  EXPECT_TRUE(crowing());
  EXPECT_TRUE(object(Level + "/Note").activeSelf());
  EXPECT_FALSE(dragEnabled(Sun)) << "the sun stays up";
  if (!windowFirst) windowTo(170);
  game.advance(1.4f);
  EXPECT_FALSE(object(Awake).activeSelf());
  ASSERT_TRUE(runUntil([&] { return object(Awake).activeSelf(); }, 1));
  game.advance(1.4f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  // Shut and opened again after the win: nothing more.
  windowTo(0);
  windowTo(170);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, Emily14Order, ::testing::Values(true, false),
                         [](const auto& p) { return std::string(p.param ? "WindowFirst" : "SunFirst"); });

TEST_F(Emily14Test, AWindowHalfShutNeitherWakesHerNorSounds) {
  sunUp();
  windowTo(170);
  windowTo(60);  // below the open mark, above the shut one
  game.advance(3);
  EXPECT_FALSE(object(Awake).activeSelf());
  EXPECT_EQ(playing(closing), 0);
  windowTo(0);
  EXPECT_EQ(playing(closing), 1) << "shut it sounds";
  windowTo(170);
  ASSERT_TRUE(runUntil([&] { return object(Awake).activeSelf(); }, 1)) << "opened again after the crow";
}

}  // namespace emily14_test
