// Level100 through its scene: the chocolate egg melts after 2 s in a row
// outside its place in the shade, and the toy inside shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "levels/main/1xx/level100.h"
#include "levels/drag_fixture.h"

namespace level100_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Egg = L + "Egg";

class Level100Test : public DragTest {
 protected:
  using DragTest::DragTest;
  // Points on the sunny sand and in the shade, in screen pixels.
  const engine::Vec2 kSun{840, 500};
  engine::Vec2 shade() { return at(L + "Shade"); }
  void eggTo(engine::Vec2 to) {
    lastPoint_ = at(Egg);
    press(Egg);
    moveTo(to, 0.2f);
    release();
  }
  bool melted() { return object(Egg + "/Toy").activeInHierarchy(); }
  Level100& level() { return component<Level100>("Canvas/Level"); }
};

TEST_F(Level100Test, TwoSecondsInTheSunMeltTheEggAndTheToyWinsAtItOnce) {
  open("Family200");
  EXPECT_FALSE(melted());
  EXPECT_TRUE(component<engine::Image>(Egg).enabled());
  eggTo(kSun);
  EXPECT_TRUE(level().isOutside);
  game.advance(1.7);
  EXPECT_FALSE(melted());
  game.advance(0.3);
  EXPECT_TRUE(melted());
  EXPECT_FALSE(component<engine::Image>(Egg).enabled());
  EXPECT_FALSE(dragEnabled(Egg));
  game.advance(1.4);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Egg), object("Canvas/Level"));
  // The melted egg no longer drags, and taking it back to the shade adds nothing.
  engine::Vec2 before = object(Egg).transform().anchoredPosition();
  eggTo(shade());
  EXPECT_EQ(object(Egg).transform().anchoredPosition().x, before.x);
  game.advance(1);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

// Back in the shade the time starts again: each case is the seconds of the
// visits outside, with the egg taken back in between.
struct VisitCase {
  const char* name;
  std::vector<float> outside;
  bool melts;
};

class Level100Visits : public Level100Test, public ::testing::WithParamInterface<VisitCase> {};

TEST_P(Level100Visits, OnlyTwoSecondsInARowMeltTheEgg) {
  const VisitCase& c = GetParam();
  open("Family200");
  for (std::size_t i = 0; i < c.outside.size(); ++i) {
    if (i > 0) {
      eggTo(shade());
      EXPECT_FALSE(level().isOutside);
      EXPECT_EQ(level().timer, 0);
      game.advance(0.5);
    }
    eggTo(kSun);
    game.advance(c.outside[i]);
  }
  EXPECT_EQ(melted(), c.melts);
  // Back into the shade for good: a melted egg stays melted and wins.
  if (!c.melts) eggTo(shade());
  game.advance(2);
  EXPECT_EQ(melted(), c.melts);
  EXPECT_EQ(correct().size(), c.melts ? 1u : 0u);
  EXPECT_TRUE(wrong().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, Level100Visits,
                         ::testing::Values(VisitCase{"OutOneAndAHalfInOutOneAndAHalf", {1.5f, 1.5f}, false},
                                           VisitCase{"OutOneAndAHalfInOutTwo", {1.5f, 2.1f}, true},
                                           VisitCase{"ThreeShortVisits", {1.2f, 1.2f, 1.2f}, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level100Test, AnEggLeftInTheShadeOrHeldHalfOutNeverMelts) {
  open("Family200");
  game.advance(4);
  EXPECT_FALSE(melted());
  // Half out of the shade is still in it.
  engine::Vec2 edge = shade() + engine::Vec2{160, 0};
  eggTo(edge);
  game.advance(3);
  EXPECT_FALSE(level().isOutside);
  EXPECT_FALSE(melted());
}

}  // namespace level100_test
