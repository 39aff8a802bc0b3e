// Level173 through its scene: each drop of a ball on the pump inflates it a
// step; two for the big ball and four for the small one make them equal.
#include <gtest/gtest.h>

#include <string>

#include "core/components/trigger_emitter.h"
#include "levels/main/1xx/level173.h"
#include "levels/drag_fixture.h"

namespace level173_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Big = L + "BigBall";
const std::string Small = L + "SmallBall";
const std::string Pump = L + "Pump";

class Level173Test : public DragTest {
 protected:
  using DragTest::DragTest;
  Level173& level() { return component<Level173>("Canvas/Level"); }
  float scale(const std::string& ball) { return object(ball).transform().localScale().x; }
  // The ball slid onto the pump until it is dropped there, then its way
  // home; true when the pump took it.
  bool pump(const std::string& ball) {
    bool took = slideUntil(ball, Pump, [&] { return !dragEnabled(ball); });
    game.advance(0.6);
    return took;
  }
  // 'B' pumps the big ball, 'S' the small one.
  void pumps(const std::string& order) {
    for (char c : order) ASSERT_TRUE(pump(c == 'B' ? Big : Small)) << order;
  }
};

struct PumpCase {
  const char* name;
  const char* order;
  bool wins;
  int wrongs;
  int bigCount, smallCount;
};

class Level173Pumps : public Level173Test, public ::testing::WithParamInterface<PumpCase> {};

TEST_P(Level173Pumps, CountsEveryPumpAndJudgesTheSizes) {
  const PumpCase& c = GetParam();
  open("Prison273");
  int wrongsSeen = 0;
  for (const char* p = c.order; *p; ++p) {
    std::size_t before = wrong().size();
    ASSERT_TRUE(pump(*p == 'B' ? Big : Small));
    wrongsSeen += wrong().size() > before;
  }
  EXPECT_EQ(wrongsSeen, c.wrongs);
  EXPECT_EQ(level().top1Count, c.bigCount);
  EXPECT_EQ(level().top3Count, c.smallCount);
  EXPECT_FLOAT_EQ(scale(Big), 1.5f + 0.375f * static_cast<float>(c.bigCount));
  EXPECT_FLOAT_EQ(scale(Small), 0.75f + 0.375f * static_cast<float>(c.smallCount));
  EXPECT_EQ(level().over, c.wins);
  EXPECT_EQ(object(L + "KidSad").activeSelf(), !c.wins);
  EXPECT_EQ(object(L + "KidHappy").activeSelf(), c.wins);
  EXPECT_EQ(object(L + "Equal").activeSelf(), c.wins);
  // Back home after each drop, draggable again while the level goes on.
  EXPECT_EQ(dragEnabled(Big), !c.wins);
  EXPECT_EQ(dragEnabled(Small), !c.wins);
  for (auto* w : wrong()) EXPECT_EQ(w->gameObject().parent(), &object("Canvas/Level"));
  if (c.wins) {
    EXPECT_FALSE(component<TriggerEmitter>(Big).enabled());
    EXPECT_FALSE(component<TriggerEmitter>(Small).enabled());
    // Both balls dropped again after the win: nothing moves and nothing counts.
    engine::Vec3 bigAt = object(Big).transform().position();
    drag(Big, Pump);
    drag(Small, Pump);
    EXPECT_EQ(object(Big).transform().position().x, bigAt.x);
    EXPECT_EQ(level().top1Count, 2);
    EXPECT_EQ(level().top3Count, 4);
    EXPECT_TRUE(wrong().empty());
    expectPassesOnce();
  } else {
    game.advance(4);
    EXPECT_EQ(passes(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Orders, Level173Pumps,
                         ::testing::Values(PumpCase{"BigFirst", "BBSSSS", true, 0, 2, 4},
                                           PumpCase{"Interleaved", "SBSSBS", true, 0, 2, 4},
                                           PumpCase{"ThirdBigAtOnce", "BBB", false, 1, 0, 0},
                                           PumpCase{"ThirdBigAtTheEnd", "SSSBBB", false, 1, 0, 0},
                                           PumpCase{"FifthSmall", "SSSSS", false, 1, 0, 0},
                                           PumpCase{"AfterAnOvershootItStartsAgain", "BBBBBSSSS", true, 1, 2, 4},
                                           PumpCase{"NotYetEqual", "BSS", false, 0, 1, 2}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level173Test, Level173TheWinComesHalfASecondAfterTheLastPump) {
  open("Prison273");
  pumps("BBSSS");
  ASSERT_TRUE(slideUntil(Small, Pump, [&] { return !dragEnabled(Small); }));
  EXPECT_TRUE(level().over);
  game.advance(0.4);
  EXPECT_TRUE(correct().empty());
  game.advance(0.2);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas/Level"));
  expectPassesOnce();
}

TEST_F(Level173Test, Level173ABallDroppedAwayFromThePumpGoesHomeUncounted) {
  open("Prison273");
  engine::Vec3 home = object(Big).transform().position();
  drag(Big, engine::Vec2{at(Big).x, at(Big).y - 300});
  EXPECT_FALSE(dragEnabled(Big));
  game.advance(0.6);
  EXPECT_TRUE(dragEnabled(Big));
  EXPECT_NEAR(object(Big).transform().position().x, home.x, 0.01f);
  EXPECT_NEAR(object(Big).transform().position().y, home.y, 0.01f);
  EXPECT_EQ(level().top1Count, 0);
  EXPECT_FLOAT_EQ(scale(Big), 1.5f);
}

}  // namespace level173_test
