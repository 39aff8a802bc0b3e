// The agent turned down flat takes a book on his head, springs up and the book knocks Dracula over: a win, once.
// While he stands a book changes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/components/rotateable_item.h"
#include "engine/object/transform.h"
#include "levels/stories/smith_joe2/smith_joe2_fixture.h"

namespace {

using smith_joe2_test::SmithJoe2Test;

class SmithJoe21Test : public SmithJoe2Test {
 public:
  SmithJoe21Test() { open("SmithJoe21"); }
  float bodyZ() { return object("Canvas/Level/AgentBody").transform().localEulerAngles().z; }
  float draculaZ() { return object("Canvas/Level/Dracula").transform().localEulerAngles().z; }
  // The finger circles the body's middle clockwise by degrees, from its right side (clear of a book left on his
  // head), then lifts.
  void turnBody(float degrees) {
    const engine::Vec2 c = at("Canvas/Level/AgentBody");
    const float r = 100;
    auto on = [&](float deg) {
      float a = -deg * engine::kDeg2Rad;
      return engine::Vec2{c.x + r * std::cos(a), c.y + r * std::sin(a)};
    };
    game.input().touchDown(0, on(0));
    game.frames(1);
    lastPoint_ = on(0);
    for (float d = 5; d <= degrees + 0.01f; d += 5) moveTo(on(d), 1.0f / 60);
    release();
  }
  void dropBook(const std::string& book) { drag("Canvas/Level/" + book, "Canvas/Level/AgentBody/bookTrig"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
};

TEST_F(SmithJoe21Test, TheBookFromTheSpringingAgentKnocksDraculaOverOnce) {
  turnBody(70);
  EXPECT_NEAR(bodyZ(), 360 - 80, 0.01f) << "he lies flat at -80";
  EXPECT_FALSE(component<RotateableItem>("Canvas/Level/AgentBody").enabled());
  dropBook("Book1");
  EXPECT_NEAR(bodyZ(), 0, 0.01f) << "he springs up";
  game.advance(2.5f);
  EXPECT_TRUE(shown("Canvas/Level/Dracula/Dizzy"));
  EXPECT_FALSE(shown("Canvas/Level/Dracula/Angry"));
  const engine::Vec2 second = anchored("Canvas/Level/Book2");
  dropBook("Book2");  // only the first book flies
  EXPECT_EQ(anchored("Canvas/Level/Book2"), second);
  game.advance(2);
  EXPECT_NEAR(draculaZ(), 90, 0.5f);
  EXPECT_TRUE(shown("Canvas/Level/Happy"));
  EXPECT_FALSE(shown("Canvas/Level/Sad"));
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(SmithJoe21Test, ABookOnTheStandingAgentDoesNothingAndMayComeAgain) {
  dropBook("Book1");
  game.advance(3);
  EXPECT_NEAR(draculaZ(), 0, 0.01f);
  EXPECT_TRUE(dragEnabled("Canvas/Level/Book1"));
  turnBody(70);
  dropBook("Book1");
  EXPECT_GT(runUntilPassed(), 0);
  EXPECT_TRUE(wrong().empty()) << "the level has no wrong answer";
}

TEST_F(SmithJoe21Test, OnlyATurnPastFiftyDegreesLaysHimFlatForGood) {
  struct Case {
    float degrees;
    bool flat;
  };
  for (const Case& c : {Case{30, false}, Case{45, false}, Case{60, true}, Case{90, true}}) {
    SCOPED_TRACE(c.degrees);
    reopen("SmithJoe21");
    turnBody(c.degrees);
    game.advance(0.5f);
    if (c.flat) {
      EXPECT_NEAR(bodyZ(), 360 - 80, 0.01f) << "locked flat after the finger let go";
      turnBody(20);  // no more turning
      EXPECT_NEAR(bodyZ(), 360 - 80, 0.01f);
    } else {
      EXPECT_NEAR(bodyZ(), 360 - c.degrees, 3) << "he leans and stays up";
    }
    dropBook("Book1");
    game.advance(3);
    EXPECT_EQ(shown("Canvas/Level/Dracula/Dizzy"), c.flat);
  }
}

}  // namespace
