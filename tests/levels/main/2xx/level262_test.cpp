// Level262 through its scene: the hammer knocks a star out of the wizard;
// the star let go at least as high as the sky line brings the princess back
// and the horse smiles. The branch always glides back.
#include <gtest/gtest.h>

#include <string>

#include "core/components/trigger_emitter.h"
#include "engine/ui/image.h"
#include "levels/main/2xx/level262.h"
#include "levels/drag_fixture.h"

namespace level262_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Star = L + "Star", Hammer = L + "Hammer", Wizard = L + "Wizard", Sky = L + "SkyLine",
                  Branch = L + "Branch";

class Level262Test : public DragTest {
 protected:
  float alpha(const std::string& path) { return component<engine::Image>(path).color().a; }
  bool hit() { return object(Star).activeSelf(); }
  void strike() { ASSERT_TRUE(slideUntil(Hammer, Wizard, [&] { return hit(); })); }
  void throwStar(float dy) { drag(Star, engine::Vec2{at(Star).x, at(Sky).y + dy}); }
};

struct PlayCase {
  const char* name;
  bool strike;
  float dy;  // the star's height above the sky line when let go
  bool wins;
};

class Level262Plays : public Level262Test, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(Level262Plays, TheStarFromTheWizardMustGoUpIntoTheSky) {
  const PlayCase& c = GetParam();
  open("SmithJoe2362");
  engine::Vec3 starAt = world(Star);
  if (c.strike) strike();
  // Hidden, the star cannot be taken: the drag finds nothing there.
  throwStar(c.dy);
  if (!c.strike) {
    EXPECT_FALSE(hit());
    EXPECT_NEAR(world(Star).y, starAt.y, 0.01f);
  } else {
    EXPECT_NEAR(world(Star).y, world(Sky).y + c.dy, 0.01f);
  }
  EXPECT_EQ(object(L + "ShootingStar").activeSelf(), c.wins);
  game.advance(0.55f);
  const float happy = c.wins ? 1 : 0;
  EXPECT_FLOAT_EQ(alpha(L + "Horse/Sad"), 1 - happy);
  EXPECT_FLOAT_EQ(alpha(L + "Horse/Happy"), happy);
  EXPECT_FLOAT_EQ(alpha(L + "Princess"), happy);
  game.advance(0.9f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.1f);
  ASSERT_EQ(correct().size(), c.wins ? 1u : 0u);
  if (!c.wins) {
    game.advance(4);
    EXPECT_EQ(passes(), 0);
    return;
  }
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // Spent, the star takes no more drags, and the hammer hits nothing more.
  engine::Vec3 spent = world(Star);
  drag(Star, at(Star) + engine::Vec2{0, -500});
  EXPECT_NEAR(world(Star).y, spent.y, 0.01f);
  drag(Hammer, Wizard);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Table, Level262Plays,
                         ::testing::Values(PlayCase{"HitThenUpHigh", true, 150, true},
                                           PlayCase{"HitThenExactlyAtTheLine", true, 0, true},
                                           PlayCase{"HitThenJustBelow", true, -1, false},
                                           PlayCase{"NoHitFirst", false, 150, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Level262Test, TheBlowDizziesTheWizardOnceAndTheFirstTouchLightsTheStar) {
  open("SmithJoe2362");
  auto bonk = sound("level262_bonk", 0.2), stars = sound("level262_stars", 0.2);
  auto& parent = object("Canvas/Level");
  lastPoint_ = at(Hammer);
  press(Hammer);
  // Taken up, the hammer is drawn in front of everything.
  EXPECT_EQ(parent.child(parent.childCount() - 1), &object(Hammer));
  moveTo(at(Wizard));
  release();
  EXPECT_TRUE(hit());
  EXPECT_EQ(sprite(Wizard), "emoji:😵");
  EXPECT_TRUE(object(L + "Dizzy").activeSelf());
  EXPECT_EQ(sprite(L + "Dizzy"), "emoji:💫");
  EXPECT_FALSE(component<TriggerEmitter>(Hammer).enabled());
  EXPECT_EQ(playing(bonk), 1);
  EXPECT_EQ(playing(stars), 0);
  game.advance(0.35f);
  EXPECT_EQ(playing(stars), 1);
  game.advance(0.3f);
  // A second blow plays nothing.
  drag(Hammer, at(Hammer) + engine::Vec2{0, -400});
  drag(Hammer, Wizard);
  game.frames(2);
  EXPECT_EQ(playing(bonk), 0);
  EXPECT_LT(alpha(Star), 1);
  lastPoint_ = at(Star);
  press(Star);
  EXPECT_EQ(component<engine::Image>(Star).color(), engine::Color::white());
  EXPECT_EQ(sprite(L + "Dizzy"), "fx_empty");
  release();
  game.advance(3);
  EXPECT_TRUE(correct().empty());
}

TEST_F(Level262Test, TheBranchGlidesBackWhateverItTouched) {
  open("SmithJoe2362");
  engine::Vec3 home = world(Branch);
  drag(Branch, Wizard);
  game.advance(1.1f);
  EXPECT_NEAR(world(Branch).x, home.x, 0.5f);
  EXPECT_NEAR(world(Branch).y, home.y, 0.5f);
  EXPECT_FALSE(hit());
  EXPECT_EQ(sprite(Wizard), "emoji:🧙");
}

}  // namespace level262_test
