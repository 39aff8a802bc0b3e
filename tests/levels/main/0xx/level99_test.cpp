// Level99 through its scene: the match lights one candle and is spent; a
// lit candle dragged onto another lights it and wins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/transform.h"
#include "levels/main/0xx/level99.h"
#include "levels/drag_fixture.h"

namespace level99_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";

class Level99Test : public DragTest {
 protected:
  // The match (or a candle) dragged onto the lower half of a candle, clear
  // of the candle's own top, where a lit candle is taken.
  // Sideways below the candles first, so that no other candle is touched on
  // the way.
  void bring(const std::string& what, const std::string& candle) {
    lastPoint_ = at(L + what);
    press(L + what);
    moveTo({at(L + candle).x, lastPoint_.y});
    moveTo(at(L + candle) + engine::Vec2{0, -90});
    release();
  }
  // A lit candle taken at its top and dragged onto another candle's top.
  void carry(const std::string& candle, const std::string& onto) {
    engine::Vec2 top{0, 130};
    lastPoint_ = at(L + candle) + top;
    game.input().touchDown(0, lastPoint_);
    game.frames(1);
    moveTo(at(L + onto) + top);
    release();
  }
  bool lit(const std::string& candle) { return sprite(L + candle) == "candle_lit"; }
  Level99& level() { return component<Level99>("Canvas/Level"); }
};

TEST_F(Level99Test, TheMatchLightsOneCandleAndIsSpent) {
  open("Family199");
  for (const char* c : {"Candle1", "Candle2", "Candle3"}) EXPECT_FALSE(dragEnabled(L + c)) << c;
  bring("Match", "Candle2");
  EXPECT_TRUE(lit("Candle2"));
  EXPECT_TRUE(dragEnabled(L + "Candle2"));
  EXPECT_EQ(sprite(L + "Match"), "match_spent");
  EXPECT_EQ(level().count, 1);
  // The spent match on another candle: nothing.
  bring("Match", "Candle3");
  EXPECT_FALSE(lit("Candle3"));
  EXPECT_FALSE(dragEnabled(L + "Candle3"));
  EXPECT_EQ(level().count, 1);
  game.advance(2);
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(passes(), 0);
}

struct CarryCase {
  const char* name;
  const char* first;
  const char* second;
};

class Level99Carry : public Level99Test, public ::testing::WithParamInterface<CarryCase> {};

TEST_P(Level99Carry, ALitCandleLightsAnotherAndTheCandlesGoBack) {
  const CarryCase& c = GetParam();
  open("Family199");
  std::vector<engine::Vec3> starts;
  for (const char* k : {"Candle1", "Candle2", "Candle3"}) starts.push_back(object(L + k).transform().position());
  bring("Match", c.first);
  carry(c.first, c.second);
  EXPECT_TRUE(lit(c.second));
  EXPECT_TRUE(level().over);
  EXPECT_EQ(level().count, 2);
  for (const char* k : {"Candle1", "Candle2", "Candle3"}) EXPECT_FALSE(dragEnabled(L + k)) << k;
  game.advance(0.55f);
  for (int k = 0; k < 3; ++k) {
    engine::Vec3 p = object(L + "Candle" + std::to_string(k + 1)).transform().position();
    EXPECT_NEAR(p.x, starts[k].x, 0.01f);
    EXPECT_NEAR(p.y, starts[k].y, 0.01f);
  }
  EXPECT_TRUE(correct().empty());
  game.advance(0.5f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // Carried again after the win: nothing more.
  carry(c.first, c.second);
  game.advance(1.2f);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Carries, Level99Carry,
                         ::testing::Values(CarryCase{"SecondOntoFirst", "Candle2", "Candle1"},
                                           CarryCase{"SecondOntoThird", "Candle2", "Candle3"},
                                           CarryCase{"ThirdOntoSecond", "Candle3", "Candle2"}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level99Test, AnUnlitCandleCannotBeCarried) {
  open("Family199");
  carry("Candle1", "Candle2");
  EXPECT_FALSE(lit("Candle2"));
  EXPECT_EQ(level().count, 0);
  EXPECT_NEAR(object(L + "Candle1").transform().position().x, level().mum1StartPos.x, 0.01f);
}

}  // namespace level99_test
