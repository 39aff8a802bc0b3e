// Level239 through its scene: the knife pops the balloon, the frightened
// chicken lays an egg, and the pan brought to the egg cooks the omelette.
#include <gtest/gtest.h>

#include <string>

#include "levels/main/2xx/level239.h"
#include "levels/drag_fixture.h"

namespace level239_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Knife = L + "Knife", Pan = L + "Pan", Balloon = L + "Balloon", Egg = L + "Egg";

// The helpers read the scene afresh at each call, so a test can use them before and after each
// step and as the stopping condition of a slide.
class Level239Test : public DragTest {
 protected:
  // Asks whether the balloon still exists, not whether it is active: the popped balloon stays in
  // the scene for a while before it goes.
  bool balloonThere() { return game.ctx().find("Canvas")->find("Level/Balloon") != nullptr; }
  bool burst() { return object(Balloon + "/Burst").activeSelf(); }
  bool laid() { return object(Egg).activeSelf(); }
  // A failed ASSERT_TRUE returns only from pop(), so the calling test carries on after it.
  void pop() { ASSERT_TRUE(slideUntil(Knife, Balloon, [&] { return burst(); })); }
  // A piece taken to a target and back to where it was picked up.
  void touchAndBack(const std::string& piece, const std::string& target) {
    engine::Vec2 from = at(piece);
    drag(piece, target);
    drag(piece, from);
  }
};

TEST_F(Level239Test, TheBangMakesTheEggAndThePanCooksIt) {
  open("SmithJoe339");
  auto bang = sound("level239_pop", 0.3), cluck = sound("level239_cluck", 0.3), crack = sound("level239_crack", 0.3);
  pop();
  EXPECT_EQ(playing(bang), 1);
  EXPECT_FALSE(laid());
  EXPECT_EQ(sprite(L + "Chicken"), "emoji:🐔");
  // The egg and the fright come later than the bang: not at the pop, but within 0.5 s. The balloon
  // outlasts both and is gone by 1 s.
  game.advance(0.5f);
  EXPECT_TRUE(laid());
  EXPECT_EQ(sprite(L + "Chicken"), "emoji:😱");
  EXPECT_EQ(playing(cluck), 1);
  EXPECT_TRUE(balloonThere());
  game.advance(0.5f);
  EXPECT_FALSE(balloonThere());

  // The egg goes inactive when the pan reaches it, so from here on a false laid() means cooked,
  // not yet to be laid.
  ASSERT_TRUE(slideUntil(Pan, Egg, [&] { return !laid(); }));
  EXPECT_EQ(playing(crack), 1);
  EXPECT_TRUE(object(L + "Shell").activeSelf());
  EXPECT_TRUE(object(Pan + "/Omelette").activeSelf());
  // Together with the next step this brackets the win: nothing at 0.95 s after the pan met the
  // egg, one effect by 1.05 s.
  game.advance(0.95f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.1f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // Back and forth over the shell and the egg's place: nothing more.
  touchAndBack(Pan, L + "Shell");
  EXPECT_FALSE(laid());
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

enum class Try { PanOnTheBalloon, PanWhereTheEggWillBe, KnifeOnTheEgg };

struct IgnoredCase {
  const char* name;
  Try how;
};

class Level239Ignored : public Level239Test, public ::testing::WithParamInterface<IgnoredCase> {};

TEST_P(Level239Ignored, TheWrongPieceOnATargetDoesNothing) {
  const IgnoredCase& c = GetParam();
  open("SmithJoe339");
  if (c.how == Try::PanOnTheBalloon) {
    touchAndBack(Pan, Balloon);
    game.advance(1.5f);
    EXPECT_TRUE(balloonThere());
    EXPECT_FALSE(burst());
    EXPECT_FALSE(laid());
  }
  if (c.how == Try::PanWhereTheEggWillBe) {
    // The egg is still inactive here. Crossing its place early must not count later, so the egg
    // laid after the pop has to stay whole.
    touchAndBack(Pan, Egg);
    pop();
    game.advance(0.6f);
    EXPECT_TRUE(laid());
  }
  if (c.how == Try::KnifeOnTheEgg) {
    pop();
    game.advance(0.6f);
    touchAndBack(Knife, Egg);
    EXPECT_TRUE(laid());
    EXPECT_FALSE(object(L + "Shell").activeSelf());
  }
  // Longer than the second between cooking and the win, so a win set off by the wrong piece would
  // have shown by now.
  game.advance(2);
  EXPECT_TRUE(correct().empty());
  // The level still plays out from here.
  if (!laid()) {
    // Reached only by PanOnTheBalloon. The other two cases popped the balloon over 2 s ago, and by
    // now it is gone.
    pop();
    game.advance(0.6f);
  }
  drag(Pan, Egg);
  game.advance(1.05f);
  EXPECT_EQ(correct().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, Level239Ignored,
                         ::testing::Values(IgnoredCase{"PanOnTheBalloon", Try::PanOnTheBalloon},
                                           IgnoredCase{"PanWhereTheEggWillBe", Try::PanWhereTheEggWillBe},
                                           IgnoredCase{"KnifeOnTheEgg", Try::KnifeOnTheEgg}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Level239Test, ASecondStabBeforeTheBalloonIsGoneBangsAgain) {
  open("SmithJoe339");
  // Clips of 1 s, not 0.3 s, so the first is still sounding when the second starts and playing()
  // can count 2.
  auto bang = sound("level239_pop", 1), cluck = sound("level239_cluck", 1);
  pop();
  engine::Vec2 knife = at(Knife);
  // The knife has to leave the balloon and come back, as the second bang comes from a new touch.
  drag(Knife, knife + engine::Vec2{0, -350});
  drag(Knife, Balloon);
  EXPECT_EQ(playing(bang), 2);
  game.advance(0.6f);
  EXPECT_EQ(playing(cluck), 2);
  EXPECT_TRUE(laid());
  game.advance(0.5f);
  EXPECT_FALSE(balloonThere());
  // The balloon gone, the knife meets nothing.
  drag(Knife, knife + engine::Vec2{0, -350});
  drag(Knife, at(Knife) + engine::Vec2{0, 350});
  game.frames(2);
  // The second bang began 1.1 s before the balloon was checked, so both clips have run out and any
  // sound here would be a new one.
  EXPECT_EQ(playing(bang), 0);
}

}  // namespace level239_test
