// Level142 through its scene: the key opens each case it touches; of the
// instruments inside only the flute (the second) wins, the trumpet and the
// saxophone show the wrong effect where they are, and nothing fails after
// the win.
#include <gtest/gtest.h>

#include <string>

#include "core/components/button_extended.h"
#include "levels/main/1xx/level142.h"
#include "levels/drag_fixture.h"

namespace level142_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string L = "Canvas/Level/";
const std::string Key = L + "Key";
const std::string Cases[] = {L + "Case1", L + "Case2", L + "Case3"};
const std::string Opened[] = {L + "Trumpet", L + "Flute", L + "Saxophone"};

class Level142Test : public DragTest {
 protected:
  void SetUp() override { open("Betty242"); }
  // The key dropped on a case springs back home over half a second.
  void dropKeyOn(const std::string& c) {
    engine::Vec2 home = at(Key);
    drag(Key, c);
    game.advance(0.55);
    EXPECT_LT(engine::Vec2::distance(at(Key), home), 0.5f);
  }
  bool isOpen(int i) { return !object(Cases[i]).activeSelf() && object(Opened[i]).activeSelf(); }
};

struct Opening {
  const char* name;
  int caseTouched;
};

class Level142Open : public Level142Test, public ::testing::WithParamInterface<Opening> {};

TEST_P(Level142Open, TheKeyOpensOnlyTheCaseItTouches) {
  int c = GetParam().caseTouched;
  // From straight below the case, so the key meets no other case.
  game.input().touchDown(0, at(Key));
  game.frames(1);
  lastPoint_ = at(Key);
  moveTo(at(Cases[c]) + engine::Vec2{0, -300}, 0.2f);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(isOpen(i));
  moveTo(at(Cases[c]), 0.2f);
  release();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(isOpen(i), i == c) << i;
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(wrong().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, Level142Open,
                         ::testing::Values(Opening{"First", 0}, Opening{"Second", 1}, Opening{"Third", 2}),
                         [](const auto& i) { return std::string(i.param.name); });

struct WrongPick {
  const char* name;
  int opened;
};

class Level142Wrong : public Level142Test, public ::testing::WithParamInterface<WrongPick> {};

TEST_P(Level142Wrong, AnotherInstrumentIsWrongWhereItIsAndTheFluteStillWins) {
  int w = GetParam().opened;
  for (const std::string& c : Cases) dropKeyOn(c);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(isOpen(i));
  tap(Opened[w]);
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object(Opened[w]), object(Level));
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(object(Opened[w]).activeSelf());
  EXPECT_TRUE(component<ButtonExtended>(Opened[w]).enabled());
  game.advance(1.5);
  EXPECT_TRUE(wrong().empty());
  // Wrong again, as often as pressed.
  tap(Opened[w]);
  EXPECT_EQ(wrong().size(), 1u);
  game.advance(1.5);
  tap(Opened[1]);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Opened[1]), object(Level));
  EXPECT_FALSE(component<ButtonExtended>(Opened[1]).enabled());
  // After the win: neither the flute nor the others do anything.
  tap(Opened[1]);
  tap(Opened[w]);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Instruments, Level142Wrong,
                         ::testing::Values(WrongPick{"Trumpet", 0}, WrongPick{"Saxophone", 2}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level142Test, TheFluteFirstWinsOnce) {
  dropKeyOn(Cases[1]);
  tap(Opened[1]);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level142_test
