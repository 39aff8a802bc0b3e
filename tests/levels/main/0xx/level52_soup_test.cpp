// The soup too hot for Timmy until it has cooled on two other things, and
// the salt that pours on the salad.
#include <gtest/gtest.h>

#include <vector>

#include "levels/main/0xx/level52_soup.h"
#include "levels/drag_fixture.h"

namespace level52_soup_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";

struct SoupCase {
  const char* name;
  std::vector<const char*> cooling;  // touched first, each then left to cool
  float wait;                        // after letting go of the last of them, before Timmy
  bool takes;                        // Timmy takes it (else he is angry)
  int countAfter;
};

class Level52Soup : public DragTest, public ::testing::WithParamInterface<SoupCase> {};

TEST_P(Level52Soup, TimmyTakesTheSoupOnlyOnceItHasCooledTwice) {
  const SoupCase& c = GetParam();
  open("Emily152");
  auto& soup = component<Level52_soup>(L + "Soup");
  auto angry = sound("soup_angry", 0.5);
  auto happy = sound("soup_happy", 0.5);
  soup.angryAudio.name = "soup_angry";
  soup.smilingAudio.name = "soup_happy";
  engine::Vec2 home = anchored(L + "Soup");
  for (std::size_t i = 0; i < c.cooling.size(); ++i) {
    drag(L + "Soup", L + c.cooling[i]);
    // A contact cools it a second later, not before.
    if (i == 0) {
      EXPECT_EQ(soup.count, 2);
    }
    // Home before the next one.
    if (i + 1 < c.cooling.size()) game.advance(0.6);
  }
  game.advance(c.wait);
  drag(L + "Soup", L + "Timmy");
  EXPECT_EQ(soup.over, c.takes);
  EXPECT_EQ(sprite(L + "Timmy"), c.takes ? "emoji:😋" : "emoji:😠");
  EXPECT_EQ(playing(c.takes ? happy : angry), 1);
  EXPECT_EQ(playing(c.takes ? angry : happy), 0);
  game.advance(0.6);
  // Back home in either case.
  EXPECT_NEAR(anchored(L + "Soup").x, home.x, 0.5f);
  EXPECT_NEAR(anchored(L + "Soup").y, home.y, 0.5f);
  game.advance(0.6);
  EXPECT_EQ(soup.count, c.countAfter);
  EXPECT_EQ(object(L + "Soup/Steam").activeSelf(), c.countAfter != 0);
  EXPECT_TRUE(wrong().empty());
  if (!c.takes) {
    EXPECT_TRUE(correct().empty());
    game.advance(4);
    EXPECT_EQ(passes(), 0);
    return;
  }
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas/Level"));
  // Once more to Timmy: nothing new.
  drag(L + "Soup", L + "Timmy");
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(
    Contacts, Level52Soup,
    ::testing::Values(SoupCase{"StraightAway", {}, 0, false, 2}, SoupCase{"CooledOnce", {"Ice"}, 1.6f, false, 1},
                      SoupCase{"CooledTwice", {"Ice", "Ice"}, 1.6f, true, 0},
                      SoupCase{"IceAndSalad", {"Ice", "Salad"}, 1.6f, true, 0},
                      // The second contact has not counted yet: still hot, and it cools after.
                      SoupCase{"TooSoonAfterTheSecond", {"Ice", "Ice"}, 0.1f, false, 0}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(DragTest, Level52TheSaltPoursOnlyOnTheSalad) {
  open("Emily152");
  press(L + "Salt");
  EXPECT_FALSE(object(L + "SaltShadow").activeSelf());
  lastPoint_ = at(L + "Salt");
  moveTo(at(L + "Ice"));
  release();
  game.advance(0.5);
  EXPECT_TRUE(object(L + "Salt").activeSelf());
  EXPECT_FALSE(object(L + "SaltPouring").activeSelf());
  drag(L + "Salt", L + "Salad");
  EXPECT_FALSE(object(L + "Salt").activeSelf());
  EXPECT_TRUE(object(L + "SaltPouring").activeSelf());
  game.advance(3);
  EXPECT_EQ(passes(), 0);
}

}  // namespace level52_soup_test
