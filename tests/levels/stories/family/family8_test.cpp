// Family8 through its scene: the lid opened and the box turned upside down
// drop the baby's head out; each head on its own body wins once, a head
// dropped where another sits knocks that one 150 units off.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/components/rotateable_item.h"
#include "core/components/trigger_emitter.h"
#include "levels/drag_fixture.h"
#include "levels/stories/family/family8.h"

namespace family8_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level/";

class Family8Test : public DragTest {
 protected:
  void SetUp() override { open("Family8"); }
  Family8& script() { return component<Family8>("Canvas/Level"); }
  void openLid() {
    tap(Level + "Lid");
    game.frames(2);
  }
  // The finger on the box's right, then round it counter-clockwise to degrees.
  void turnBox(float degrees) {
    const engine::Vec2 c = at(Level + "Box"), r = at(Level + "BoxR") - c;
    auto point = [&](float a) {
      const float rad = -a * 3.14159265f / 180;  // y points down on the screen
      return c + engine::Vec2{r.x * std::cos(rad) - r.y * std::sin(rad), r.x * std::sin(rad) + r.y * std::cos(rad)};
    };
    lastPoint_ = point(0);
    game.input().touchDown(0, lastPoint_);
    game.frames(1);
    for (float a = 3; a <= degrees + 0.01f; a += 3) moveTo(point(a), 1.0f / 60);
    release();
  }
  void dropBabyHead() {
    openLid();
    turnBox(180);
    game.advance(1.1f);
  }
  // The head on place, by its object's name ("" for none).
  std::string on(const char* place) {
    auto it = script().places.find(&object(Level + place));
    TriggerEmitter* h = it == script().places.end() ? nullptr : it->second.get();
    return h ? h->gameObject().name() : "";
  }
};

TEST_F(Family8Test, EachHeadOnItsOwnBodyWinsOnce) {
  dropBabyHead();
  EXPECT_TRUE(script().isBoxOpen);
  EXPECT_EQ(object(Level + "Head1").parent(), &object("Canvas/Level"));
  drag(Level + "Head1", Level + "greenTrig");
  EXPECT_EQ(on("greenTrig"), "Head1");
  drag(Level + "Head0", Level + "redTrig");
  EXPECT_EQ(on("redTrig"), "Head0");
  EXPECT_EQ(on("blueTrig"), "") << "dad left mom's dress empty";
  game.advance(0.6f);
  drag(Level + "Head2", Level + "blueTrig");
  EXPECT_TRUE(object(Level + "Faces2").activeSelf());
  for (const char* h : {"Head0", "Head1", "Head2", "Head3"}) EXPECT_FALSE(dragEnabled(Level + h)) << h;
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 1.2));
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  expectPassesOnce();
}

TEST_F(Family8Test, TheBoxTurnsOverOnlyOnceItsLidIsOpenAndBetween170And190Degrees) {
  turnBox(90);  // lid shut: the box does not turn
  EXPECT_EQ(component<RotateableItem>(Level + "Box").angle, 0);
  openLid();
  turnBox(168);
  EXPECT_FALSE(script().isBoxOpen);
  turnBox(6);  // on to 174
  EXPECT_TRUE(script().isBoxOpen);
  EXPECT_NEAR(object(Level + "Box").transform().localEulerAngles().z, 180, 0.01f);
  EXPECT_FALSE(component<RotateableItem>(Level + "Box").enabled());
}

TEST_F(Family8Test, AHeadDroppedOnAnotherKnocksItOffAndOnItsOwnPlaceDoesNothing) {
  const engine::Vec2 mom = anchored(Level + "Head2");
  drag(Level + "Head0", Level + "redTrig");  // dad onto mom's place
  EXPECT_EQ(on("redTrig"), "Head0");
  EXPECT_EQ(on("blueTrig"), "");
  game.advance(0.6f);
  EXPECT_NEAR((anchored(Level + "Head2") - mom).length(), 150, 1);
  // Dad lifted off and dropped on his place again: nothing changes.
  lastPoint_ = at(Level + "Head0");
  press(Level + "Head0");
  moveTo(at(Level + "DadBody"));
  moveTo(at(Level + "redTrig"));
  release();
  EXPECT_EQ(on("redTrig"), "Head0");
  EXPECT_NEAR((anchored(Level + "Head2") - mom).length(), 150, 1) << "mom is not knocked again";
  EXPECT_EQ(passes(), 0);
}

}  // namespace family8_test
