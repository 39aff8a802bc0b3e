// Joe4 through its scene: the word set into the sign's slot turns the crowd
// round, it walks off, and the level is won 2.75 s after the drop.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/label.h"
#include "levels/drag_fixture.h"

namespace joe4_test {

using level_test::DragTest;

// Follows one drop of the word through a timed chain: the labels swap, the crowd mirrors, changes
// its drawing order, walks to its targets, and the effect appears. The first test steps the clock
// through that chain and checks each stage in turn, so its advances add up and changing one shifts
// every later check. The others cover a missed drop and the translated text.
const std::string Level = "Canvas/Level", Word = Level + "/Word", Slot = Level + "/Sign/freeSnapped";
const std::string Back = Level + "/PeopleBack", Front = Level + "/PeopleFront";

class Joe4Test : public DragTest {
 protected:
  void SetUp() override { open("Joe4"); }
  bool labelShown(const std::string& path) { return component<engine::Label>(path).enabled(); }
};

TEST_F(Joe4Test, TheWordInTheSlotSendsTheCrowdOffAndWinsOnce) {
  const engine::Vec2 backStart = anchored(Back);
  const int frontIndex = object(Front).transform().siblingIndex();
  ASSERT_TRUE(slideUntil(Word, Slot, [&] { return labelShown(Slot); }));
  EXPECT_FALSE(labelShown(Word));
  // The advances sum from the drop: 0.7 is before the turn at 0.75, 0.78 just after it, 1.03 and
  // 1.83 fall during and after the walk, and 2.43 and 2.83 enclose the win at 2.75.
  game.advance(0.7f);
  EXPECT_EQ(object(Back).transform().localScale().x, 1) << "the crowd waits 0.75 s";
  game.advance(0.08f);
  // Mirrored before it moves.
  EXPECT_EQ(object(Back).transform().localScale().x, -1);
  EXPECT_EQ(object(Front).transform().localScale().x, -1);
  const float way = anchored(Level + "/BackTarget").x - backStart.x;
  EXPECT_LT(anchored(Back).x - backStart.x, 0.15f * way) << "only just set off";
  game.advance(0.25f);
  EXPECT_EQ(object(Front).transform().siblingIndex(), frontIndex - 1);
  game.advance(0.8f);
  EXPECT_NEAR(world(Back).x, world(Level + "/BackTarget").x, 1);
  EXPECT_NEAR(world(Front).x, world(Level + "/FrontTarget").x, 1);
  // 2.75 s after the drop, not 2 s.
  game.advance(0.6f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.4f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Word), object(Word));
  drag(Word, Slot);
  expectPassesOnce();
}

TEST_F(Joe4Test, TheWordDroppedBesideTheSignComesBack) {
  const engine::Vec3 home = world(Word);
  drag(Word, at(Slot) + engine::Vec2{0, -350});
  game.advance(1);
  EXPECT_NEAR(world(Word).x, home.x, 0.5f);
  EXPECT_TRUE(labelShown(Word));
  EXPECT_FALSE(labelShown(Slot));
  game.advance(3);
  EXPECT_EQ(passes(), 0);
  EXPECT_EQ(object(Back).transform().localScale().x, 1);
}

class Joe4Turkish : public DragTest {
 public:
  // The language goes in through the constructor, before any scene is open, and the test itself
  // calls open, as this fixture has no SetUp of its own.
  Joe4Turkish() : DragTest(engine::SystemLanguage::Turkish) {}
};

TEST_F(Joe4Turkish, BothLabelsOfTheWordSpeakTheLanguage) {
  open("Joe4");
  EXPECT_EQ(component<engine::Label>(Word).text(), "BEDAVA");
  EXPECT_EQ(component<engine::Label>(Slot).text(), "BEDAVA");
}

}  // namespace joe4_test
