// Eddie shoots at Smith and Joe by turns; bulbs dragged into the shots change their looks, and the looks on the card
// close the portal, a win once. A shot into a hero loses once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/object/transform.h"
#include "levels/stories/smith_joe2/smith_joe2_fixture.h"
#include "levels/stories/smith_joe2/smith_joe40.h"

namespace {

using smith_joe2_test::SmithJoe2Test;

class SmithJoe40Test : public SmithJoe2Test {
 public:
  SmithJoe40Test() { open("SmithJoe220"); }
  SmithJoe40& level() { return component<SmithJoe40>("Canvas/Level"); }
  std::string look(int i) { return sprite("Canvas/Level/Bulb" + std::to_string(i)); }
  // Into the line of fire at Smith (left) or Joe (right), or back on the wire.
  void bulbTo(int i, engine::Vec2 screen) { drag("Canvas/Level/Bulb" + std::to_string(i), screen); }
  static constexpr engine::Vec2 kSmithsLine{441, 1025}, kJoesLine{639, 1025}, kWire{70, 1430};
};

TEST_F(SmithJoe40Test, TheLooksOnTheCardCloseThePortalOnce) {
  bulbTo(0, kSmithsLine);
  bulbTo(1, kJoesLine);
  runTo(3);
  EXPECT_EQ(look(0), "emoji:🟡");
  runTo(5);
  EXPECT_EQ(look(1), "emoji:🟡");
  bulbTo(0, kWire);
  bulbTo(1, kSmithsLine);
  runTo(7);
  EXPECT_EQ(look(1), "emoji:🔴");
  EXPECT_TRUE(level().over);
  EXPECT_FALSE(object("Canvas/Level/Sparks").activeSelf());
  game.advance(0.6f);
  for (const char* blast : {"Blast1", "Blast2", "Blast3"}) EXPECT_TRUE(object(std::string("Canvas/Level/") + blast).activeSelf());
  game.advance(1.5f);
  EXPECT_NEAR(object("Canvas/Level/Portal").transform().localScale().x, 0, 0.01f);
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(SmithJoe40Test, AShotIntoAHeroLosesOnce) {
  struct Case {
    const char* name;
    bool guardSmith;  // a bulb takes the first shot, so the second one, at Joe, hits
    const char* hit;
  };
  for (const Case& c : {Case{"Smith", false, "Smith"}, Case{"Joe", true, "Joe"}}) {
    SCOPED_TRACE(c.name);
    reopen("SmithJoe220");
    if (c.guardSmith) bulbTo(0, kSmithsLine);
    ASSERT_TRUE(runUntil([&] { return level().over; }, 8));
    game.advance(0.6f);
    engine::GameObject& hero = *object("Canvas/Level").find(c.hit);
    EXPECT_NEAR(std::abs(hero.transform().localEulerAngles().z - 180), 90, 1) << "he falls over";
    expectFailsOnce(2);
  }
}

TEST_F(SmithJoe40Test, ABulbGoesRoundItsThreeLooks) {
  const char* kLooks[] = {"emoji:🟡", "emoji:🔴", "emoji:⚫"};
  // Bulb 3 stands in every shot's way in turn: at Smith, at Joe, at Smith.
  for (int shot = 0; shot < 3; ++shot) {
    SCOPED_TRACE(shot);
    bulbTo(3, shot % 2 == 0 ? kSmithsLine : kJoesLine);
    runTo(2.0 * (shot + 1) + 1);
    EXPECT_EQ(look(3), kLooks[shot]);
  }
  EXPECT_FALSE(level().over);
}

}  // namespace
