// Family20 through its scene: the box gives out one thing per tap, in
// random order; everyone through their own door wins once, an owner through
// a wrong door reloads the level once and the doors then take nothing more.
#include <gtest/gtest.h>

#include <string>

#include "levels/drag_fixture.h"
#include "levels/stories/family/family20.h"
#include "levels/stories/family/reload_watch.h"

namespace family20_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level/";
const char* const kThings[] = {"briefcase", "headphones", "baby", "toy"};

class Family20Test : public DragTest {
 protected:
  void SetUp() override { open("Family20"); }
  Family20& script() { return component<Family20>("Canvas/Level"); }
  void tapBox() {
    tap(Level + "Box");
    game.advance(0.3f);
  }
  void emptyBox() {
    for (int i = 0; i < 4; ++i) tapBox();
    game.advance(0.5f);
  }
  int out() {
    int n = 0;
    for (const char* t : kThings) n += object("Canvas/Level").find(t) != nullptr;
    return n;
  }
  bool shown(const std::string& name) { return object(Level + name).activeSelf(); }
};

TEST_F(Family20Test, TheBoxGivesOneThingPerTapAndNothingOnceEmpty) {
  for (int i = 1; i <= 4; ++i) {
    tapBox();
    game.advance(0.3f);
    EXPECT_EQ(out(), i);
    EXPECT_EQ(script().items.size(), static_cast<std::size_t>(4 - i));
  }
  tapBox();
  EXPECT_EQ(out(), 4);
}

TEST_F(Family20Test, EveryoneThroughTheirOwnDoorWinsOnce) {
  emptyBox();
  drag(Level + "briefcase", Level + "doorBed");
  drag(Level + "headphones", Level + "doorBed");
  drag(Level + "baby", Level + "doorGirl");
  game.advance(1.1f);
  EXPECT_FALSE(shown("Dad"));
  EXPECT_FALSE(shown("Girl"));
  EXPECT_TRUE(correct().empty());
  drag(Level + "toy", Level + "doorCar");
  game.advance(1.1f);
  EXPECT_FALSE(shown("Boy"));
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 1.1));
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Family20Test, AWrongDoorReloadsOnceAndTheOtherDoorsTakeNothingMore) {
  family_test::ReloadWatch reload(*this);
  emptyBox();
  drag(Level + "toy", Level + "doorBed");  // the boy into the bedroom
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 1.2));
  EXPECT_FALSE(shown("Boy"));
  reload.expectOneWrongEffect();
  drag(Level + "baby", Level + "doorGirl");
  game.frames(2);
  EXPECT_TRUE(shown("Girl"));
  EXPECT_TRUE(shown("baby")) << "the doors take nothing after a wrong one";
  reload.expectOneReload();
}

}  // namespace family20_test
