// Fitness7 through its scene: the phone and the card dragged onto the girl go
// into her hands; with both, in either order, the level is won once.
#include <gtest/gtest.h>

#include <string>

#include "levels/drag_fixture.h"
#include "levels/stories/fitness/fitness7.h"

namespace fitness7_test {

using level_test::DragTest;

const std::string Phone = "Canvas/Level/Phone", Card = "Canvas/Level/Card", Girl = "Canvas/Level/Girl/girlTrig";

class Fitness7Test : public DragTest {
 public:
  Fitness7Test() { open("Fitness7"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  void expectWonOnce() {
    EXPECT_TRUE(shown("Canvas/Level/Girl/PhoneInHand"));
    EXPECT_TRUE(shown("Canvas/Level/Girl/CardInHand"));
    EXPECT_TRUE(shown("Canvas/Level/Girl/Ready"));
    EXPECT_TRUE(component<Fitness7>("Canvas/Level").over);
    expectPassesOnce();
  }
};

TEST_F(Fitness7Test, ThePhoneThenTheCardWinOnce) {
  drag(Phone, Girl);
  EXPECT_TRUE(shown("Canvas/Level/Girl/PhoneInHand"));
  EXPECT_FALSE(shown(Phone));
  EXPECT_FALSE(component<Fitness7>("Canvas/Level").over);
  drag(Card, Girl);
  expectWonOnce();
}

TEST_F(Fitness7Test, TheCardThenThePhoneWinOnce) {
  drag(Card, Girl);
  EXPECT_FALSE(shown("Canvas/Level/Girl/Ready"));
  drag(Phone, Girl);
  expectWonOnce();
}

TEST_F(Fitness7Test, DroppedBesideHerNothingChanges) {
  drag(Phone, "Canvas/Level/Shelf");
  drag(Card, "Canvas/Level/Table");
  EXPECT_TRUE(shown(Phone));
  EXPECT_TRUE(shown(Card));
  EXPECT_FALSE(shown("Canvas/Level/Girl/PhoneInHand"));
  game.advance(3);
  EXPECT_EQ(passes(), 0);
}

}  // namespace fitness7_test
