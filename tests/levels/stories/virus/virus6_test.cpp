// Virus6 through its scene: the bell brings the parcel, the spray cleans it
// once, and the clean parcel handed to the man wins once; an unclean one
// fails once and the level reloads.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/components/button_extended.h"
#include "levels/drag_fixture.h"
#include "levels/stories/virus/reload_watch.h"
#include "levels/stories/virus/virus6.h"

namespace virus6_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Bell = Level + "/Bell", Box = Level + "/Box", Spray = Level + "/spray", Guy = Level + "/guy";
const std::string Door = Level + "/Door", DoorOpen = Level + "/DoorOpen";

class Virus6Test : public DragTest {
 public:
  Virus6Test() {
    doorClip = sound("virus6_door", 10);
    open("Virus6");
  }
  Virus6& level() { return component<Virus6>(Level); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  void carry(const std::string& what, const std::string& to) { drag(what, to); }
  void ring() {
    tap(Bell);
    game.frames(2);
  }
  // The parcel onto the spray, and the cleaning played to its end.
  void clean() {
    drag(Box, Spray);
    ASSERT_FALSE(shown(Spray));
    ASSERT_TRUE(runUntil([&] { return level().isClean; }, 2));
  }
  std::shared_ptr<engine::AudioClip> doorClip;
};

TEST_F(Virus6Test, TheParcelSprayedCleanAndHandedOverWinsOnce) {
  EXPECT_FALSE(shown(Box));
  ring();
  EXPECT_TRUE(shown(Box));
  EXPECT_TRUE(shown(DoorOpen));
  EXPECT_FALSE(shown(Door));
  EXPECT_EQ(playing(doorClip), 1);
  drag(Box, Spray);
  EXPECT_FALSE(shown(Spray));
  EXPECT_FALSE(dragEnabled(Box));  // still while it is cleaned
  EXPECT_FALSE(level().isClean);
  ASSERT_TRUE(runUntil([&] { return level().isClean; }, 2));
  EXPECT_TRUE(dragEnabled(Box));
  EXPECT_FALSE(shown(Box + "/Dirt"));
  EXPECT_TRUE(shown(Box + "/Shine"));
  // The spray is back at its place, but used up.
  EXPECT_TRUE(shown(Spray));
  EXPECT_NEAR(anchored(Spray).x, level().sprayPos.x, 0.5f);
  EXPECT_NEAR(anchored(Spray).y, level().sprayPos.y, 0.5f);
  EXPECT_FALSE(dragEnabled(Spray));
  drag(Box, Guy);
  EXPECT_FALSE(dragEnabled(Box));
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 0.2));
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  drag(Box, Spray);  // the parcel no longer moves
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

TEST_F(Virus6Test, OnlyTheFirstRingCountsAndTheSprayCleansOnce) {
  ring();
  ring();
  EXPECT_EQ(playing(doorClip), 1);
  clean();
  const engine::Vec2 sprayAt = anchored(Spray);
  drag(Spray, Box);  // used up: it neither moves nor touches the parcel
  EXPECT_NEAR(anchored(Spray).x, sprayAt.x, 0.5f);
  drag(Box, Spray);
  EXPECT_TRUE(dragEnabled(Box));
  EXPECT_TRUE(shown(Spray));
}

TEST_F(Virus6Test, AnUncleanParcelAtTheManFailsOnceAndReloads) {
  struct Case {
    const char* name;
    std::function<void(Virus6Test&)> play;
  };
  const Case kCases[] = {
      {"StraightToHim", [](Virus6Test& t) { t.carry(Box, Guy); }},
      {"TwiceToHim",
       [](Virus6Test& t) {
         t.carry(Box, Guy);
         t.carry(Box, Spray);
         t.carry(Box, Guy);
       }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("Virus6");
    game.frames(1);
    virus_test::ReloadWatch reloads(game);
    ring();
    c.play(*this);
    ASSERT_EQ(wrong().size(), 1u);
    expectAt(wrong()[0]->gameObject(), object(Level), object(Level));
    EXPECT_TRUE(level().resetted);
    EXPECT_FALSE(dragEnabled(Box));
    EXPECT_TRUE(shown(Spray));
    reloads.expectOneReload();
    EXPECT_EQ(game.activeScene(), "Virus6");
    EXPECT_FALSE(level().resetted);
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(passes(), 0);
  }
}

}  // namespace virus6_test
