// Emily20 through its scene: in the dark the comb rubbed over Emily's hair
// tidies it; then the comb put to the light switch turns the light on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "levels/drag_fixture.h"

namespace {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Comb = Level + "/Comb", HairTrig = Level + "/hairTrig", Switch = Level + "/lightTrig";
const std::string Hair = Level + "/Hair", Face = Level + "/Emily";

class Emily20Test : public DragTest {
 protected:
  void SetUp() override {
    combing = sound("emily_comb", 10);
    open("Emily20");
  }
  void holdCombOn(const std::string& where) {
    lastPoint_ = at(Comb);
    press(Comb);
    moveTo(at(where));
  }
  // The held comb rubbed to and fro around where for seconds.
  void rub(float seconds, const std::string& where) {
    for (float t = 0; t < seconds; t += 0.4f) {
      moveTo(at(where) + engine::Vec2{-90, 0}, 0.2f);
      moveTo(at(where) + engine::Vec2{90, 0}, 0.2f);
    }
  }
  bool combed() { return object(Hair).activeSelf(); }
  bool lit() { return object(Level + "/Lit").activeSelf() && !object(Level + "/Dark").activeSelf(); }

  std::shared_ptr<engine::AudioClip> combing;
};

TEST_F(Emily20Test, CombedThenTheSwitchTurnsTheLightOnOnce) {
  drag(Comb, Switch);
  game.frames(2);
  EXPECT_FALSE(lit()) << "the switch waits for the hair";
  holdCombOn(HairTrig);
  rub(1.2f, HairTrig);
  EXPECT_EQ(playing(combing), 1);
  EXPECT_FALSE(combed());
  rub(1.2f, HairTrig);
  EXPECT_TRUE(combed());
  EXPECT_EQ(playing(combing), 0);
  EXPECT_EQ(sprite(Face), "emoji:😣");
  moveTo(at(Switch));
  EXPECT_TRUE(lit());
  EXPECT_EQ(sprite(Face), "emoji:😄");
  game.advance(0.9f);
  EXPECT_TRUE(correct().empty());
  // Off the switch and back: the comb's trigger is off now.
  moveTo(at(HairTrig));
  moveTo(at(Switch));
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 0.3));
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  release();
  expectPassesOnce();
}

TEST_F(Emily20Test, CombingOffTheHairPausesTheCountWithoutLosingIt) {
  holdCombOn(HairTrig);
  rub(1.2f, HairTrig);
  moveTo(at(Switch));
  rub(1.2f, Switch);
  EXPECT_FALSE(combed()) << "off the hair nothing counts";
  EXPECT_EQ(playing(combing), 0);
  moveTo(at(HairTrig));
  rub(1.2f, HairTrig);
  EXPECT_TRUE(combed());
  release();
}

TEST_F(Emily20Test, TheCombHeldStillOnTheHairCountsNothing) {
  holdCombOn(HairTrig);
  game.advance(3);
  EXPECT_FALSE(combed());
  EXPECT_EQ(playing(combing), 0);
  release();
}

}  // namespace
