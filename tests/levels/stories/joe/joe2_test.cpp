// Joe2 through its scene: the trap pricks Joe's hand once and a drop of
// blood grows there; the drop at the vampire's mouth wins.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "levels/drag_fixture.h"

namespace joe2_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Trap = Level + "/Trap", Blood = Level + "/Blood", Hand = Level + "/Hand/trapTrig";
const std::string Mouth = Level + "/Vampire/Mouth", Fangs = Level + "/Vampire/bloodTrig";

class Joe2Test : public DragTest {
 protected:
  void SetUp() override {
    prick = sound("joe2_prick", 0.2);
    open("Joe2");
  }
  float bloodScale() { return object(Blood).transform().localScale().x; }
  std::shared_ptr<engine::AudioClip> prick;
};

TEST_F(Joe2Test, ThePrickGrowsADropOnceAndTheDropAtTheVampireWinsOnce) {
  ASSERT_FALSE(object(Blood).activeSelf());
  ASSERT_TRUE(slideUntil(Trap, Hand, [&] { return object(Blood).activeSelf(); }));
  EXPECT_LT(bloodScale(), 0.5f);
  EXPECT_EQ(playing(prick), 1);
  game.advance(0.6f);
  EXPECT_NEAR(bloodScale(), 1, 0.01f);
  // Taken off the hand and back, the trap pricks no more.
  drag(Trap, at(Hand) + engine::Vec2{300, -300});
  drag(Trap, Hand);
  EXPECT_EQ(playing(prick), 0);
  EXPECT_NEAR(bloodScale(), 1, 0.01f);

  ASSERT_TRUE(slideUntil(Blood, Fangs, [&] { return object(Mouth).activeSelf(); }));
  game.advance(1.4f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.2f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  // The drop taken away and back gives no second effect.
  drag(Blood, at(Fangs) + engine::Vec2{0, -400});
  drag(Blood, Fangs);
  game.advance(1.6f);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

TEST_F(Joe2Test, TheTrapAnywhereElseStaysThereAndPricksNothing) {
  drag(Trap, Fangs);
  EXPECT_NEAR(world(Trap).x, world(Fangs).x, 2);
  EXPECT_FALSE(object(Blood).activeSelf());
  EXPECT_FALSE(object(Mouth).activeSelf());
  game.advance(3);
  EXPECT_EQ(passes(), 0);
}

}  // namespace joe2_test
