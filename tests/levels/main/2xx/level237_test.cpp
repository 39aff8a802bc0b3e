// Level237 through its scene: the dog watches the bone; swung fast enough
// over a whole two-second window it makes the dog dizzy, and only then does
// the cat reach the fish. A cat dragged while the dog is alert is caught.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/components/draggable_item.h"
#include "engine/physics/colliders_2d.h"
#include "levels/main/2xx/level237.h"
#include "levels/drag_fixture.h"

namespace level237_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Cat = L + "Cat";
const std::string Bone = L + "Bone";
const std::string Dog = L + "Dog";

class Level237Test : public DragTest {
 protected:
  void openLevel() {
    open("SmithJoe337");
    t0_ = now();
    dogStart_ = anchored(Dog);
    catStart_ = anchored(Cat);
  }
  double now() { return game.ctx().time().time; }
  // Frames until the level's clock (from its start) reaches t.
  void runTo(double t) {
    while (now() - t0_ < t - 1e-4) game.frames(1);
  }
  bool dizzy() { return object(L + "DogDizzy").activeSelf(); }
  // Finger 0, already on the bone, swings it sideways by perFrame screen
  // points every frame until the level's clock reaches until.
  void swing(float perFrame, double until) {
    engine::Vec2 p = lastPoint_;
    float dir = 1;
    while (now() - t0_ < until - 1e-4) {
      p.x += dir * perFrame;
      dir = -dir;
      fingerMove(0, p);
    }
    lastPoint_ = p;
  }
  void holdBone() {
    lastPoint_ = at(Bone);
    press(Bone);
  }
  // The catch: the cat dropped, the dog at the cat a second later, the wrong
  // effect at the level, and once it has gone both back at their start.
  void expectCaught() {
    EXPECT_FALSE(component<DraggableItem>(Cat).dragging);
    engine::Vec3 catAt = world(Cat);
    game.advance(1.02f);
    EXPECT_NEAR(world(Dog).x, catAt.x, 0.5f);
    EXPECT_NEAR(world(Dog).y, catAt.y, 0.5f);
    ASSERT_EQ(wrong().size(), 1u);
    expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    game.advance(1.05f);
    EXPECT_TRUE(wrong().empty());
    EXPECT_NEAR(anchored(Dog).x, dogStart_.x, 0.01f);
    EXPECT_NEAR(anchored(Dog).y, dogStart_.y, 0.01f);
    EXPECT_NEAR(anchored(Cat).x, catStart_.x, 0.01f);
    EXPECT_NEAR(anchored(Cat).y, catStart_.y, 0.01f);
    EXPECT_TRUE(dragEnabled(Cat));
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(passes(), 0);
  }
  // The cat dragged onto the fish eats it and the level passes once.
  void expectCatEats() {
    ASSERT_TRUE(slideUntil(Cat, L + "Fish", [this] { return !dragEnabled(Cat); }));
    engine::Vec3 mouth = world(L + "Cat/Mouth");
    EXPECT_TRUE(wrong().empty());
    game.advance(0.9f);
    EXPECT_TRUE(correct().empty());
    game.advance(0.15f);
    EXPECT_NEAR(world(L + "Fish").x, mouth.x, 0.5f);
    EXPECT_NEAR(world(L + "Fish").y, mouth.y, 0.5f);
    EXPECT_FLOAT_EQ(object(L + "Fish").transform().localScale().x, 0);
    ASSERT_EQ(correct().size(), 1u);
    expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    // The cat stays put now: dragging it again, even over the fish's place, adds nothing.
    engine::Vec3 cat = world(Cat);
    drag(Cat, at(Cat) + engine::Vec2{-200, -200});
    drag(Cat, at(L + "Plate"));
    EXPECT_NEAR(world(Cat).x, cat.x, 0.01f);
    game.advance(0.5f);
    EXPECT_EQ(correct().size(), 1u);
    EXPECT_TRUE(wrong().empty());
    expectPassesOnce();
  }

  double t0_ = 0;
  engine::Vec2 dogStart_{}, catStart_{};
};

TEST_F(Level237Test, AnAlertDogCatchesTheCatAndBothGoBack) {
  auto caught = sound("level237_catch", 0.5);
  auto steps = sound("level237_steps", 10);
  openLevel();
  EXPECT_FALSE(component<engine::BoxCollider2D>(Cat).enabled());
  lastPoint_ = at(Cat);
  press(Cat);
  moveTo(at(Cat) + engine::Vec2{150, 100}, 0.1f);
  EXPECT_EQ(playing(steps), 1);
  // The dog looks 0.2 s after the drag started.
  EXPECT_EQ(playing(caught), 0);
  EXPECT_TRUE(component<DraggableItem>(Cat).dragging);
  game.advance(0.12f);
  EXPECT_EQ(playing(caught), 1);
  EXPECT_EQ(playing(steps), 0);
  expectCaught();
  release();
  EXPECT_FALSE(dizzy());
}

TEST_F(Level237Test, TheEyesFollowTheHeldBoneAndRideWithTheDog) {
  openLevel();
  engine::Vec2 left = anchored(L + "EyeLeft"), right = anchored(L + "EyeRight");
  holdBone();
  moveTo(at(Bone) + engine::Vec2{-400, 0}, 0.2f);
  game.frames(2);
  engine::Vec2 bone = anchored(Bone);
  for (auto [eye, start] : {std::pair{L + "EyeLeft", left}, std::pair{L + "EyeRight", right}}) {
    engine::Vec2 off = anchored(eye) - start;
    EXPECT_NEAR(off.length(), 10, 0.01f) << eye;
    engine::Vec2 towards = bone - anchored(eye);
    towards = towards * (10 / towards.length());
    EXPECT_NEAR(off.x, towards.x, 0.3f) << eye;
    EXPECT_NEAR(off.y, towards.y, 0.3f) << eye;
  }
  // The bone brought to the front while held.
  EXPECT_EQ(object(Bone).transform().siblingIndex(), object("Canvas/Level").childCount() - 1);
  release();
  EXPECT_NEAR(anchored(L + "EyeLeft").x, left.x, 0.001f);
  EXPECT_NEAR(anchored(L + "EyeRight").y, right.y, 0.001f);
  // Chasing the cat, the dog takes its eyes along.
  drag(Cat, at(Cat) + engine::Vec2{100, 0});
  game.advance(0.6f);
  engine::Vec2 ride = anchored(Dog) - dogStart_;
  EXPECT_GT(ride.length(), 50);
  EXPECT_NEAR(anchored(L + "EyeLeft").x, left.x + ride.x, 0.001f);
  EXPECT_NEAR(anchored(L + "EyeLeft").y, left.y + ride.y, 0.001f);
  EXPECT_NEAR(anchored(L + "EyeRight").x, right.x + ride.x, 0.001f);
}

// One evaluation window (the level's clock 2 s to 4 s) with the bone swung
// for part of it; the average covers every frame, the bone held or not.
struct SwingCase {
  const char* name;
  float perFrame;     // screen points the bone moves each swinging frame
  double swingFrom;   // on the level's clock
  double swingUntil;
  bool releaseAfter;  // lets go of the bone when the swing stops
  bool dizzy;
};

class Level237Swings : public Level237Test, public ::testing::WithParamInterface<SwingCase> {};

TEST_P(Level237Swings, TheDogGetsDizzyOnlyFromAFastEnoughWindow) {
  const SwingCase& c = GetParam();
  auto dizzySound = sound("level237_dizzy", 1);
  openLevel();
  runTo(1);
  holdBone();
  runTo(c.swingFrom);
  // Swings until swingUntil (then lets go if asked), the finger still otherwise.
  bool held = true;
  auto play = [&](double until) {
    while (now() - t0_ < until - 1e-4) {
      if (now() - t0_ < c.swingUntil - 1e-4) {
        swing(c.perFrame, std::min(until, c.swingUntil));
      } else if (c.releaseAfter && held) {
        release();
        held = false;
      } else {
        game.frames(1);
      }
    }
  };
  // Neither the first window nor the second until its end makes the dog dizzy.
  play(3.9);
  EXPECT_FALSE(dizzy());
  play(4.1);
  EXPECT_EQ(dizzy(), c.dizzy);
  EXPECT_EQ(!object(Dog).activeSelf(), c.dizzy);
  EXPECT_EQ(!object(L + "EyeLeft").activeSelf(), c.dizzy);
  EXPECT_EQ(!object(L + "EyeRight").activeSelf(), c.dizzy);
  EXPECT_EQ(component<engine::BoxCollider2D>(Cat).enabled(), c.dizzy);
  EXPECT_EQ(playing(dizzySound), c.dizzy ? 1 : 0);
  play(c.swingUntil + 0.1);
  if (held) release();
  if (c.dizzy) {
    expectCatEats();
  } else {
    // The cat is still caught.
    drag(Cat, at(Cat) + engine::Vec2{100, 0});
    game.advance(0.2f);
    expectCaught();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Swings, Level237Swings,
    ::testing::Values(SwingCase{"ExactlyTwentyAFrame", 20, 1.5, 4.5, false, true},
                      SwingCase{"JustUnderTwenty", 19.5f, 1.5, 4.5, false, false},
                      SwingCase{"FastHalfTheWindowThenHeldStill", 30, 1.5, 3, false, false},
                      SwingCase{"FastHalfTheWindowThenLetGo", 30, 1.5, 3, true, false},
                      SwingCase{"VeryFastHalfTheWindow", 50, 3, 4.5, true, true}),
    [](const auto& i) { return std::string(i.param.name); });

// The dog is tested 0.2 s after the cat's drag starts, not at its start.
struct LookCase {
  const char* name;
  double catAt;  // on the level's clock; the dog turns dizzy at 4 s
  bool caught;
};

class Level237Looks : public Level237Test, public ::testing::WithParamInterface<LookCase> {};

TEST_P(Level237Looks, TheDogLooksAFifthOfASecondAfterTheCatMoves) {
  const LookCase& c = GetParam();
  openLevel();
  runTo(1);
  holdBone();
  swing(40, c.catAt);
  release();
  lastPoint_ = at(Cat);
  press(Cat);
  if (!c.caught) {
    runTo(c.catAt + 0.3);
    EXPECT_TRUE(dizzy());
    EXPECT_TRUE(wrong().empty());
    EXPECT_TRUE(component<DraggableItem>(Cat).dragging);
    release();
    expectCatEats();
    return;
  }
  // Caught before the dog went dizzy: the catch runs on, and the dizziness
  // that comes meanwhile stays through the reset.
  runTo(c.catAt + 0.25);
  EXPECT_FALSE(dizzy());
  expectCaught();
  release();
  EXPECT_TRUE(dizzy());
  expectCatEats();
}

INSTANTIATE_TEST_SUITE_P(Looks, Level237Looks,
                         ::testing::Values(LookCase{"DraggedJustBeforeTheDogTurnsDizzy", 3.9, false},
                                           LookCase{"DraggedAQuarterSecondTooEarly", 3.7, true}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace level237_test
