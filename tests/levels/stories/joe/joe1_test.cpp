// Joe1 through its scene: the curtain swiped open wakes Joe, who is then
// dressed jacket, hat, crossbow; a piece out of order stays where it is let go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "levels/drag_fixture.h"
#include "levels/stories/joe/joe1.h"

namespace joe1_test {

using level_test::DragTest;

// The swipe comes first in each dressing test, because it is what brings up Joe, and the places
// for the pieces are his children. A piece taken in its turn raises count and is swapped for the
// one worn on Joe; the crossbow completes the set and starts the wait for the correct effect. A
// refused piece leaves count as it was.
const std::string Level = "Canvas/Level";
const std::string Window = Level + "/Window", Bed = Level + "/Bed", Joe = Level + "/Joe";
const std::string Jacket = Level + "/Jacket", Hat = Level + "/Hat", Crossbow = Level + "/Crossbow";

class Joe1Test : public DragTest {
 protected:
  void SetUp() override {
    // Both clips are made before the scene opens, as the snore is already playing when the first
    // test looks.
    snore = sound("joe1_snore", 2);
    curtain = sound("joe1_curtain", 1);
    open("Joe1");
  }
  void swipe() { drag(Window, Bed); }
  void dress(const std::string& piece, const std::string& trig) { drag(piece, Joe + "/" + trig); }
  int count() { return component<Joe1>(Level).count; }
  std::shared_ptr<engine::AudioClip> snore, curtain;
};

TEST_F(Joe1Test, TheSwipeWakesJoeOnce) {
  EXPECT_EQ(playing(snore), 1);
  swipe();
  EXPECT_TRUE(object(Joe).activeSelf());
  EXPECT_FALSE(object(Level + "/Sleep").activeSelf());
  EXPECT_EQ(sprite(Bed), "emoji:🛏️");
  EXPECT_EQ(component<engine::Image>(Window).color(), engine::Color::white());
  EXPECT_EQ(playing(snore), 0);
  EXPECT_EQ(playing(curtain), 1);
  // This outlasts the 1 s curtain clip, so a zero after the second swipe means it was not started
  // again.
  game.advance(1.2f);
  swipe();
  EXPECT_EQ(playing(curtain), 0) << "the curtain is heard once";
}

TEST_F(Joe1Test, DressedInOrderWinsOnce) {
  swipe();
  dress(Jacket, "jacketTrig");
  EXPECT_FALSE(object(Jacket).activeSelf());
  EXPECT_TRUE(object(Joe + "/Jacket").activeSelf());
  dress(Hat, "hatTrig");
  EXPECT_TRUE(object(Joe + "/Hat").activeSelf());
  EXPECT_EQ(count(), 2);
  dress(Crossbow, "crossbowTrig");
  EXPECT_FALSE(object(Crossbow).activeSelf());
  // The separate jacket goes because the body now shows Joe fully dressed.
  EXPECT_FALSE(object(Joe + "/Jacket").activeSelf());
  EXPECT_TRUE(object(Joe + "/Arrow").activeSelf());
  EXPECT_EQ(sprite(Joe + "/Body"), "emoji:🦸");
  // The effect comes between 1.4 and 1.6 s after the last piece.
  game.advance(1.4f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.2f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  expectPassesOnce();
}

TEST_F(Joe1Test, DraggingTheJacketTakesItOffTheHangerInFront) {
  press(Jacket);
  EXPECT_FALSE(object(Level + "/Hanger").activeSelf());
  // The last sibling is drawn last, so the held jacket is in front of everything else in the
  // level.
  EXPECT_EQ(object(Jacket).transform().siblingIndex(), object(Level).transform().childCount() - 1);
  release();
}

TEST_F(Joe1Test, APieceOutOfOrderStaysWhereItIsLetGo) {
  struct Case {
    const char* name;
    std::vector<std::string> before;  // pieces put on first, in order
    std::string piece, trig;
  };
  // The hat needs the jacket on and the crossbow needs both. In the third case count is 1 after
  // the jacket, the crossbow is refused, and count stays 1.
  const Case kCases[] = {
      {"HatFirst", {}, Hat, "hatTrig"},
      {"CrossbowFirst", {}, Crossbow, "crossbowTrig"},
      {"CrossbowAfterTheJacket", {"Jacket"}, Crossbow, "crossbowTrig"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each case needs a new scene, since the one before leaves its piece lying on Joe and maybe
    // the jacket on.
    game.loadScene("Joe1");
    game.frames(1);
    swipe();
    for (const std::string& p : c.before) dress(Level + "/" + p, p == "Jacket" ? "jacketTrig" : "hatTrig");
    const int before = count();
    dress(c.piece, c.trig);
    EXPECT_TRUE(object(c.piece).activeSelf());
    EXPECT_NEAR(world(c.piece).x, world(Joe + "/" + c.trig).x, 2);
    EXPECT_EQ(count(), before);
    // Two seconds is longer than the wait before a win, so a late one would show here.
    game.advance(2);
    EXPECT_TRUE(correct().empty());
  }
}

}  // namespace joe1_test
