// The dark room whose darkness fades once the candle reaches the eyes.
#include <gtest/gtest.h>

#include "engine/text/label.h"
#include "levels/main/0xx/level57.h"
#include "levels/drag_fixture.h"

namespace level57_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Dark = "Canvas/Background/Darkness";

class Level57Light : public DragTest, public ::testing::WithParamInterface<bool> {};

// Both cases follow one clock that starts at the first contact. A fade restarted by the second
// contact would still be running when the darkness is expected to be gone.
TEST_P(Level57Light, TheDarknessFadesForThreeSecondsThenTheCatWins) {
  const bool againDuringFade = GetParam();
  open("Joe157");
  auto ses = sound("light_on", 0.5);
  component<Level57>(L + "Eyes").ses.name = "light_on";
  drag(L + "Candle", L + "Eyes");
  EXPECT_TRUE(component<Level57>(L + "Eyes").whited);
  EXPECT_EQ(playing(ses), 1);
  game.advance(1.2);
  float alpha = component<engine::Image>(Dark).color().a;
  // At 1.2 s of a 3 s fade an even fall leaves about 1 - 1.2/3 = 0.6; the wide bounds allow for
  // the time the drag itself takes.
  EXPECT_GT(alpha, 0.4f);
  EXPECT_LT(alpha, 0.75f);
  if (againDuringFade) {
    // The candle has to leave the eyes first, or the next drag would not bring a new contact.
    drag(L + "Candle", engine::Vec2{200, 1500});
    drag(L + "Candle", L + "Eyes");
  }
  // The contact came during the first drag; the fade ends 3 s after it.
  game.advance(againDuringFade ? 0.7 : 1.4);
  // Without a second contact this is about 2.6 s in, and 0.5 s more passes the 3 s mark. The other
  // case waits 0.7 s less because its two extra drags use up time as well.
  EXPECT_TRUE(object(Dark).activeSelf());
  EXPECT_TRUE(correct().empty());
  game.advance(0.5);
  EXPECT_FALSE(object(Dark).activeSelf());
  EXPECT_FALSE(component<engine::Image>(L + "Eyes").enabled());
  EXPECT_EQ(component<engine::Label>(L + "Question").color(), (engine::Color{0, 0, 0, 1}));
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Background/Cat"), object("Canvas/Background"));
  drag(L + "Candle", L + "Eyes");
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(SecondContact, Level57Light, ::testing::Bool(),
                         [](const auto& i) { return std::string(i.param ? "AgainDuringTheFade" : "Once"); });

TEST_F(DragTest, Level57TheCandleElsewhereLeavesItDark) {
  open("Joe157");
  drag(L + "Candle", engine::Vec2{150, 1200});
  game.advance(4);
  // Exact equality is meant: the wait outlasts a whole fade, and the alpha must not have moved at
  // all.
  EXPECT_EQ(component<engine::Image>(Dark).color().a, 1.0f);
  EXPECT_TRUE(component<engine::Image>(L + "Eyes").enabled());
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(passes(), 0);
}

}  // namespace level57_test
