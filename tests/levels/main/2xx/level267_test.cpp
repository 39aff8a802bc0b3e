// Level267 through its scene: the question itself, dragged onto the door,
// calls the hero, who scares the bully off; the crying stops when he comes.
#include <gtest/gtest.h>

#include <string>

#include "core/components/trigger_emitter.h"
#include "engine/text/label.h"
#include "levels/main/2xx/level267.h"
#include "levels/drag_fixture.h"

namespace level267_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Q = L + "Question";

class Level267Test : public DragTest {
 protected:
  Level267& level() { return component<Level267>(Q); }
  // The question's emitter being switched off is the sign that the call was made; both tests stop
  // their slide on it, so the waits that follow are counted from that moment.
  bool called() { return !component<TriggerEmitter>(Q).enabled(); }
};

struct DropCase {
  const char* name;
  const char* onto;
  bool calls;
};

class Level267Drops : public Level267Test, public ::testing::WithParamInterface<DropCase> {};

TEST_P(Level267Drops, OnlyTheDoorCallsTheHero) {
  const DropCase& c = GetParam();
  open("SmithJoe2367");
  // For any other target the question must stay as it was: its label still shown, no help text, no
  // hero and no verdict of either kind, even after three seconds.
  if (!c.calls) {
    drag(Q, L + c.onto);
    game.advance(3);
    EXPECT_FALSE(called());
    EXPECT_FALSE(object(L + "HelpText").activeSelf());
    EXPECT_FALSE(object(L + "House/Hero").activeSelf());
    EXPECT_TRUE(component<engine::Label>(Q).enabled());
    EXPECT_TRUE(correct().empty());
    EXPECT_TRUE(wrong().empty());
    return;
  }
  ASSERT_TRUE(slideUntil(Q, L + c.onto, [&] { return called(); }));
  EXPECT_TRUE(object(L + "HelpText").activeSelf());
  EXPECT_EQ(component<engine::Label>(L + "HelpText").text(), "HELP!");
  // Only the label is switched off. The question's object has to stay, because the correct mark is
  // later expected on it.
  EXPECT_FALSE(component<engine::Label>(Q).enabled());
  game.advance(1);
  EXPECT_EQ(sprite(L + "House/Door"), "emoji:⬛");
  EXPECT_TRUE(object(L + "House/Hero").activeSelf());
  EXPECT_EQ(sprite(L + "Bully"), "emoji:😠");
  // With the second already waited this makes 2.05 s since the call, by which time the hero must
  // stand within half a unit of his stop.
  game.advance(1.05f);
  engine::Vec3 hero = object(L + "House/Hero").transform().position();
  engine::Vec3 stop = object(L + "HeroStop").transform().position();
  EXPECT_NEAR(hero.x, stop.x, 0.5f);
  EXPECT_NEAR(hero.y, stop.y, 0.5f);
  EXPECT_EQ(sprite(L + "Bully"), "emoji:😱");
  EXPECT_EQ(sprite(L + "Kid"), "emoji:😊");
  // The level is over as soon as the hero arrives, but the mark comes later: none at 2.05 s, one
  // at 3.05 s.
  EXPECT_TRUE(level().over);
  EXPECT_EQ(component<engine::Label>(L + "HelpText").text(), "Thank you, hero!");
  EXPECT_TRUE(correct().empty());
  game.advance(1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Q), object(Q));
  // The call is spent: dragged off and back, the question does nothing more.
  drag(Q, L + "Bully");
  drag(Q, L + "House/Door");
  game.advance(0.5f);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Drops, Level267Drops,
                         ::testing::Values(DropCase{"TheDoor", "House/Door", true},
                                           DropCase{"TheBully", "Bully", false},
                                           DropCase{"TheChild", "Kid", false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level267Test, TheChildCriesEveryFiveSecondsUntilTheHeroArrives) {
  open("SmithJoe2367");
  // The clip's length of 4 matters: begun at about 5 s, it would still be running when the hero
  // arrives, so the silence checked then comes from being stopped and not from the clip running
  // out.
  auto cry = sound("cry267", 4);
  level().crySound.name = "cry267";
  game.advance(5.05f);
  EXPECT_EQ(playing(cry), 1);
  ASSERT_TRUE(slideUntil(Q, L + "House/Door", [&] { return called(); }));
  game.advance(1.5f);
  EXPECT_EQ(playing(cry), 1);  // the door is open, the hero on his way
  // Now 2.1 s after the call, just past the arrival.
  game.advance(0.6f);
  EXPECT_EQ(playing(cry), 0);
  // Six seconds is more than one five-second interval, so a cry still repeating would have come
  // due again.
  game.advance(6);
  EXPECT_EQ(playing(cry), 0);
}

}  // namespace level267_test
