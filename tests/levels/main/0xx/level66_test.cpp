// Level66 through its scene: the wallet opens when dragged up and to the
// left, and tapped open it lets the money out.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "levels/main/0xx/level66.h"
#include "levels/drag_fixture.h"

namespace level66_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Wallet = L + "Wallet";

class Level66Test : public DragTest {
 protected:
  using DragTest::DragTest;
  Level66& level() { return component<Level66>("Canvas/Level"); }
  // Finger 0 pressed on the wallet and moved by v in viewport units (a
  // fraction of the screen's width in x and height in y); held until
  // release().
  void dragWallet(engine::Vec2 v) {
    lastPoint_ = at(Wallet);
    press(Wallet);
    moveTo({lastPoint_.x + v.x * 1080, lastPoint_.y + v.y * 1920});
  }
  bool moneyOut() { return object(L + "NewMoneys").activeSelf(); }
};

// Angles from straight up, clockwise: only a drag strictly between -90
// (left) and -15 and longer than 0.07 of the screen opens the wallet.
struct DragCase {
  const char* name;
  engine::Vec2 v;
  bool opens;
};

class Level66Drag : public Level66Test, public ::testing::WithParamInterface<DragCase> {};

TEST_P(Level66Drag, OpensTheWalletOnlyUpAndToTheLeft) {
  const DragCase& c = GetParam();
  open("Joe166");
  dragWallet(c.v);
  EXPECT_EQ(level().over, c.opens);
  EXPECT_EQ(interactable(Wallet), c.opens);
  EXPECT_EQ(component<engine::Animator>(Wallet).isInState("anim"), c.opens);
  release();
  // Every drag here lifts off the wallet: nothing is tapped yet.
  game.advance(2.5);
  EXPECT_FALSE(moneyOut());
  EXPECT_TRUE(correct().empty());
}

INSTANTIATE_TEST_SUITE_P(Drags, Level66Drag,
                         ::testing::Values(DragCase{"UpLeft", {-0.3f, 0.3f}, true},
                                           DragCase{"MostlyLeft", {-0.3f, 0.05f}, true},
                                           DragCase{"MostlyUp", {-0.1f, 0.3f}, true},
                                           DragCase{"StraightLeft", {-0.3f, 0}, false},
                                           DragCase{"StraightUp", {0, 0.3f}, false},
                                           DragCase{"JustRightOfTheWindow", {-0.06f, 0.3f}, false},
                                           DragCase{"UpRight", {0.3f, 0.3f}, false},
                                           DragCase{"DownLeft", {-0.3f, -0.3f}, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level66Test, Level66AShortDragUpAndLeftDoesNotOpenIt) {
  open("Joe166");
  // 0.065 of the screen: inside the window but too short.
  dragWallet({-0.046f, 0.046f});
  EXPECT_FALSE(level().over);
  release();
  EXPECT_FALSE(interactable(Wallet));
}

TEST_F(Level66Test, Level66TappingTheClosedWalletDoesNothing) {
  open("Joe166");
  tap(Wallet);
  game.advance(2.5);
  EXPECT_FALSE(moneyOut());
  EXPECT_TRUE(object(Wallet).activeSelf());
  EXPECT_TRUE(correct().empty());
}

TEST_F(Level66Test, Level66OpenedOnceThenTappedItLetsTheMoneyOutAndWinsTwoSecondsLater) {
  open("Joe166");
  auto click = sound("clasp", 5);
  component<engine::AudioSource>("Canvas/Level").setClip(click);
  dragWallet({-0.3f, 0.3f});
  ASSERT_TRUE(level().over);
  EXPECT_EQ(playing(click), 1);
  // Dragging on opens it no second time.
  moveTo({lastPoint_.x - 100, lastPoint_.y + 100});
  release();
  EXPECT_EQ(playing(click), 1);

  tap(Wallet);
  game.frames(1);
  EXPECT_TRUE(moneyOut());
  EXPECT_FALSE(object(Wallet).activeSelf());
  EXPECT_FALSE(interactable(Wallet));
  game.advance(1.9);
  EXPECT_TRUE(correct().empty());
  game.advance(0.2);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas/Level"));
  expectPassesOnce();
}

TEST_F(Level66Test, Level66AnOpeningDragThatLiftsOnTheWalletTakesTheMoneyOutAtOnce) {
  open("Joe166");
  dragWallet({-0.05f, 0.05f});
  EXPECT_TRUE(level().over);
  release();
  // The lift ends a press and release on the now open wallet: its click.
  EXPECT_TRUE(moneyOut());
  game.advance(2.1);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level66_test
